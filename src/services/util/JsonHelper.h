#pragma once
// JSON of records. A record's members are written in declaration order,
// compact; reading keeps a member's default when the text lacks it and
// ignores members the record does not have. Declare a record once:
//
//   struct PushRegisterParams { std::string token, platform = "FCM"; };
//   LUMETTA_JSON_RECORD(PushRegisterParams, token, platform)
//
// (at namespace scope, in the record's namespace; every member type must be
// JSON-convertible, records declared the same way included).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/serial/json_limits.h"

#define LUMETTA_JSON_RECORD(Type, ...)                                                          \
  inline void to_json(nlohmann::ordered_json& nlohmann_json_j, const Type& nlohmann_json_t) {   \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                    \
  }                                                                                             \
  inline void from_json(const nlohmann::ordered_json& nlohmann_json_j, Type& nlohmann_json_t) { \
    const Type nlohmann_json_default_obj{};                                                     \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))     \
  }

namespace Lumetta::Utils {

// The compact JSON text of a record.
template <class T>
std::string ToJson(const T& record) {
  return nlohmann::ordered_json(record).dump();
}

// A record read from JSON text; throws engine::JsonInputError on text that
// is not JSON or over the size and nesting limits, and
// nlohmann::json::exception on a member of the wrong kind.
template <class T>
T FromJson(const std::string& json) {
  return engine::ParseJson<nlohmann::ordered_json>(json).get<T>();
}

// The JSON text of a record as UTF-8 bytes (a request body).
template <class T>
std::vector<uint8_t> GetBodyRawFromSerializeClass(const T& data) {
  const std::string text = ToJson(data);
  return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace Lumetta::Utils

namespace Lumetta::Utilities {

class JsonHelper {
 public:
  // The records of a bare JSON array text ("[{...}, {...}]"): the text is
  // read as {"array": json}; a null array gives no records. Throws
  // engine::JsonInputError or nlohmann::json::exception on bad text.
  template <class T>
  static std::vector<T> getJsonArray(const std::string& json) {
    const auto wrapped = engine::ParseJson<nlohmann::ordered_json>("{ \"array\": " + json + "}");
    const auto& array = wrapped.at("array");
    if (array.is_null()) return {};
    return array.get<std::vector<T>>();
  }
};

}  // namespace Lumetta::Utilities
