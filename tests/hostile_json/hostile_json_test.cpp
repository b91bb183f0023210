// Every reader of outside JSON refuses documents nested too deep or too
// large with a short message, and never prints a whole hostile value: each
// of these documents used to overflow the stack somewhere downstream.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "crosspromo/CrossPromoRecords.h"
#include "engine/input/touch_script.h"
#include "engine/serial/json_limits.h"
#include "recognition/gesture/StrokeJson.h"
#include "services/config/GameConfigJson.h"
#include "services/util/JsonHelper.h"

namespace {

// `close` is repeated as it stands, not mirrored: Nested(2, "[", "1", "]") gives "[[1]]". The
// reserved size is exactly that of the result, so the long texts are built without reallocation.
std::string Nested(size_t depth, const std::string& open, const std::string& inner, const std::string& close) {
  std::string text;
  text.reserve(depth * (open.size() + close.size()) + inner.size());
  for (size_t i = 0; i < depth; ++i) text += open;
  text += inner;
  for (size_t i = 0; i < depth; ++i) text += close;
  return text;
}

// `count` copies of `item`, comma-separated.
std::string Repeated(const std::string& item, size_t count) {
  // The first copy is there before the loop, so a count of 0 gives one item, just as 1 does.
  std::string text = item;
  for (size_t i = 1; i < count; ++i) text += "," + item;
  return text;
}

struct HostileDocument {
  const char* name;
  std::string text;
};

// The documents separate the two limits. The 65 objects, with the array inside them, are only just
// deeper than the 64 levels accepted further down, while the 9 MB string (9 x 1,048,576
// characters) sits in a single object, so its depth gives no ground to refuse it.
std::vector<HostileDocument> HostileDocuments() {
  return {
      {"200,000 nested arrays", Nested(200000, "[", "1", "]")},
      {"200,000 nested objects", Nested(200000, "{\"a\":", "1", "}")},
      {"200,000 unclosed brackets", std::string(200000, '[')},
      {"an object nested 65 levels", Nested(65, "{\"levelsData\":", "[]", "}")},
      {"an array member nested 200,000 levels", "{\"levelsData\":" + Nested(200000, "[", "", "]") + "}"},
      {"a 9 MB string", "{\"cfgId\":\"" + std::string(9u << 20, 'x') + "\"}"},
  };
}

// Each entry point: true when it refused the text (an exception or a false
// result is a refusal; what matters is that it returns at all, quickly).
struct EntryPoint {
  const char* name;
  std::function<bool(const std::string&)> refuses;
};

// Any std::exception counts, whatever its reason, so a document turned down for its shape is a
// refusal just like one turned down for its depth. Other thrown types pass through to the test
// framework.
template <class F>
bool Throws(F f) {
  try {
    f();
  } catch (const std::exception&) {
    return true;
  }
  return false;
}

std::vector<EntryPoint> EntryPoints() {
  using Lumetta::SDK::CrossPromoResponse;
  // The first three readers report by throwing, the last two by a false result, and the lambdas
  // bring both styles to one answer.
  return {
      {"game configuration",
       [](const std::string& t) { return Throws([&] { Lumetta::SDK::ParseGameConfigJson(t); }); }},
      {"campaign answer",
       [](const std::string& t) {
         return Throws([&] { Lumetta::Utilities::JsonHelper::getJsonArray<CrossPromoResponse>(t); });
       }},
      {"cached or packaged campaign",
       [](const std::string& t) { return Throws([&] { Lumetta::Utils::FromJson<CrossPromoResponse>(t); }); }},
      {"touch script",
       [](const std::string& t) {
         std::vector<engine::ScriptedEvent> events;
         std::string error;
         // A false result alone is not enough: without an error text the document is reported as
         // accepted.
         return !engine::ParseTouchScript(t, events, error) && !error.empty();
       }},
      {"generic parser",
       [](const std::string& t) {
         std::string error;
         return !engine::TryParseJson(t, error) && !error.empty();
       }},
  };
}

// Six documents against five readers make 30 checks, and a failed one does not stop the others. A
// stack overflow, however, would end the whole test program.
TEST(HostileJson, EveryEntryPointRefusesDeepAndOversizedDocuments) {
  for (const HostileDocument& document : HostileDocuments())
    for (const EntryPoint& entry : EntryPoints())
      EXPECT_TRUE(entry.refuses(document.text)) << entry.name << " accepted " << document.name;
}

TEST(HostileJson, LimitsCountOnlyRealNesting) {
  struct Case {
    const char* name;
    std::string text;
    bool accepted;
  };
  // The accepted rows are those a careless counter would refuse. In the last one, 1,000 siblings
  // of 63 levels inside one array reach depth 64; a counter that never went down at a closing
  // bracket would reach 63,001. The escaped-quote row hides 1,000 braces that would count if the
  // string were thought to end at the quote.
  const Case cases[] = {
      {"64 levels, the limit", Nested(64, "[", "", "]"), true},
      {"65 levels", Nested(65, "[", "", "]"), false},
      {"brackets inside a string", "[\"" + std::string(1000, '[') + "\"]", true},
      {"an escaped quote does not end the string", "[\"\\\"" + std::string(1000, '{') + "\"]", true},
      {"siblings do not add up", "[" + Repeated(Nested(63, "[", "", "]"), 1000) + "]", true},
  };
  for (const Case& c : cases) {
    bool accepted = true;
    try {
      engine::CheckJsonLimits(c.text);
    } catch (const engine::JsonInputError&) {
      // Only the limit's own exception type means refusal; any other escapes the loop and fails
      // the test.
      accepted = false;
    }
    EXPECT_EQ(accepted, c.accepted) << c.name;
  }
  // Eleven blanks hold no brackets at all, so only the byte limit, lowered here to 10, can refuse
  // them.
  EXPECT_THROW(engine::CheckJsonLimits(std::string(11, ' '), {.maxBytes = 10}), engine::JsonInputError);
}

TEST(HostileJson, ErrorMessagesStayShortWhateverTheValue) {
  const std::string hugeString = "\"" + std::string(1u << 20, 'y') + "\"";
  const std::string hugeArray = "[" + Repeated("1", 100000) + "]";
  struct Case {
    const char* name;
    std::function<void()> fails;
  };
  // These values stay within the depth limit, 60 arrays plus the outer object or list making 61,
  // so the error has to come from reading a value of the wrong kind, where a message could quote
  // the value. The strokes are parsed beforehand, which leaves PointsFromJson to fail on valid
  // JSON.
  const Case cases[] = {
      {"configuration member of the wrong type",
       [&] { Lumetta::SDK::ParseGameConfigJson("{\"cfgId\":" + Nested(60, "[", hugeString, "]") + "}"); }},
      {"configuration string in an integer member",
       [&] { Lumetta::SDK::ParseGameConfigJson("{\"reviewLevel\":" + hugeString + "}"); }},
      {"stroke that is not a list", [&] { Lumetta::PointsFromJson(nlohmann::json::parse(hugeString)); }},
      {"stroke point nested deep",
       [&] { Lumetta::PointsFromJson(nlohmann::json::parse("[" + Nested(60, "[", hugeString, "]") + "]")); }},
      {"stroke point of many numbers", [&] { Lumetta::PointsFromJson(nlohmann::json::parse("[" + hugeArray + "]")); }},
  };
  for (const Case& c : cases) {
    try {
      c.fails();
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const std::exception& e) {
      // The failure text is cut to 200 characters as well, so a message that is too long does not
      // flood the test log.
      EXPECT_LT(std::string(e.what()).size(), 200u) << c.name << ": " << std::string(e.what()).substr(0, 200);
    }
  }
}

}  // namespace
