/*
 * Derives a per-application device id by hashing the machine's id together with the package id.
 */
#include "services/identity/DeviceIdentifier.h"

#include <openssl/evp.h>

#include <fstream>

#include "engine/platform/device.h"

namespace Lumetta::SDK {

namespace {

std::string ReadMachineId() {
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(file);
    std::string id;
    // An empty first line counts as no id, so the next file is tried.
    if (std::getline(in, id) && !id.empty()) return id;
  }
  return "";
}

std::string Md5Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    // High nibble first: byte 0xA3 becomes "a3".
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0x0F];
  }
  return hex;
}

}  // namespace

std::string UniqueDeviceIdentifier() {
  const std::string machine = ReadMachineId();
  // The empty case is tested first, since a hash of the package id alone would be equal on all
  // machines without an id.
  return machine.empty() ? "" : Md5Hex(machine + ":" + engine::Device().packageId);
}

}  // namespace Lumetta::SDK
