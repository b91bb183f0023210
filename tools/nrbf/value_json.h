#pragma once
// The JSON form `nrbf dump` prints: records as objects of their members in
// stream order, arrays and lists as arrays, null as null. Numbers stay
// numbers (a Single by its shortest decimal form); Char and Decimal become
// strings; TimeSpan and DateTime their tick counts.
#include <nlohmann/json.hpp>

#include "engine/serial/value.h"

namespace nrbftool {

// Objects shared by several members are printed at each place; `maxNodes`
// bounds the output of a graph that shares objects many times over.
// Throws std::length_error beyond it.
nlohmann::ordered_json ToJson(const engine::nrbf::Value& value, size_t maxNodes = size_t{1} << 22);

}  // namespace nrbftool
