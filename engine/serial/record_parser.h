#pragma once
// Internal: the first reading pass. Parses every record up to MessageEnd into
// an ObjectTable, checking lengths and counts against the stream and limits.
#include <span>

#include "engine/serial/object_table.h"
#include "engine/serial/reader.h"

namespace engine::nrbf {

ObjectTable ParseRecords(std::span<const uint8_t> bytes, const ReadLimits& limits);

}  // namespace engine::nrbf
