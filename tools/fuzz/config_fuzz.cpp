// libFuzzer target for the game configuration reader (JSON text to
// GameConfig). It must refuse with an exception or give a record that its
// stream form ("save.bin") carries unchanged.
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/serial/mapping.h"
#include "services/config/GameConfigJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Lumetta::SDK::GameConfig config;
  try {
    config = Lumetta::SDK::ParseGameConfigJson(text);
  } catch (const std::exception&) {
    return 0;
  }
  const auto back = engine::nrbf::Deserialize<Lumetta::SDK::GameConfig>(engine::nrbf::Serialize(config));
  if (!(back == config)) std::abort();
  return 0;
}
