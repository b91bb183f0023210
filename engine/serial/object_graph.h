#pragma once
// Internal: the second reading pass. Follows object references from the root
// and builds values, checking each against its declared type; cycles and
// references to undefined objects are errors.
#include "engine/serial/object_table.h"
#include "engine/serial/reader.h"

namespace engine::nrbf {

Value BuildGraph(const ObjectTable& table, const ReadLimits& limits);

}  // namespace engine::nrbf
