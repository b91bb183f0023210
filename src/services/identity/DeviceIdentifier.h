#pragma once
// The desktop's counterpart of the phone's unique device identifier.
#include <string>

namespace Lumetta::SDK {

// 32 lower-case hexadecimal digits: the MD5 digest of the machine id
// (/etc/machine-id, else /var/lib/dbus/machine-id) joined with the
// application's package id, so it is stable across reinstalls and differs
// between applications. "" when the machine has no id.
std::string UniqueDeviceIdentifier();

}  // namespace Lumetta::SDK
