#pragma once
// The JSON form `nrbf dump` prints: records as objects of their members in
// stream order, arrays and lists as arrays, null as null. Numbers stay
// numbers (a Single by its shortest decimal form); Char and Decimal become
// strings; TimeSpan and DateTime their tick counts.
#include <nlohmann/json.hpp>

#include "engine/serial/value.h"

namespace nrbftool {

// Objects and strings shared by several members are printed at each place;
// `maxBytes` (about the size of the output) bounds what a graph that shares
// them many times over can expand to. Throws std::length_error beyond it.
nlohmann::ordered_json ToJson(const engine::nrbf::Value& value, size_t maxBytes = size_t{1} << 28);

}  // namespace nrbftool
