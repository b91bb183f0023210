// The game's stored records: round trips, the files .NET wrote, and the
// JSON form the content tools build them from.
#include <gtest/gtest.h>

#include <algorithm>

#include "dotnet_records.h"
#include "engine/serial/json_mapping.h"
#include "test_support.h"

namespace {

using Lumetta::SDK::AdsFrequencyDef;
using Lumetta::SDK::GameConfig;
using Lumetta::SDK::TrackingEvent;
using serialtest::Bytes;

// Values that are easily confused with absent ones: an empty id, empty list items, a pacing record
// that exists but holds zeros, and a negative zero.
GameConfig WithEmptyStrings() {
  GameConfig config;
  config.cfgId.clear();
  // Two equal empty strings test repetition of an empty string, and the last name ends in two
  // characters of three UTF-8 bytes each.
  config.levelsData = {"", "", "Level_\xe6\x97\xa5\xe6\x9c\xac"};
  // A present record of zeros must stay distinct from an absent optional and from a record of
  // defaults.
  config.adsFrequencyDef = AdsFrequencyDef{0, 0, 0, 0, 0, 0, 0};
  // -0.0f and 0.0f compare equal, so operator== on floats cannot notice a lost sign.
  config.audioAdsTimer = -0.0f;
  return config;
}

TEST(GameConfigRecord, RoundTripsEveryVariant) {
  const std::pair<const char*, GameConfig> cases[] = {
      {"defaults", GameConfig{}},
      {"every member set", serialtest::DotnetSampleConfig()},
      {"empty strings, zero pacing, unicode", WithEmptyStrings()},
  };
  for (const auto& [name, config] : cases) {
    GameConfig back = Lumetta::SDK::DecodeGameConfig(Lumetta::SDK::EncodeGameConfig(config));
    // The text is compared first because a mismatch then shows readable values; the equality check
    // below does not depend on what the text includes.
    EXPECT_EQ(serialtest::ConfigText(back), serialtest::ConfigText(config)) << name;
    EXPECT_EQ(back, config) << name;
  }
}

// Builds a queue with distinct ids but few distinct other strings, the mix that makes string
// sharing matter. Event 21 has the name level_attempts_21, the value LegSpin_1 and the level 7,
// while event 1 has neither value nor level.
std::vector<TrackingEvent> ManyEvents(size_t count) {
  std::vector<TrackingEvent> events;
  for (size_t i = 0; i < count; ++i) {
    // The values follow the declaration order of TrackingEvent's members. Swapping two string
    // members there would still compile but fill them with each other's text. The timestamp is
    // above the 32-bit range, so it must travel as 64 bits.
    TrackingEvent event{"eid-" + std::to_string(i),
                        "level_attempts_" + std::to_string(i % 40),
                        std::nullopt,
                        1718000000000 + static_cast<int64_t>(i),
                        "session",
                        "localConfig",
                        "1.0-1",
                        std::nullopt};
    // Multiples of 3 get a value and multiples of 7 a level, so the queue mixes events with both,
    // one or neither of them, and absent members occur between present ones.
    if (i % 3 == 0) event.value = "LegSpin_" + std::to_string(i % 5);
    if (i % 7 == 0) event.level = "7";
    events.push_back(event);
  }
  return events;
}

// The sizes include zero, where no event is there to describe the class, and a default event whose
// optional members are absent.
TEST(TrackingRecord, RoundTripsQueuesOfEverySize) {
  const std::pair<const char*, std::vector<TrackingEvent>> cases[] = {
      {"empty queue", {}},
      {"one event, nothing optional", {TrackingEvent{}}},
      {"the .NET sample", serialtest::DotnetSampleEvents()},
      {"a full queue of 3000", ManyEvents(3000)},
  };
  for (const auto& [name, events] : cases) {
    std::vector<TrackingEvent> back = Lumetta::SDK::DecodeTrackingEvents(Lumetta::SDK::EncodeTrackingEvents(events));
    EXPECT_EQ(back, events) << name;
  }
}

// A class's member table is written once and repeated strings are written
// once; without that a 3000-event queue would be several times larger.
TEST(TrackingRecord, WritesClassMetadataAndRepeatedStringsOnce) {
  Bytes bytes = Lumetta::SDK::EncodeTrackingEvents(ManyEvents(3000));
  // Counts matches in the raw bytes. This works for the ASCII names and strings below, because the
  // stream holds their characters unchanged after a length prefix.
  auto count = [&](std::string_view text) {
    size_t found = 0;
    // The condition moves `at` to the next match, and ++at then steps one byte past its start.
    // Without that step the search would find the same match forever.
    for (auto at = bytes.begin(); (at = std::search(at, bytes.end(), text.begin(), text.end())) != bytes.end(); ++at)
      ++found;
    return found;
  };
  // eventName is a member name, so one occurrence means that 3000 records share a single member
  // table.
  EXPECT_EQ(count("eventName"), 1u);
  EXPECT_EQ(count("session"), 1u);
  EXPECT_EQ(count("localConfig"), 1u);
  // The last id occurs in one event and is not part of a longer id, so finding it once shows that
  // the end of the queue was written too.
  EXPECT_EQ(count("eid-2999"), 1u);
}

TEST(DotnetFiles, ReadIntoTheGameRecords) {
  EXPECT_EQ(Lumetta::SDK::DecodeGameConfig(serialtest::LoadFixture("gameconfig.bin")),
            serialtest::DotnetSampleConfig());
  // Null members of a fresh .NET record keep the game's defaults.
  EXPECT_EQ(Lumetta::SDK::DecodeGameConfig(serialtest::LoadFixture("gameconfig_nulls.bin")),
            serialtest::DotnetNullsConfig());
  EXPECT_EQ(Lumetta::SDK::DecodeTrackingEvents(serialtest::LoadFixture("tracking.bin")),
            serialtest::DotnetSampleEvents());
  // An empty queue must decode to an empty vector, not fail for lack of a first element.
  EXPECT_TRUE(Lumetta::SDK::DecodeTrackingEvents(serialtest::LoadFixture("tracking_empty.bin")).empty());
}

TEST(DotnetFiles, BytesAfterMessageEndAreIgnored) {
  // 0x0B is the record type of the end marker itself, so the last tail looks like a thousand
  // further ends. The other tails are a lone zero and bytes of 0xFF.
  for (const Bytes& tail : {Bytes{0}, Bytes{0xFF, 0xFF, 0xFF}, Bytes(1000, 0x0B)}) {
    Bytes bytes = serialtest::LoadFixture("gameconfig.bin");
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    EXPECT_EQ(Lumetta::SDK::DecodeGameConfig(bytes), serialtest::DotnetSampleConfig());
  }
}

// The two files fail at different checks: tracking.bin has a list at its root, not a record, while
// shapes.bin has a record whose class name differs.
TEST(DotnetFiles, ARecordOfAnotherClassIsAnError) {
  const std::pair<const char*, const char*> cases[] = {
      {"tracking.bin", "expected a Lumetta.SDK.GameConfig record, found a list"},
      {"shapes.bin", "expected a Lumetta.SDK.GameConfig record, found a NrbfCheck.Shapes record"},
  };
  for (const auto& [file, message] : cases) {
    try {
      Lumetta::SDK::DecodeGameConfig(serialtest::LoadFixture(file));
      // Reached only when nothing was thrown; without it a decoder that accepted the file would
      // pass the test.
      ADD_FAILURE() << file << " decoded as a GameConfig";
    } catch (const engine::nrbf::Error& error) {
      // The mismatch is in the outermost value, so the message says "the root" where a nested
      // fault would give a member path.
      EXPECT_STREQ(error.what(), (std::string("the root: ") + message).c_str());
    }
  }
  EXPECT_THROW(Lumetta::SDK::DecodeTrackingEvents(serialtest::LoadFixture("gameconfig.bin")), engine::nrbf::Error);
}

TEST(DotnetFiles, AMemberOfAnotherTypeNamesItsPath) {
  // A record of the right class whose member holds another type.
  auto record = std::make_shared<engine::nrbf::Record>();
  record->className = "Lumetta.SDK.TrackingEvent";
  // The declared type agrees with the value, so Write accepts the record. The conflict appears
  // only when the decoder asks for a 64-bit integer.
  record->members.push_back({"timeInMs", engine::nrbf::TypeRef::String(), engine::nrbf::Value("soon")});
  auto list = std::make_shared<engine::nrbf::Sequence>();
  list->elementType = engine::nrbf::TypeRef::Object();
  list->items = {engine::nrbf::Value(record)};
  Bytes bytes = engine::nrbf::Write(engine::nrbf::Value::List(list));
  try {
    Lumetta::SDK::DecodeTrackingEvents(bytes);
    ADD_FAILURE() << "a string decoded as timeInMs";
  } catch (const engine::nrbf::Error& error) {
    // The path joins the list index and the member name, which is what leads a reader to the bad
    // event in a long queue.
    EXPECT_STREQ(error.what(), "[0].timeInMs: expected System.Int64, found a string");
  }
}

TEST(RecordJson, MissingMembersTakeTheDefaults) {
  auto config = engine::nrbf::FromJson<GameConfig>(
      nlohmann::json::parse(R"({"cfgId": "c1", "levelsData": ["A", "B"], "adsFrequencyDef": {"Interstitial": 45}})"));
  GameConfig expected;
  expected.cfgId = "c1";
  expected.levelsData = {"A", "B"};
  // The optional must hold a record before -> may be used on it. Interstitial is then the one
  // pacing value that differs from the defaults.
  expected.adsFrequencyDef = AdsFrequencyDef{};
  expected.adsFrequencyDef->Interstitial = 45;
  EXPECT_EQ(config, expected);

  // A JSON null for an optional member reads as absent, the same as leaving the member out.
  auto events = engine::nrbf::FromJson<std::vector<TrackingEvent>>(
      nlohmann::json::parse(R"([{"eventName": "open", "value": null, "timeInMs": 1718000000123}])"));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].eventName, "open");
  EXPECT_FALSE(events[0].value.has_value());
  EXPECT_EQ(events[0].timeInMs, 1718000000123);
}

TEST(RecordJson, ErrorsNameTheMember) {
  // There is no silent conversion: 1.5 is not rounded, 1 is not taken as true, and "5" is not
  // parsed. 2147483648 is one above the largest 32-bit integer and must not wrap. The paths show
  // both forms, an index as in levelsData[1] and a nested member as in adsFrequencyDef.NumOfRetry.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"levelData": []})", "JSON member levelData: the record has no such member"},
      {R"({"reviewLevel": "5"})",
       "JSON member reviewLevel: expected an integer from -2147483648 to 2147483647, found \"5\""},
      {R"({"reviewLevel": 2147483648})",
       "JSON member reviewLevel: expected an integer from -2147483648 to 2147483647, found 2147483648"},
      {R"({"reviewLevel": 1.5})",
       "JSON member reviewLevel: expected an integer from -2147483648 to 2147483647, found 1.5"},
      {R"({"showCrossPromote": 1})", "JSON member showCrossPromote: expected true or false, found 1"},
      {R"({"levelsData": ["A", 2]})", "JSON member levelsData[1]: expected a string, found 2"},
      {R"({"adsFrequencyDef": {"NumOfRetry": []}})",
       "JSON member adsFrequencyDef.NumOfRetry: expected an integer from -2147483648 to 2147483647, found []"},
      {R"({"audioAdsTimer": "30"})", "JSON member audioAdsTimer: expected a number, found \"30\""},
      {R"([1])", "the JSON root: expected an object, found an array of 1 item"},
  };
  for (const auto& [json, message] : cases) {
    try {
      // The sources are all valid JSON, so parse succeeds and the error comes from FromJson. A
      // parse exception has another type and would escape the catch below.
      engine::nrbf::FromJson<GameConfig>(nlohmann::json::parse(json));
      ADD_FAILURE() << json << " was accepted";
    } catch (const engine::nrbf::Error& error) {
      EXPECT_STREQ(error.what(), message) << json;
    }
  }
}

}  // namespace
