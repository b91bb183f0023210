/*
 * Words the errors for JSON that does not fit a mapped struct, giving the path to the member and
 * an excerpt of what was found.
 */
#include "engine/serial/json_mapping.h"

#include "engine/serial/json_limits.h"

namespace engine::nrbf {
namespace {

std::string Where(const Path& path) { return path.parent ? "JSON member " + path.ToString() : "the JSON root"; }

}  // namespace

void ThrowJsonMismatch(const Path& path, std::string_view expected, const nlohmann::json& found) {
  throw Error(Where(path) + ": expected " + std::string(expected) + ", found " + JsonExcerpt(found));
}

void ThrowUnknownJsonMember(const Path& path, std::string_view name) {
  // Extends the path by one step, so the message names the unknown member and not the object
  // holding it.
  Path member{&path, name, 0};
  throw Error(Where(member) + ": the record has no such member");
}

}  // namespace engine::nrbf
