#pragma once
// The property every input must have, checked by the mutation test and the
// fuzz target: reading either fails with nrbf::Error, or gives a value that
// writes and reads back to the very same stream. Anything else (a crash, an
// exception of another type, a different stream) is a fault.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/serial/error.h"
#include "engine/serial/reader.h"
#include "engine/serial/writer.h"

namespace serialtest {

// True when `input` has the property; exceptions other than nrbf::Error from
// the read escape to the caller, as do std::invalid_argument from a write.
inline bool HasReadWriteProperty(std::span<const uint8_t> input) {
  engine::nrbf::Value value;
  try {
    value = engine::nrbf::Read(input);
  } catch (const engine::nrbf::Error&) {
    return true;
  }
  std::vector<uint8_t> once = engine::nrbf::Write(value);
  return engine::nrbf::Write(engine::nrbf::Read(once)) == once;
}

}  // namespace serialtest
