/*
 * Turns the bytes of a stream into a table of objects keyed by id, leaving the references between
 * them as ids. Run reads the header and then top-level records until MessageEnd; ParseRecord picks
 * a branch by record code, and ParseClass and ParseArray call back into it for the records nested
 * inside them. Libraries and class layouts are remembered by id as they appear, so they must
 * precede their use, while object references may point forward. The position, the error context
 * and the running totals are shared by all the methods.
 */
#include "engine/serial/record_parser.h"

#include "engine/serial/byte_reader.h"
#include "engine/serial/error.h"
#include "engine/serial/wire_format.h"

namespace engine::nrbf {
namespace {

using wire::RecordType;

// Where a record stands decides which records may appear there.
enum class Position { TopLevel, Member, Element };

// What one record gave: a slot, a run of nulls (arrays only) or the end.
struct Parsed {
  // Meaningful only when nullRun is 0 and end is false.
  Slot slot;
  int32_t nullRun = 0;
  bool end = false;

  static Parsed Of(Slot slot) { return {std::move(slot), 0, false}; }
  static Parsed Nulls(int32_t count) { return {Slot(), count, false}; }
  static Parsed End() { return {Slot(), 0, true}; }
};

StoredObject NewObject(StoredObject::Shape shape) {
  StoredObject object;
  object.shape = shape;
  return object;
}

class RecordParser {
 public:
  RecordParser(std::span<const uint8_t> bytes, const ReadLimits& limits) : in_(bytes), limits_(limits) {
    // Game records average a few dozen bytes per object; this saves rehashing.
    table_.objects.reserve(bytes.size() / 32);
  }

  ObjectTable Run() {
    ReadHeader();
    while (true) {
      // Covers the bytes read before the record's type is known; ParseRecord opens a narrower
      // scope once it has the code.
      ContextScope scope(in_, in_.offset(), "record at the top level");
      Parsed parsed = ParseRecord(Position::TopLevel);
      if (parsed.end) break;
    }
    // Checked after the last record because the header names the root's id before any object has
    // been defined.
    if (!table_.objects.contains(table_.rootId))
      throw Error("offset " + std::to_string(table_.headerOffset) + ", SerializedStreamHeader: the root object id " +
                      std::to_string(table_.rootId) + " is not defined in the stream",
                  table_.headerOffset);
    // A member is not moved implicitly on return, so without std::move the whole table would be
    // copied. Run can therefore be called just once per parser.
    return std::move(table_);
  }

 private:
  void ReadHeader() {
    ContextScope scope(in_, 0, static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    uint8_t code = in_.U8();
    if (code != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
      in_.Fail("not an MS-NRBF stream: it starts with " + wire::RecordTypeName(code));
    table_.rootId = in_.I32();
    in_.I32();  // header id: unused by BinaryFormatter streams
    int32_t major = in_.I32();
    int32_t minor = in_.I32();
    if (major != wire::kMajorVersion || minor != wire::kMinorVersion)
      in_.Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
  }

  // Objects never come back by content: strings, classes and arrays are stored in the table, and
  // the caller gets a slot holding their id. Null and primitive records come back as values in
  // place.
  Parsed ParseRecord(Position where) {
    size_t start = in_.offset();
    uint8_t code = in_.U8();
    // Libraries come right before the record that first uses them.
    while (code == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
      ParseLibrary(start);
      // Moves start past the library so that the object's offset is that of its own record. A
      // 20-byte library record at offset 17 puts start at 37.
      start = in_.offset();
      code = in_.U8();
    }
    ContextScope scope(in_, start, code);
    switch (static_cast<RecordType>(code)) {
      case RecordType::MessageEnd:
        // Inside an object the enclosing class or array is still waiting for slots, so an end here
        // means its data is incomplete.
        if (where != Position::TopLevel) in_.Fail("the stream ends inside an object");
        return Parsed::End();
      case RecordType::ObjectNull: OnlyInside(where); return Parsed::Of({Value(), 0, start});
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple:
        // A member takes exactly one slot and ParseClass reads nothing but the slot, so a run
        // accepted there would lose its count.
        if (where != Position::Element) in_.Fail("a run of nulls outside an array");
        return Parsed::Nulls(ParseNullRun(static_cast<RecordType>(code)));
      case RecordType::MemberReference: {
        OnlyInside(where);
        int32_t id = in_.I32();
        // Slot uses id 0 to mean "stored in place", so this reference would otherwise pass for a
        // null.
        if (id == 0) in_.Fail("a reference to object id 0");
        return Parsed::Of({Value(), id, start});
      }
      case RecordType::MemberPrimitiveTyped:
        OnlyInside(where);
        // The type code is read first, as the argument, and then the payload that it describes.
        return Parsed::Of({in_.Primitive(ReadPrimitiveType()), 0, start});
      case RecordType::BinaryObjectString: {
        int32_t id = in_.I32();
        StoredObject object = NewObject(StoredObject::Shape::String);
        object.text = in_.LengthPrefixedString();
        return Parsed::Of(Store(id, start, std::move(object)));
      }
      case RecordType::ClassWithMembersAndTypes:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithId: return Parsed::Of(ParseClass(static_cast<RecordType>(code), start));
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
      case RecordType::BinaryArray: return Parsed::Of(ParseArray(static_cast<RecordType>(code), start));
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
        in_.Fail("records without member types are not supported (the writer used FormatterTypeStyle.TypesWhenNeeded)");
      default: in_.Fail("this record is not allowed in a serialized object graph");
    }
  }

  // References, nulls and boxed primitives define no object, so they need an enclosing slot to go
  // into.
  void OnlyInside(Position where) {
    if (where == Position::TopLevel) in_.Fail("this record cannot stand at the top level");
  }

  void ParseLibrary(size_t start) {
    ContextScope scope(in_, start, static_cast<uint8_t>(RecordType::BinaryLibrary));
    int32_t id = in_.I32();
    std::string name = in_.LengthPrefixedString();
    // On a duplicate id emplace keeps the first entry and returns false in second.
    if (!libraries_.emplace(id, std::move(name)).second)
      in_.Fail("library id " + std::to_string(id) + " is defined twice");
  }

  // The reference stays valid while more libraries are added, since unordered_map does not move
  // its elements when it rehashes.
  const std::string& Library(int32_t id) {
    auto found = libraries_.find(id);
    if (found == libraries_.end()) in_.Fail("library id " + std::to_string(id) + " is not defined before its use");
    return found->second;
  }

  int32_t ParseNullRun(RecordType type) {
    int32_t count = type == RecordType::ObjectNullMultiple256 ? in_.U8() : in_.I32();
    // Zero has to fail too: ParseArray takes a nullRun of 0 to mean an ordinary slot and would add
    // one element for it.
    if (count < 1) in_.Fail("a run of " + std::to_string(count) + " nulls");
    return count;
  }

  PrimitiveType ReadPrimitiveType() {
    uint8_t code = in_.U8();
    // Validated before the cast, as the result goes on to choose how many bytes are read for each
    // value.
    if (!wire::IsValidPrimitive(code)) in_.Fail("invalid primitive type " + std::to_string(code));
    return static_cast<PrimitiveType>(code);
  }

  // Counts members and elements against the limit and the bytes left, before
  // anything is allocated for them.
  void Charge(int64_t count, size_t minBytesEach, const char* what) {
    // Must come first: a negative count cast to unsigned below would turn into a huge number.
    if (count < 0) in_.Fail("negative " + std::string(what) + " count " + std::to_string(count));
    // The product is taken in 64 bits so that a large count cannot wrap around. 1000 elements of 4
    // bytes need 4000, so 3999 bytes left fail and 4000 pass. A minimum of 0 passes here for any
    // count and leaves maxElements as the bound.
    if (static_cast<uint64_t>(count) * minBytesEach > in_.remaining())
      in_.Fail(std::string(what) + " count " + std::to_string(count) + " exceeds the " +
               std::to_string(in_.remaining()) + " bytes left");
    // The total carries over from record to record, so many small arrays meet the same bound as
    // one large one.
    elements_ += static_cast<size_t>(count);
    if (elements_ > limits_.maxElements)
      in_.Fail("more than " + std::to_string(limits_.maxElements) + " members and elements in the stream");
  }

  // Nested records recurse; the guard bounds the stack.
  struct DepthGuard {
    RecordParser& parser;
    explicit DepthGuard(RecordParser& p) : parser(p) {
      // With maxDepth 64 the 64th nested class or array is accepted and the 65th fails. Only
      // inline nesting counts here, as this pass does not follow references.
      if (++parser.depth_ > parser.limits_.maxDepth)
        parser.in_.Fail("records nested deeper than " + std::to_string(parser.limits_.maxDepth));
    }
    ~DepthGuard() { --parser.depth_; }
  };

  // Files a finished object under its id and returns the reference that stands for it in its
  // parent. ParseClass and ParseArray call it after their contents are read, so nested objects
  // enter the table before their container. The record type comes from the current error context,
  // so the call belongs inside the scope that ParseRecord opened.
  Slot Store(int32_t id, size_t start, StoredObject object) {
    if (id == 0) in_.Fail("object id 0");
    object.offset = start;
    object.recordType = in_.context().record;
    if (!table_.objects.emplace(id, std::move(object)).second)
      in_.Fail("object id " + std::to_string(id) + " is defined twice");
    return {Value(), id, start};
  }

  // Reads the extra data that some type codes carry: a primitive code, a class name, or a class
  // name and library id. String, Object and the arrays of them carry none.
  TypeRef ParseTypeInfo(BinaryType type) {
    switch (type) {
      case BinaryType::Primitive: return TypeRef::Primitive(ReadPrimitiveType());
      case BinaryType::PrimitiveArray: return TypeRef::ArrayOf(TypeRef::Primitive(ReadPrimitiveType()));
      case BinaryType::String: return TypeRef::String();
      case BinaryType::Object: return TypeRef::Object();
      case BinaryType::ObjectArray: return TypeRef::ArrayOf(TypeRef::Object());
      case BinaryType::StringArray: return TypeRef::ArrayOf(TypeRef::String());
      case BinaryType::SystemClass: return TypeRef::SystemClass(in_.LengthPrefixedString());
      case BinaryType::Class: {
        // Read in its own statement because C++ leaves the evaluation order of function arguments
        // open, and the name precedes the library id in the stream.
        std::string name = in_.LengthPrefixedString();
        return TypeRef::Class(std::move(name), Library(in_.I32()));
      }
    }
    in_.Fail("invalid member type " + std::to_string(static_cast<int>(type)));
  }

  BinaryType ReadBinaryType() {
    uint8_t code = in_.U8();
    if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray))
      in_.Fail("invalid member type " + std::to_string(code));
    return static_cast<BinaryType>(code);
  }

  // Reads the class description in stream order: name, member count, all member names, all type
  // codes, then the extra data of each type. The codes are held in a separate vector because the
  // last one comes before the first type's extra data.
  std::shared_ptr<const ClassLayout> ParseLayout(RecordType type, int32_t id) {
    auto layout = std::make_shared<ClassLayout>();
    layout->className = in_.LengthPrefixedString();
    in_.context().className = &layout->className;
    int32_t count = in_.I32();
    Charge(count, 2, "member");  // a name and a type code at least
    layout->memberNames.resize(count);
    for (std::string& name : layout->memberNames) name = in_.LengthPrefixedString();
    std::vector<BinaryType> types(count);
    for (BinaryType& binaryType : types) binaryType = ReadBinaryType();
    for (BinaryType binaryType : types) layout->memberTypes.push_back(ParseTypeInfo(binaryType));
    // System classes have no library id in the stream, so their library stays empty.
    if (type == RecordType::ClassWithMembersAndTypes) layout->library = Library(in_.I32());
    // Registered before the members are read, so a nested ClassWithId may reuse the layout of the
    // object that encloses it, as a list node holding the next node inline would.
    if (!layouts_.emplace(id, layout).second) in_.Fail("object id " + std::to_string(id) + " is defined twice");
    return layout;
  }

  Slot ParseClass(RecordType type, size_t start) {
    DepthGuard depth(*this);
    int32_t id = in_.I32();
    std::shared_ptr<const ClassLayout> layout;
    if (type == RecordType::ClassWithId) {
      int32_t metadataId = in_.I32();
      auto found = layouts_.find(metadataId);
      if (found == layouts_.end())
        in_.Fail("metadata id " + std::to_string(metadataId) + " names no earlier class record");
      layout = found->second;
      in_.context().className = &layout->className;
      // Each repeat gets its own slots, so its members are charged again: a 10-member class
      // followed by three ClassWithId records counts 40.
      Charge(static_cast<int64_t>(layout->memberTypes.size()), 0, "member");
    } else {
      layout = ParseLayout(type, id);
    }
    StoredObject object = NewObject(StoredObject::Shape::Class);
    object.layout = layout;
    object.slots.reserve(layout->memberTypes.size());
    for (size_t i = 0; i < layout->memberTypes.size(); ++i) {
      in_.context().member = &layout->memberNames[i];
      object.slots.push_back(ParseValue(layout->memberTypes[i], Position::Member).slot);
    }
    // Cleared so that an error from Store is reported against the record and not against its last
    // member.
    in_.context().member = nullptr;
    return Store(id, start, std::move(object));
  }

  // One member or element of the declared type: raw bytes for a primitive,
  // otherwise a record of its own.
  Parsed ParseValue(const TypeRef& type, Position where) {
    if (type.binaryType == BinaryType::Primitive) {
      // Taken before the read, which moves the offset past the value.
      size_t start = in_.offset();
      return Parsed::Of({in_.Primitive(type.primitive), 0, start});
    }
    return ParseRecord(where);
  }

  Slot ParseArray(RecordType type, size_t start) {
    DepthGuard depth(*this);
    int32_t id = in_.I32();
    int32_t length = 0;
    TypeRef elementType;
    switch (type) {
      case RecordType::ArraySinglePrimitive:
        length = in_.I32();
        elementType = TypeRef::Primitive(ReadPrimitiveType());
        break;
      case RecordType::ArraySingleObject:
        length = in_.I32();
        elementType = TypeRef::Object();
        break;
      case RecordType::ArraySingleString:
        length = in_.I32();
        elementType = TypeRef::String();
        break;
      default:
        // Here the length comes before the element type, and the type may be any member type,
        // including a class or another array.
        length = ParseBinaryArrayShape();
        elementType = ParseTypeInfo(ReadBinaryType());
        break;
    }
    // Primitives are charged at least one byte each, even where PrimitiveSize returns less.
    int primitiveSize =
        elementType.binaryType == BinaryType::Primitive ? wire::PrimitiveSize(elementType.primitive) : 0;
    // Elements that are records take a byte at least, except in runs of nulls.
    Charge(length, elementType.binaryType == BinaryType::Primitive ? std::max(primitiveSize, 1) : 0, "element");
    StoredObject object = NewObject(StoredObject::Shape::Array);
    object.elementType = elementType;
    // Charge has already rejected negative and oversized lengths, so the reservation is bounded.
    object.slots.reserve(length);
    // Counts slots and not records, because one null run can fill several elements.
    while (object.slots.size() < static_cast<size_t>(length)) {
      Parsed parsed = ParseValue(elementType, Position::Element);
      // Checked before the resize so the array cannot outgrow its declared length. With 10
      // elements declared and 4 filled, a run of 6 completes the array and a run of 7 fails.
      if (parsed.nullRun > length - static_cast<int64_t>(object.slots.size()))
        in_.Fail("a run of " + std::to_string(parsed.nullRun) + " nulls overruns the array's " +
                 std::to_string(length) + " elements");
      if (parsed.nullRun > 0) object.slots.resize(object.slots.size() + parsed.nullRun, Slot{Value(), 0, in_.offset()});
      else object.slots.push_back(std::move(parsed.slot));
    }
    return Store(id, start, std::move(object));
  }

  // The BinaryArray header up to its element type; only one dimension
  // without lower bounds is supported (all .NET writes for T[] and T[][]).
  int32_t ParseBinaryArrayShape() {
    uint8_t shape = in_.U8();
    int32_t rank = in_.I32();
    if ((shape != static_cast<uint8_t>(wire::BinaryArrayType::Single) &&
         shape != static_cast<uint8_t>(wire::BinaryArrayType::Jagged)) ||
        rank != 1)
      in_.Fail("only one-dimensional arrays without lower bounds are supported (array type " + std::to_string(shape) +
               ", rank " + std::to_string(rank) + ")");
    // With rank 1 there is a single length to read. It is returned unchecked; the caller passes it
    // to Charge.
    return in_.I32();
  }

  ByteReader in_;
  // Held by reference, so the limits must outlive the parser.
  const ReadLimits& limits_;
  ObjectTable table_;
  std::unordered_map<int32_t, std::string> libraries_;
  // Keyed by the object id of the record that declared the class. Stored objects share ownership,
  // so layouts outlive the parser.
  std::unordered_map<int32_t, std::shared_ptr<const ClassLayout>> layouts_;
  size_t elements_ = 0;
  int depth_ = 0;
};

}  // namespace

ObjectTable ParseRecords(std::span<const uint8_t> bytes, const ReadLimits& limits) {
  return RecordParser(bytes, limits).Run();
}

}  // namespace engine::nrbf
