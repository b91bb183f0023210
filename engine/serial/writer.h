#pragma once
// Writing the value model as an MS-NRBF stream that .NET's BinaryFormatter
// reads back into the classes the records name.
#include <cstdint>
#include <vector>

#include "engine/serial/value.h"

namespace engine::nrbf {

// Writes `root` (a record, list, array or string) the way .NET does: the
// header, the root object, then every object it refers to in breadth-first
// order, then MessageEnd. A class's member names and types are written once
// per stream (later records of the class are ClassWithId); equal strings and
// objects shared through one pointer are written once and then referred to;
// runs of nulls in arrays are ObjectNullMultiple(256).
// Throws std::invalid_argument when the root is null or a primitive, or a
// value does not fit its declared type (see IsAssignable): a programmer error.
std::vector<uint8_t> Write(const Value& root);

}  // namespace engine::nrbf
