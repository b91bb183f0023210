/*
 * Turns a value tree into one NRBF byte stream, breadth first. Run writes the header, gives the
 * root its id and then drains a queue of objects. Slots hold primitives and first-seen strings in
 * place, but records, lists and arrays only as references, whose bodies follow when their turn in
 * the queue comes. Objects, strings and libraries draw their ids from one shared counter, so no
 * two of them have the same number.
 */
#include "engine/serial/writer.h"

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/serial/byte_writer.h"
#include "engine/serial/wire_format.h"

namespace engine::nrbf {
namespace {

using wire::RecordType;

// Decides between Jagged and Single for a BinaryArray. Class types are told apart by name alone:
// an element type "Foo[]" makes the outer array jagged, "Foo" does not.
bool IsArrayType(const TypeRef& type) {
  switch (type.binaryType) {
    case BinaryType::ObjectArray:
    case BinaryType::StringArray:
    case BinaryType::PrimitiveArray: return true;
    case BinaryType::SystemClass:
    case BinaryType::Class: return type.className.ends_with("[]");
    default: return false;
  }
}

// A class's metadata as written once per stream: later records of the class
// with the same members and types refer to it with ClassWithId.
struct Layout {
  // Id of the first record written with this layout, which later ClassWithId records name to reuse
  // its metadata.
  int32_t id;
  std::string library;
  std::vector<std::pair<std::string, TypeRef>> members;

  // Member order counts. The four-iterator form of std::equal also returns false when the member
  // counts differ, so neither list is read past its end.
  bool Matches(const Record& record) const {
    auto same = [](const auto& known, const Member& member) {
      return known.first == member.name && known.second == member.type;
    };
    return library == record.library &&
           std::equal(members.begin(), members.end(), record.members.begin(), record.members.end(), same);
  }
};

// Where a slot is written, named only when it does not fit its type.
struct Place {
  // Both views borrow from the record being written, so a Place must not outlive the WriteSlot
  // call it is made for.
  std::string_view owner;  // class name, or "" for an array element
  std::string_view member;
  size_t index = 0;
  std::string Describe() const {
    return owner.empty() ? "array element " + std::to_string(index) : std::string(owner) + "." + std::string(member);
  }
};

// Serves a single stream: ids, known strings, libraries and layouts all describe what out_ already
// holds, so an instance must not be used for a second root.
class ObjectWriter {
 public:
  std::vector<uint8_t> Run(const Value& root) {
    Value::Kind kind = root.kind();
    if (kind == Value::Kind::Null || kind == Value::Kind::Primitive)
      throw std::invalid_argument("nrbf::Write: the root must be a record, list, array or string");
    out_.U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    out_.I32(1);   // root id: the root is the first object
    out_.I32(-1);  // header id, as BinaryFormatter writes it
    out_.I32(wire::kMajorVersion);
    out_.I32(wire::kMinorVersion);
    if (kind == Value::Kind::String) {
      WriteString(*root.As<std::string>());
    } else {
      // Claims id 1, the root id in the header, before any string or library can draw a number.
      ObjectId(root);
      // WriteObject may queue more objects while this runs. Cyclic graphs still end, because
      // ObjectId queues an object only the first time it sees it.
      while (!pending_.empty()) {
        // Copies the entry, since a reference into the queue would dangle after pop_front.
        auto [value, id] = pending_.front();
        pending_.pop_front();
        WriteObject(value, id);
      }
    }
    out_.U8(static_cast<uint8_t>(RecordType::MessageEnd));
    return out_.Take();
  }

 private:
  // The id of a record, list or array; a new one is queued to be written.
  int32_t ObjectId(const Value& value) {
    const void* identity = value.AsRecord() ? static_cast<const void*>(value.AsRecord()) : value.AsSequence();
    // The flag keeps a list apart from its _items array, which WriteList builds on the same
    // Sequence. A root list at p takes {p, true} as id 1 and its array {p, false} as id 2; without
    // the flag, _items would refer back to the list.
    auto [found, added] = objectIds_.try_emplace({identity, value.kind() == Value::Kind::List}, nextId_);
    if (added) {
      ++nextId_;
      pending_.emplace_back(value, found->second);
    }
    return found->second;
  }

  // The first call for a library emits a whole BinaryLibrary record, later calls only look up the
  // id. The first call must therefore come between records, never halfway through one.
  int32_t LibraryId(const std::string& library) {
    auto [found, added] = libraryIds_.try_emplace(library, nextId_);
    if (added) {
      ++nextId_;
      out_.U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
      out_.I32(found->second);
      out_.LengthPrefixedString(library);
    }
    return found->second;
  }

  // Libraries must be written before the record that names them.
  void DeclareLibraries(const TypeRef& type) {
    if (type.binaryType == BinaryType::Class) LibraryId(type.library);
  }

  void WriteObject(const Value& value, int32_t id) {
    switch (value.kind()) {
      case Value::Kind::Record: return WriteRecord(*value.AsRecord(), id);
      case Value::Kind::List: return WriteList(value.SharedSequence(), id);
      case Value::Kind::Array: return WriteArray(*value.AsSequence(), id);
      default: throw std::invalid_argument("nrbf::Write: only records, lists and arrays are objects");
    }
  }

  // With two records of one class and layout, ids 1 and 2, the second is written as ClassWithId,
  // 2, 1 and then its values. Values follow in member order in both branches, as the reader has
  // only the layout to tell them apart.
  void WriteRecord(const Record& record, int32_t id) {
    if (const Layout* known = FindLayout(record)) {
      out_.U8(static_cast<uint8_t>(RecordType::ClassWithId));
      out_.I32(id);
      out_.I32(known->id);
    } else {
      WriteClassHeader(record, id);
      // This reference is good only until the vector grows again. Nested records are queued and
      // not written from here, so nothing adds a layout while it is in use.
      Layout& layout = layouts_[record.className].emplace_back(Layout{id, record.library, {}});
      for (const Member& member : record.members) layout.members.emplace_back(member.name, member.type);
    }
    for (const Member& member : record.members) WriteSlot(member.type, member.value, {record.className, member.name});
  }

  // Layouts are grouped by class name, which is why Matches does not compare it. One name can have
  // several layouts when its records differ in library, member names or types.
  const Layout* FindLayout(const Record& record) const {
    auto known = layouts_.find(record.className);
    if (known == layouts_.end()) return nullptr;
    for (const Layout& layout : known->second)
      if (layout.Matches(record)) return &layout;
    return nullptr;
  }

  void WriteClassHeader(const Record& record, int32_t id) {
    bool system = record.library.empty();
    // Every library needed below is declared before the record code goes out. The LibraryId call
    // in WriteTypeInfo then finds its entry and adds no bytes in the middle of the header.
    for (const Member& member : record.members) DeclareLibraries(member.type);
    int32_t libraryId = system ? 0 : LibraryId(record.library);
    out_.U8(static_cast<uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                        : RecordType::ClassWithMembersAndTypes));
    out_.I32(id);
    out_.LengthPrefixedString(record.className);
    out_.I32(static_cast<int32_t>(record.members.size()));
    // The format groups names, then type codes, then extra type information, so each needs its own
    // pass over the members in the same order.
    for (const Member& member : record.members) out_.LengthPrefixedString(member.name);
    for (const Member& member : record.members) out_.U8(static_cast<uint8_t>(member.type.binaryType));
    for (const Member& member : record.members) WriteTypeInfo(member.type);
    if (!system) out_.I32(libraryId);
  }

  // Writes what the type code alone leaves open: a primitive code, a class name, or a class name
  // with its library id. Other types, such as String and Object, add nothing.
  void WriteTypeInfo(const TypeRef& type) {
    switch (type.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: return out_.U8(static_cast<uint8_t>(type.primitive));
      case BinaryType::SystemClass: return out_.LengthPrefixedString(type.className);
      case BinaryType::Class: out_.LengthPrefixedString(type.className); return out_.I32(LibraryId(type.library));
      default: return;
    }
  }

  // A List<T> is the record .NET makes of it: _items, _size, _version.
  void WriteList(const SequencePtr& items, int32_t id) {
    // The empty library makes this a system class. The temporary record has no identity of its own
    // and is written under the list's id.
    Record list{TypeRef::ListOf(items->elementType).className, "", {}};
    // The array holds exactly the list's items, so its length equals _size and there is no spare
    // capacity.
    list.members.push_back({std::string(wire::kListItems), TypeRef::ArrayOf(items->elementType), Value::Array(items)});
    list.members.push_back({std::string(wire::kListSize), TypeRef::Primitive(PrimitiveType::Int32),
                            Value(static_cast<int32_t>(items->items.size()))});
    list.members.push_back(
        {std::string(wire::kListVersion), TypeRef::Primitive(PrimitiveType::Int32), Value(int32_t{0})});
    WriteRecord(list, id);
  }

  void WriteArray(const Sequence& array, int32_t id) {
    const TypeRef& element = array.elementType;
    auto length = static_cast<int32_t>(array.items.size());
    // Primitive, String and Object elements have compact array records. Other element types need
    // BinaryArray, which carries a rank and full type information.
    switch (element.binaryType) {
      case BinaryType::Primitive:
        out_.U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
        out_.I32(id);
        out_.I32(length);
        out_.U8(static_cast<uint8_t>(element.primitive));
        break;
      case BinaryType::String:
      case BinaryType::Object:
        out_.U8(static_cast<uint8_t>(element.binaryType == BinaryType::String ? RecordType::ArraySingleString
                                                                              : RecordType::ArraySingleObject));
        out_.I32(id);
        out_.I32(length);
        break;
      default:
        DeclareLibraries(element);
        out_.U8(static_cast<uint8_t>(RecordType::BinaryArray));
        out_.I32(id);
        out_.U8(
            static_cast<uint8_t>(IsArrayType(element) ? wire::BinaryArrayType::Jagged : wire::BinaryArrayType::Single));
        out_.I32(1);  // rank
        out_.I32(length);
        out_.U8(static_cast<uint8_t>(element.binaryType));
        WriteTypeInfo(element);
        break;
    }
    WriteElements(array);
  }

  // Elements of reference type write runs of nulls as one record.
  void WriteElements(const Sequence& array) {
    // Primitive elements are bare bytes without record codes, so a null record among them would be
    // read as data.
    bool references = array.elementType.binaryType != BinaryType::Primitive;
    size_t nulls = 0;
    for (size_t i = 0; i < array.items.size(); ++i) {
      const Value& item = array.items[i];
      if (references && item.IsNull()) {
        ++nulls;
        continue;
      }
      // Flushes the waiting nulls first to keep element order: a, null, null, b becomes a, a run
      // of 2, b.
      WriteNullRun(nulls);
      nulls = 0;
      WriteSlot(array.elementType, item, {"", "", i});
    }
    // Nulls at the end have no later item to flush them.
    WriteNullRun(nulls);
  }

  // A count of 0 writes nothing, so callers need not check. One null takes 1 byte, 2 to 255 take 2
  // bytes, and 256 or more take 5.
  void WriteNullRun(size_t count) {
    if (count == 1) {
      out_.U8(static_cast<uint8_t>(RecordType::ObjectNull));
    } else if (count > 1 && count < 256) {
      out_.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
      out_.U8(static_cast<uint8_t>(count));
    } else if (count >= 256) {
      out_.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
      out_.I32(static_cast<int32_t>(count));
    }
  }

  // One member or element value of the declared type.
  void WriteSlot(const TypeRef& declared, const Value& value, const Place& place) {
    if (!IsAssignable(declared, value))
      throw std::invalid_argument("nrbf::Write: " + place.Describe() + " does not fit its declared type");
    switch (value.kind()) {
      case Value::Kind::Null: return out_.U8(static_cast<uint8_t>(RecordType::ObjectNull));
      case Value::Kind::String: return WriteString(*value.As<std::string>());
      case Value::Kind::Primitive:
        // An Object slot does not tell the reader which primitive follows, so the value gets a
        // record code and a type code: an Int32 takes 6 bytes here, against 4 in a slot declared
        // Int32.
        if (declared.binaryType == BinaryType::Object) {
          out_.U8(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
          out_.U8(static_cast<uint8_t>(value.primitiveType()));
        }
        return out_.Primitive(value);
      default: return WriteReference(ObjectId(value));
    }
  }

  // Strings are shared by content, not by address. The first occurrence is written in place with a
  // new id, and equal text later becomes a reference.
  void WriteString(const std::string& text) {
    if (auto known = stringIds_.find(text); known != stringIds_.end()) return WriteReference(known->second);
    int32_t id = nextId_++;
    stringIds_.emplace(text, id);
    out_.U8(static_cast<uint8_t>(RecordType::BinaryObjectString));
    out_.I32(id);
    out_.LengthPrefixedString(text);
  }

  // The id may belong to an object still waiting in the queue, so references can point forward in
  // the stream.
  void WriteReference(int32_t id) {
    out_.U8(static_cast<uint8_t>(RecordType::MemberReference));
    out_.I32(id);
  }

  ByteWriter out_;
  int32_t nextId_ = 1;
  std::map<std::pair<const void*, bool>, int32_t> objectIds_;
  // Objects that have an id but no body in the stream yet, in the order they were first met.
  std::deque<std::pair<Value, int32_t>> pending_;
  std::unordered_map<std::string, int32_t> stringIds_;
  std::unordered_map<std::string, int32_t> libraryIds_;
  // Per class name, the member layouts written so far.
  std::unordered_map<std::string, std::vector<Layout>> layouts_;
};

}  // namespace

std::vector<uint8_t> Write(const Value& root) { return ObjectWriter().Run(root); }

}  // namespace engine::nrbf
