#pragma once
// Internal: the objects of a stream as its records store them, before object
// references are followed. A stream may refer to an object before the record
// that defines it, so reading is two passes: record_parser fills this table,
// object_graph builds the values from the root.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/serial/value.h"

namespace engine::nrbf {

// One member or array element: a value stored in place (primitive or null)
// or a reference to the object with `objectId`.
struct Slot {
  Value value;
  int32_t objectId = 0;  // 0: the value is stored in place
  size_t offset = 0;     // where the slot's bytes start, for error messages
};

// Class name, library and member declarations; shared by every record of
// the class (ClassWithId repeats none of it).
struct ClassLayout {
  std::string className;
  std::string library;  // "" for a system class
  std::vector<std::string> memberNames;
  std::vector<TypeRef> memberTypes;
};

struct StoredObject {
  enum class Shape { String, Class, Array };
  Shape shape = Shape::String;
  size_t offset = 0;                          // of the defining record
  uint8_t recordType = 0;                     // of the defining record, for error messages
  std::string text;                           // String
  std::shared_ptr<const ClassLayout> layout;  // Class
  TypeRef elementType;                        // Array
  std::vector<Slot> slots;                    // Class members in layout order, or Array elements
};

// The defining record for error messages: "ClassWithId \"Foo\"".
std::string Describe(const StoredObject& object);

struct ObjectTable {
  int32_t rootId = 0;
  size_t headerOffset = 0;
  std::unordered_map<int32_t, StoredObject> objects;
};

}  // namespace engine::nrbf
