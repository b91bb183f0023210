/*
 * Turns a failed mapping into an error that names the field's path, the expected type and the kind
 * of value found.
 */
#include "engine/serial/mapping.h"

#include <vector>

namespace engine::nrbf {
namespace {

std::string DescribeValue(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Null: return "null";
    case Value::Kind::Primitive: return std::string(PrimitiveTypeName(value.primitiveType()));
    case Value::Kind::String: return "a string";
    case Value::Kind::Record: return "a " + value.AsRecord()->className + " record";
    case Value::Kind::Array: return "an array";
    case Value::Kind::List: return "a list";
  }
  return "a value";
}

}  // namespace

std::string Path::ToString() const {
  std::vector<const Path*> steps;
  // Steps link from the field up to the root, so they are collected first and printed in reverse.
  // The root has no parent and adds no text.
  for (const Path* step = this; step->parent; step = step->parent) steps.push_back(step);
  if (steps.empty()) return "the root";
  std::string text;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    // An empty name marks an element: the steps levelsData, element 2 and value print as
    // levelsData[2].value, with no dot before a bracket.
    if ((*step)->name.empty()) text += "[" + std::to_string((*step)->index) + "]";
    else text += (text.empty() ? "" : ".") + std::string((*step)->name);
  }
  return text;
}

void ThrowMismatch(const Path& path, std::string_view expected, const Value& found) {
  throw Error(path.ToString() + ": expected " + std::string(expected) + ", found " + DescribeValue(found));
}

}  // namespace engine::nrbf
