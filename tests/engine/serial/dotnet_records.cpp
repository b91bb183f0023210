/*
 * Holds the C++ side of the .NET comparison: the records the .NET program is expected to write, a
 * check of its graph of assorted types, and text forms of our records. Decoded streams are
 * compared with the sample records directly. In the other direction .NET prints what it read, and
 * that text must equal ConfigText or EventsText character for character. The values and the line
 * layout are therefore shared with the C# program, and a change on one side needs the same change
 * on the other.
 */
#include "dotnet_records.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdio>

namespace serialtest {

using engine::nrbf::Value;
using Lumetta::SDK::AdsFrequencyDef;
using Lumetta::SDK::GameConfig;
using Lumetta::SDK::TrackingEvent;

// The level list repeats LegSpin_1 and has a name with a non-ASCII letter, so order, duplicates
// and text encoding must all survive decoding.
GameConfig DotnetSampleConfig() {
  GameConfig config;
  config.cfgId = "cfg-2024-07";
  config.pushNotificationMinLevel = 12;
  config.debugCode = "..-.";
  config.reviewLevel = 7;
  config.showCrossPromote = true;
  config.levelsData = {"LegSpin_1", "DrawAI_1", "LegSpin_2", "Caf\u00e9_1", "LegSpin_1"};
  // Filled by position, so reordering the struct's numbers would change their meaning here without
  // a compile error.
  config.adsFrequencyDef = AdsFrequencyDef{4, 0, 25, 60, 8, 12, 2};
  config.discordLink = "https://discord.gg/example";
  config.checkiOS145 = true;
  config.attMinLevel = 3;
  config.audioAdsTimer = 12.5f;
  return config;
}

// A .NET config full of nulls must decode to the same record as a default one.
GameConfig DotnetNullsConfig() { return GameConfig{}; }

// Between them the events have optional members with and without text, a negative time, non-ASCII
// text and a session id shared by all three.
std::vector<TrackingEvent> DotnetSampleEvents() {
  const std::string session = "5b1f0c7e-2a3d-4e5f-8a9b-0c1d2e3f4a5b";
  return {
      {"0f8fad5b-d9cb-469f-a165-70867728950e", "open", std::nullopt, 1718000000123, session, "localConfig", "1.2.0-42",
       std::nullopt},
      {"7c9e6679-7425-40de-944b-e07fc1f90ae7", "level_attempts_3", "LegSpin_2", 1718000005000, session, "localConfig",
       "1.2.0-42", std::nullopt},
      {"16fd2706-8baf-433b-82eb-8c7fada847da", "sound_mode", "caf\u00e9 \u20ac", -1, session, "cfg-2024-07", "1.2.0-42",
       "9a7b3c1d-0e2f-4a5b-8c6d-7e8f9a0b1c2d"},
  };
}

namespace {

// Reports a missing member but still returns a null value, so the caller can go on and report
// further mismatches.
const Value& MemberValue(const engine::nrbf::Record& record, const char* name) {
  const engine::nrbf::Member* member = record.Find(name);
  if (!member) ADD_FAILURE() << "no member " << name;
  // Static because the function returns a reference, which must outlive the call.
  static const Value null;
  return member ? member->value : null;
}

// Sets the element type as well as the items, to describe the array the way an int array from a
// stream is described.
Value Ints(std::initializer_list<int32_t> items) {
  auto array = std::make_shared<engine::nrbf::Sequence>();
  array->elementType = engine::nrbf::TypeRef::Primitive(engine::nrbf::PrimitiveType::Int32);
  for (int32_t item : items) array->items.emplace_back(item);
  return Value::Array(array);
}

// An ASSERT here leaves this helper and not its caller, so the remaining shapes are still checked.
// The float parameters make the expected values Single and not Double.
void ExpectPoint(const Value& value, float x, float y) {
  const engine::nrbf::Record* point = value.AsRecord();
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->className, "NrbfCheck.Point");
  EXPECT_EQ(MemberValue(*point, "x"), Value(x));
  EXPECT_EQ(MemberValue(*point, "y"), Value(y));
}

}  // namespace

// The pointers taken below lead into the graph held by root, so root has to stay alive for the
// whole call.
void ExpectDotnetShapes(const Value& root) {
  const engine::nrbf::Record* shapes = root.AsRecord();
  ASSERT_NE(shapes, nullptr);
  EXPECT_EQ(shapes->className, "NrbfCheck.Shapes");
  EXPECT_EQ(shapes->library, Lumetta::SDK::RECORD_LIBRARY);

  // The exact C++ type picks the kind of Value, hence the sized integers in braces: a plain 200
  // would be an Int32 and not a Byte. The UInt64 lies above the largest signed value, and the
  // TimeSpan of 15000000 ticks of 100 ns is 1.5 seconds.
  const std::pair<const char*, Value> scalars[] = {
      {"aBoolean", Value(true)},
      {"aByte", Value(uint8_t{200})},
      {"aSByte", Value(int8_t{-100})},
      {"aChar", Value(char16_t{0xE9})},
      {"anInt16", Value(int16_t{-30000})},
      {"aUInt16", Value(uint16_t{60000})},
      {"anInt32", Value(int32_t{-2000000000})},
      {"aUInt32", Value(uint32_t{4000000000u})},
      {"anInt64", Value(int64_t{-9000000000000000000})},
      {"aUInt64", Value(uint64_t{18000000000000000000u})},
      {"aSingle", Value(0.1f)},
      {"aDouble", Value(-2.5e300)},
      {"aDecimal", Value(engine::nrbf::Decimal{"1.25"})},
      // 2024-06-10 07:08:09 in 100 ns ticks since 0001-01-01, kind Utc (1) in the top bits.
      {"aDateTime", Value(engine::nrbf::DateTime{638536000890000000u | uint64_t{1} << 62})},
      {"aTimeSpan", Value(engine::nrbf::TimeSpan{15000000})},
      {"boxedInt", Value(int32_t{42})},
      {"boxedString", Value("boxed")},
      {"boxedNull", Value()},
      {"ints", Ints({1, -2, 3})},
      {"text", Value("same text")},
      {"textAgain", Value("same text")},
  };
  for (const auto& [name, expected] : scalars) EXPECT_EQ(MemberValue(*shapes, name), expected) << name;

  const engine::nrbf::Sequence* chars = MemberValue(*shapes, "chars").AsSequence();
  ASSERT_NE(chars, nullptr);
  // The second character takes three bytes in UTF-8 but is one element of the array.
  EXPECT_EQ(chars->items, (std::vector<Value>{Value(u'a'), Value(char16_t{0x20AC})}));

  // 300 slots: "a", two nulls, "b", then a run of 296 nulls.
  const engine::nrbf::Sequence* strings = MemberValue(*shapes, "strings").AsSequence();
  ASSERT_NE(strings, nullptr);
  // 1 + 2 + 1 + 296 makes 300. A run of 296 does not fit a one-byte count, so both the short and
  // the long form of null runs can occur.
  ASSERT_EQ(strings->items.size(), 300u);
  for (size_t i = 0; i < strings->items.size(); ++i) {
    Value expected = i == 0 ? Value("a") : i == 3 ? Value("b") : Value();
    EXPECT_EQ(strings->items[i], expected) << i;
  }

  const engine::nrbf::Sequence* objects = MemberValue(*shapes, "objects").AsSequence();
  ASSERT_NE(objects, nullptr);
  // An object array mixes kinds: a boxed number, a null, a string and a class instance each keep
  // their own type.
  ASSERT_EQ(objects->items.size(), 4u);
  EXPECT_EQ(objects->items[0], Value(1.5));
  EXPECT_TRUE(objects->items[1].IsNull());
  EXPECT_EQ(objects->items[2], Value("x"));
  ExpectPoint(objects->items[3], 1, 2);

  const engine::nrbf::Sequence* jagged = MemberValue(*shapes, "jagged").AsSequence();
  ASSERT_NE(jagged, nullptr);
  ASSERT_EQ(jagged->items.size(), 2u);
  EXPECT_EQ(jagged->items[0], Ints({1, 2}));
  EXPECT_TRUE(jagged->items[1].IsNull());

  ExpectPoint(MemberValue(*shapes, "point"), 1, 2);
  const engine::nrbf::Sequence* points = MemberValue(*shapes, "points").AsSequence();
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->elementType.className, "NrbfCheck.Point");
  ASSERT_EQ(points->items.size(), 2u);
  ExpectPoint(points->items[0], 3, 4);
  ExpectPoint(points->items[1], 5, 6);

  const Value& numbers = MemberValue(*shapes, "numbers");
  // A .NET list is stored as a class with a backing array that may have spare slots. It must
  // arrive as a List holding just its two items.
  ASSERT_EQ(numbers.kind(), Value::Kind::List);
  EXPECT_EQ(numbers.AsSequence()->items, (std::vector<Value>{Value(int32_t{7}), Value(int32_t{8})}));

  const Value& shared = MemberValue(*shapes, "shared");
  ASSERT_NE(shared.AsRecord(), nullptr);
  // Compares the pointers and not the contents: two equal copies would fail, because the identity
  // of a shared object has to be kept.
  EXPECT_EQ(shared.SharedRecord(), MemberValue(*shapes, "sharedAgain").SharedRecord()) << "one object, two members";
  const Value& next = MemberValue(*shared.AsRecord(), "next");
  ASSERT_NE(next.AsRecord(), nullptr);
  EXPECT_EQ(MemberValue(*next.AsRecord(), "name"), Value("second"));
  // The chain ends here, so following next from the shared object takes one step.
  EXPECT_TRUE(MemberValue(*next.AsRecord(), "next").IsNull());
}

namespace {

// Nothing is escaped; a quote inside the text is written as it is.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
// A missing text becomes null without quotes, which keeps it apart from an empty text and from the
// word "null" in quotes.
std::string Quoted(const std::optional<std::string>& text) { return text ? Quoted(*text) : "null"; }
std::string Flag(bool value) { return value ? "true" : "false"; }

// Prints the bit pattern, so the comparison does not depend on how C++ and .NET round decimals:
// 12.5 becomes 0x41480000. The ten characters and the terminator fit the 16 bytes.
std::string Bits(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", std::bit_cast<uint32_t>(value));
  return text;
}

}  // namespace

std::string ConfigText(const GameConfig& c) {
  std::string text = "cfgId=" + Quoted(c.cfgId) + "\n";
  text += "pushNotificationMinLevel=" + std::to_string(c.pushNotificationMinLevel) + "\n";
  text += "debugCode=" + Quoted(c.debugCode) + "\n";
  text += "reviewLevel=" + std::to_string(c.reviewLevel) + "\n";
  text += "showCrossPromote=" + Flag(c.showCrossPromote) + "\n";
  // An empty list writes no line at all.
  for (size_t i = 0; i < c.levelsData.size(); ++i)
    text += "levelsData[" + std::to_string(i) + "]=" + Quoted(c.levelsData[i]) + "\n";
  if (const auto& ads = c.adsFrequencyDef) {
    text += "adsFrequencyDef=";
    for (int32_t value : {ads->DelayLoadBanner, ads->DelayLoadRV, ads->DelayLoadInt, ads->Interstitial, ads->RetryTime,
                          ads->WaitingTime, ads->NumOfRetry})
      text += std::to_string(value) + ",";
    // Turns the comma after the last number into the line end, so "8,12,2," closes as "8,12,2" and
    // a newline.
    text.back() = '\n';
  } else {
    text += "adsFrequencyDef=null\n";
  }
  text += "discordLink=" + Quoted(c.discordLink) + "\n";
  text += "checkiOS145=" + Flag(c.checkiOS145) + "\n";
  text += "attMinLevel=" + std::to_string(c.attMinLevel) + "\n";
  text += "audioAdsTimer=" + Bits(c.audioAdsTimer) + "\n";
  return text;
}

// The count comes first, so an empty list still gives "count=0" and differs from a file in which
// nothing was printed. Each event is then one line of eight fields parted by spaces.
std::string EventsText(const std::vector<TrackingEvent>& events) {
  std::string text = "count=" + std::to_string(events.size()) + "\n";
  for (const TrackingEvent& e : events)
    text += Quoted(e.eId) + " " + Quoted(e.eventName) + " " + Quoted(e.value) + " " + std::to_string(e.timeInMs) + " " +
            Quoted(e.id) + " " + Quoted(e.cfgId) + " " + Quoted(e.appVersion) + " " + Quoted(e.level) + "\n";
  return text;
}

}  // namespace serialtest
