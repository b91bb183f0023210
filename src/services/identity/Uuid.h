#pragma once
// UUID texts in the lower-case 8-4-4-4-12 form (36 characters).
#include <string>

namespace Lumetta::SDK {

// A new random (version 4) UUID from the system's cryptographic random
// source, so ids of different devices and runs never repeat.
std::string NewRandomUuid();

// The name-based UUID of `name`: the MD5 digest of its UTF-8 bytes (no
// namespace prepended) with the version-3 and RFC 4122 variant bits set.
// The same name always gives the same text.
std::string NameBasedUuid(const std::string& name);

}  // namespace Lumetta::SDK
