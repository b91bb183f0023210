// The value model through the writer and the reader: every shape of record,
// member and array, the layout .NET expects, and the files .NET wrote.
#include <gtest/gtest.h>

#include "dotnet_records.h"
#include "engine/serial/error.h"
#include "engine/serial/reader.h"
#include "engine/serial/writer.h"
#include "test_support.h"

namespace {

using engine::nrbf::BinaryType;
using engine::nrbf::Member;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Record;
using engine::nrbf::Sequence;
using engine::nrbf::TypeRef;
using engine::nrbf::Value;
using serialtest::Bytes;

// Records and class references must use the same library text, since the class is identified by
// its name and library together.
const std::string kLibrary = "Tests, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Builds a new object on every call, so two calls with equal arguments give equal but separate
// records. An empty library stands for a system class, as in the System.Version member below.
Value MakeRecord(std::string className, std::vector<Member> members, std::string library = kLibrary) {
  return Value(std::make_shared<Record>(Record{std::move(className), std::move(library), std::move(members)}));
}

Value MakeArray(TypeRef element, std::vector<Value> items) {
  return Value::Array(std::make_shared<Sequence>(Sequence{std::move(element), std::move(items)}));
}

Value MakeList(TypeRef element, std::vector<Value> items) {
  return Value::List(std::make_shared<Sequence>(Sequence{std::move(element), std::move(items)}));
}

// One of each primitive type, with values at the edges of their ranges.
std::vector<Value> EveryPrimitive() {
  // The explicit C++ type of each value selects its primitive type; a plain 255 would become an
  // int, not a byte. The DateTime sets one of its top two bits as well as low bits, so both the
  // kind and the ticks have to survive.
  return {Value(true),
          Value(uint8_t{255}),
          Value(char16_t{0x20AC}),
          Value(engine::nrbf::Decimal{"-79228162514264337593543950335"}),
          Value(-0.0),
          Value(int16_t{-32768}),
          Value(int32_t{INT32_MIN}),
          Value(int64_t{INT64_MAX}),
          Value(int8_t{-128}),
          Value(3.4028235e38f),
          Value(engine::nrbf::TimeSpan{-1}),
          Value(engine::nrbf::DateTime{uint64_t{2} << 62 | 12345}),
          Value(uint16_t{65535}),
          Value(uint32_t{UINT32_MAX}),
          Value(uint64_t{UINT64_MAX})};
}

// Builds one record that holds the whole set of member types, so a single round trip covers them
// together, including references between members.
Value EveryShape() {
  std::vector<Member> members;
  int n = 0;
  // Each primitive as a typed member, boxed in an Object member, and as a primitive array.
  for (const Value& primitive : EveryPrimitive()) {
    // The type is taken from the value itself, so the declared type and the value cannot disagree,
    // which the writer would refuse.
    TypeRef type = TypeRef::Primitive(primitive.primitiveType());
    // The counter keeps member names unique: the first primitive gives typed0, boxed0 and array0,
    // the next typed1, boxed1 and array1.
    std::string suffix = std::to_string(n++);
    members.push_back({"typed" + suffix, type, primitive});
    members.push_back({"boxed" + suffix, TypeRef::Object(), primitive});
    members.push_back({"array" + suffix, TypeRef::ArrayOf(type), MakeArray(type, {primitive, primitive})});
  }
  // Copies of this value share one record, so its uses in point, samePoint, points and objects all
  // refer to the same object.
  Value point = MakeRecord("Tests.Point", {{"x", TypeRef::Primitive(PrimitiveType::Single), Value(1.0f)}});
  // A second object of the same class with another value, which tells reuse of the class
  // description apart from reuse of the object.
  Value otherPoint = MakeRecord("Tests.Point", {{"x", TypeRef::Primitive(PrimitiveType::Single), Value(2.0f)}});
  TypeRef pointType = TypeRef::Class("Tests.Point", kLibrary);
  // The 600 slots start as nulls. Once three are filled, the null runs are 1 long (index 0), 2 (2
  // and 3), 295 (5 to 299) and 299 (301 to 599). The last two are too long for a count of one
  // byte, so the short and the long form of a null run are both needed.
  std::vector<Value> strings(600);
  strings[1] = Value("one");
  strings[4] = Value("four");  // runs of 1, 2 and 595 nulls around the strings
  strings[300] = Value("three hundred");
  members.insert(
      members.end(),
      {
          {"text", TypeRef::String(), Value("caf\xc3\xa9 \xe2\x82\xac")},
          {"noText", TypeRef::String(), Value()},
          {"empty", TypeRef::String(), Value("")},
          {"point", pointType, point},
          {"samePoint", pointType, point},
          {"noPoint", pointType, Value()},
          {"points", TypeRef::ArrayOf(pointType), MakeArray(pointType, {point, Value(), otherPoint})},
          {"strings", TypeRef::ArrayOf(TypeRef::String()), MakeArray(TypeRef::String(), strings)},
          {"objects", TypeRef::ArrayOf(TypeRef::Object()),
           MakeArray(TypeRef::Object(), {Value(int32_t{1}), Value("s"), point, Value()})},
          {"jagged", TypeRef::ArrayOf(TypeRef::ArrayOf(TypeRef::String())),
           MakeArray(TypeRef::ArrayOf(TypeRef::String()), {MakeArray(TypeRef::String(), {Value("a")}), Value()})},
          {"numbers", TypeRef::ListOf(TypeRef::Primitive(PrimitiveType::Int64)),
           MakeList(TypeRef::Primitive(PrimitiveType::Int64), {Value(int64_t{1}), Value(int64_t{-1})})},
          {"pointList", TypeRef::ListOf(pointType), MakeList(pointType, {otherPoint, Value()})},
          {"emptyList", TypeRef::ListOf(TypeRef::String()), MakeList(TypeRef::String(), {})},
          {"system", TypeRef::SystemClass("System.Version"),
           MakeRecord("System.Version", {{"_Major", TypeRef::Primitive(PrimitiveType::Int32), Value(int32_t{4})}}, "")},
      });
  return MakeRecord("Tests.Everything", std::move(members));
}

TEST(ValueStream, EveryShapeRoundTrips) {
  Value original = EveryShape();
  Value back = engine::nrbf::Read(engine::nrbf::Write(original));
  EXPECT_EQ(back, original);
  // An object referred to twice is still one object.
  EXPECT_EQ(back.AsRecord()->Find("point")->value.SharedRecord(),
            back.AsRecord()->Find("samePoint")->value.SharedRecord());
}

// A root may be a string, an array, a list or a record. The list repeats "a" around a null, and
// the record has no members at all.
TEST(ValueStream, EveryRootKindRoundTrips) {
  const Value roots[] = {
      Value("just a string"),
      MakeArray(TypeRef::Primitive(PrimitiveType::Byte), {Value(uint8_t{1}), Value(uint8_t{2})}),
      MakeList(TypeRef::String(), {Value("a"), Value(), Value("a")}),
      MakeRecord("Tests.Empty", {}),
  };
  for (const Value& root : roots) EXPECT_EQ(engine::nrbf::Read(engine::nrbf::Write(root)), root);
}

TEST(ValueStream, WriterRefusesValuesThatDoNotFitTheirTypes) {
  // The first two cases are roots that cannot stand alone, a null and a bare integer. The others
  // break a declared type: an int64 of 1 is refused for an Int32 member although the number would
  // fit, a primitive cannot be null, and an empty array must still have the declared element type.
  const Value cases[] = {
      Value(),
      Value(int32_t{1}),
      MakeRecord("Tests.Bad", {{"n", TypeRef::Primitive(PrimitiveType::Int32), Value(int64_t{1})}}),
      MakeRecord("Tests.Bad", {{"n", TypeRef::Primitive(PrimitiveType::Int32), Value()}}),
      MakeRecord("Tests.Bad", {{"s", TypeRef::String(), Value(int32_t{1})}}),
      MakeRecord("Tests.Bad", {{"a", TypeRef::ArrayOf(TypeRef::String()), MakeArray(TypeRef::Object(), {})}}),
      MakeArray(TypeRef::Primitive(PrimitiveType::Int32), {Value()}),
      MakeArray(TypeRef::String(), {MakeRecord("Tests.Empty", {})}),
  };
  // The writer reports a bad value as std::invalid_argument, not as engine::nrbf::Error, which the
  // tests expect for streams and records that cannot be read.
  for (const Value& value : cases) EXPECT_THROW(engine::nrbf::Write(value), std::invalid_argument);
}

// What .NET wrote reads, writes back and reads again to the same value:
// the writer handles every shape .NET produces.
TEST(ValueStream, DotnetFilesSurviveARewrite) {
  for (const char* name :
       {"gameconfig.bin", "gameconfig_nulls.bin", "tracking.bin", "tracking_empty.bin", "shapes.bin"}) {
    Value original = engine::nrbf::Read(serialtest::LoadFixture(name));
    // Values are compared, not bytes, so the writer is free to lay the stream out differently from
    // .NET as long as the content is the same.
    EXPECT_EQ(engine::nrbf::Read(engine::nrbf::Write(original)), original) << name;
  }
}

TEST(ValueStream, ReadsEveryShapeDotnetWrites) {
  // The expected members are checked by a shared helper, because the fixture's values are set by
  // the .NET program and not by this test.
  serialtest::ExpectDotnetShapes(engine::nrbf::Read(serialtest::LoadFixture("shapes.bin")));
}

TEST(ValueStream, ListsDropTheUnusedCapacity) {
  // levelsData is a List of five in an array of eight: _items ends in three nulls.
  Value config = engine::nrbf::Read(serialtest::LoadFixture("gameconfig.bin"));
  const Member* levels = config.AsRecord()->Find("levelsData");
  // Stops here if the member is missing, since the lines below dereference the pointer.
  ASSERT_NE(levels, nullptr);
  // .NET stores a list as an object with an array inside; the reader has to present it as a list,
  // not as a record with an _items member.
  EXPECT_EQ(levels->value.kind(), Value::Kind::List);
  // Five is the list's own count. Taking the length of the inner array would give eight, with
  // three nulls that were never items.
  EXPECT_EQ(levels->value.AsSequence()->items.size(), 5u);
  // The full .NET name is kept, with the element type and its assembly, so a list of strings stays
  // distinct from a list of another type.
  EXPECT_EQ(levels->type.className,
            "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
            "PublicKeyToken=b77a5c561934e089]]");
}

}  // namespace
