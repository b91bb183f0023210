#pragma once
// Reading an MS-NRBF stream (what .NET's BinaryFormatter writes) into the
// value model of value.h.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/serial/value.h"

namespace engine::nrbf {

// Bounds that keep a damaged or hostile stream from exhausting memory or the
// stack. Memory use stays proportional to the stream size plus maxElements.
struct ReadLimits {
  // Members plus array elements in the whole stream; the items of lists,
  // which are copied out of their backing arrays, count against it again.
  size_t maxElements = size_t{1} << 20;
  int maxDepth = 64;  // records nested in records, inline or by reference
};

// Reads the root object of `bytes`: a record (System.Collections.Generic.List<T>
// comes back as a Value of kind List), an array or a string. Shared objects
// stay shared. Bytes after the MessageEnd record are ignored.
// Throws nrbf::Error, whose message starts with "offset N, <record>: ", for a
// truncated or damaged stream, unknown or cyclic object references, records
// this reader does not support (method calls, members without types,
// multi-dimensional arrays) and streams over the limits.
Value Read(std::span<const uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace engine::nrbf
