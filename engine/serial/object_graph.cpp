#include "engine/serial/object_graph.h"

#include <optional>
#include <unordered_map>

#include "engine/serial/error.h"
#include "engine/serial/wire_format.h"

namespace engine::nrbf {
namespace {

// Where a slot sits, for error messages: "ClassWithMembersAndTypes "X", member "y"".
struct SlotPlace {
  const StoredObject& owner;
  size_t index;

  std::string Describe() const {
    if (owner.shape == StoredObject::Shape::Class)
      return nrbf::Describe(owner) + ", member \"" + owner.layout->memberNames[index] + "\"";
    return nrbf::Describe(owner) + ", element " + std::to_string(index);
  }
};

[[noreturn]] void Fail(size_t offset, const std::string& where, const std::string& problem) {
  throw Error("offset " + std::to_string(offset) + ", " + where + ": " + problem, offset);
}

class GraphBuilder {
 public:
  GraphBuilder(const ObjectTable& table, const ReadLimits& limits) : table_(table), limits_(limits) {
    built_.reserve(table.objects.size());
  }

  Value Root() { return Object(table_.rootId, table_.headerOffset, nullptr); }

 private:
  // The object `id`, referred to at `referenceOffset` from `place` (nullptr: the header).
  Value Object(int32_t id, size_t referenceOffset, const SlotPlace* place) {
    auto where = [&] { return place ? place->Describe() : std::string("SerializedStreamHeader"); };
    auto [entry, added] = built_.try_emplace(id);
    if (!added) {
      if (!entry->second)
        Fail(referenceOffset, where(),
             "object id " + std::to_string(id) + " refers back to itself (a reference cycle)");
      return *entry->second;
    }
    auto found = table_.objects.find(id);
    if (found == table_.objects.end())
      Fail(referenceOffset, where(), "object id " + std::to_string(id) + " is not defined in the stream");
    if (++depth_ > limits_.maxDepth)
      Fail(referenceOffset, where(), "objects nested deeper than " + std::to_string(limits_.maxDepth));
    Value value = Build(found->second);
    --depth_;
    // Look the entry up again: building inner objects may have rehashed the map.
    built_[id] = value;
    return value;
  }

  Value Build(const StoredObject& object) {
    switch (object.shape) {
      case StoredObject::Shape::String: return Value(object.text);
      case StoredObject::Shape::Array: return Value::Array(BuildSequence(object));
      case StoredObject::Shape::Class: break;
    }
    auto record = std::make_shared<Record>();
    record->className = object.layout->className;
    record->library = object.layout->library;
    record->members.reserve(object.slots.size());
    for (size_t i = 0; i < object.slots.size(); ++i) {
      const TypeRef& type = object.layout->memberTypes[i];
      record->members.push_back({object.layout->memberNames[i], type, Resolve(object.slots[i], type, {object, i})});
    }
    if (record->className.starts_with(wire::kListClassPrefix) && record->library.empty())
      return ListFromRecord(*record, object);
    return Value(std::move(record));
  }

  SequencePtr BuildSequence(const StoredObject& object) {
    auto sequence = std::make_shared<Sequence>();
    sequence->elementType = object.elementType;
    sequence->items.reserve(object.slots.size());
    for (size_t i = 0; i < object.slots.size(); ++i)
      sequence->items.push_back(Resolve(object.slots[i], object.elementType, {object, i}));
    return sequence;
  }

  Value Resolve(const Slot& slot, const TypeRef& declared, const SlotPlace& place) {
    Value value = slot.objectId == 0 ? slot.value : Object(slot.objectId, slot.offset, &place);
    if (!IsAssignable(declared, value))
      Fail(slot.offset, place.Describe(), "the value does not match the declared type");
    return value;
  }

  // List<T> is stored as its fields: the backing array (_items, possibly
  // longer than the list) and the count (_size).
  Value ListFromRecord(const Record& record, const StoredObject& object) {
    const Member* items = record.Find(wire::kListItems);
    const Member* size = record.Find(wire::kListSize);
    const Sequence* array = items ? items->value.AsSequence() : nullptr;
    const int32_t* count = size ? size->value.As<int32_t>() : nullptr;
    if (!array || items->value.kind() != Value::Kind::Array || !count)
      Fail(object.offset, Describe(object), "a List without its _items array or _size count");
    if (*count < 0 || static_cast<size_t>(*count) > array->items.size())
      Fail(object.offset, Describe(object),
           "List _size " + std::to_string(*count) + " does not fit its " + std::to_string(array->items.size()) +
               " stored items");
    // A full array is the list's own sequence; a longer one is cut to a copy,
    // and many lists on one big array must not multiply memory past the limit.
    if (static_cast<size_t>(*count) == array->items.size()) return Value::List(items->value.SharedSequence());
    copiedItems_ += static_cast<size_t>(*count);
    if (copiedItems_ > limits_.maxElements)
      Fail(object.offset, Describe(object),
           "lists hold more than " + std::to_string(limits_.maxElements) + " items in the stream");
    auto list = std::make_shared<Sequence>();
    list->elementType = array->elementType;
    list->items.assign(array->items.begin(), array->items.begin() + *count);
    return Value::List(std::move(list));
  }

  const ObjectTable& table_;
  const ReadLimits& limits_;
  // Objects built so far; an empty entry is one being built (its inner
  // objects are being followed), so meeting it again is a cycle.
  std::unordered_map<int32_t, std::optional<Value>> built_;
  int depth_ = 0;
  size_t copiedItems_ = 0;
};

}  // namespace

Value BuildGraph(const ObjectTable& table, const ReadLimits& limits) { return GraphBuilder(table, limits).Root(); }

}  // namespace engine::nrbf
