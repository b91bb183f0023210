#include "engine/serial/json_mapping.h"

namespace engine::nrbf {
namespace {

std::string Where(const Path& path) { return path.parent ? "JSON member " + path.ToString() : "the JSON root"; }

}  // namespace

void ThrowJsonMismatch(const Path& path, std::string_view expected, const nlohmann::json& found) {
  std::string text = found.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  throw Error(Where(path) + ": expected " + std::string(expected) + ", found " + text);
}

void ThrowUnknownJsonMember(const Path& path, std::string_view name) {
  Path member{&path, name, 0};
  throw Error(Where(member) + ": the record has no such member");
}

}  // namespace engine::nrbf
