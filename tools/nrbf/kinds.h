#pragma once
// The record kinds `nrbf build` makes from JSON. Each kind lives in a file of
// its own (kind_<name>.cpp) that registers one entry:
//
//   static const nrbftool::KindRegistration kind{
//       {"gameconfig", "GameConfig (save.bin, Config/data.bin)",
//        nrbftool::BuildFromJson<Lumetta::SDK::GameConfig>}};
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/serial/json_mapping.h"

namespace nrbftool {

struct Kind {
  std::string_view name;     // the KIND argument
  std::string_view summary;  // one line of the usage text
  // The stream of the record `source` describes; throws engine::nrbf::Error
  // naming the JSON member at fault.
  std::vector<uint8_t> (*build)(const nlohmann::json& source);
};

// Adds `kind` to the table when the program starts.
struct KindRegistration {
  explicit KindRegistration(const Kind& kind);
};

// The kind called `name`, or nullptr.
const Kind* FindKind(std::string_view name);
// Every kind, sorted by name.
std::vector<Kind> AllKinds();

// The build function of a kind whose JSON maps to T (a struct with a
// RecordSchema, or a std::vector of them for a list): members missing from
// the JSON take T's defaults.
template <class T>
std::vector<uint8_t> BuildFromJson(const nlohmann::json& source) {
  return engine::nrbf::Serialize(engine::nrbf::FromJson<T>(source));
}

}  // namespace nrbftool
