#include "services/config/GameConfigJson.h"

#include <nlohmann/json.hpp>

#include "engine/serial/json_limits.h"
#include "engine/serial/json_mapping.h"

namespace Lumetta::SDK {

namespace {

using engine::nrbf::Mapped;
using engine::nrbf::RecordSchema;

// Removes the members a record's schema does not know, at every depth.
template <class M>
struct KnownMembers {
  static void Keep(nlohmann::json&) {}
};

template <class M>
struct KnownMembers<std::optional<M>> : KnownMembers<M> {};

template <class M>
struct KnownMembers<std::vector<M>> {
  static void Keep(nlohmann::json& json) {
    if (json.is_array())
      for (auto& item : json) KnownMembers<M>::Keep(item);
  }
};

template <Mapped T>
struct KnownMembers<T> {
  static void Keep(nlohmann::json& json) {
    if (!json.is_object()) return;
    for (auto member = json.begin(); member != json.end();)
      member = IsKnown(member) ? std::next(member) : json.erase(member);
  }

 private:
  // Whether the member is a field of T; a known member has its own unknown
  // members removed.
  static bool IsKnown(nlohmann::json::iterator member) {
    return std::apply([&](const auto&... field) { return (Visit(field, member) || ...); }, RecordSchema<T>::fields);
  }
  template <class F>
  static bool Visit(const F& field, nlohmann::json::iterator member) {
    if (field.name != member.key()) return false;
    using Member = std::remove_reference_t<decltype(std::declval<T&>().*field.member)>;
    KnownMembers<Member>::Keep(member.value());
    return true;
  }
};

}  // namespace

GameConfig ParseGameConfigJson(const std::string& json) {
  nlohmann::json parsed = engine::ParseJson(json);
  KnownMembers<GameConfig>::Keep(parsed);
  return engine::nrbf::FromJson<GameConfig>(parsed);
}

}  // namespace Lumetta::SDK
