/*
 * Checks that the config parser is lenient about which members are present and strict about their
 * types. Absent, unknown and null members parse and leave the defaults, while wrong types or
 * broken text throw.
 */
#include "services/config/GameConfigJson.h"

#include <gtest/gtest.h>

namespace {

using Lumetta::SDK::GameConfig;
using Lumetta::SDK::ParseGameConfigJson;

TEST(GameConfigJson, MissingUnknownAndNullMembers) {
  const struct {
    const char* json;
    std::function<bool(const GameConfig&)> holds;
  } cases[] = {
      {"{}", [](const GameConfig& c) { return c == GameConfig{}; }},
      {R"({"cfgId":"a","unknown":{"deep":[1]}})", [](const GameConfig& c) { return c.cfgId == "a"; }},
      {R"({"levelsData":null,"debugCode":null})",
       [](const GameConfig& c) { return c.levelsData.empty() && c.debugCode.empty(); }},
      {R"({"adsFrequencyDef":{"RetryTime":4,"extra":1}})",
       [](const GameConfig& c) {
         // RetryTime comes from the text, while Interstitial is absent there and keeps its default
         // of 90: a partial object is filled up, not rejected.
         return c.adsFrequencyDef && c.adsFrequencyDef->RetryTime == 4 && c.adsFrequencyDef->Interstitial == 90;
       }},
      {R"({"audioAdsTimer":12.5,"showCrossPromote":true})",
       [](const GameConfig& c) { return c.audioAdsTimer == 12.5f && c.showCrossPromote; }},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.holds(ParseGameConfigJson(c.json))) << c.json;
}

// Covers a string for a number, a number for a list element, a fraction for a whole number, a
// non-object root, cut-off text and empty text.
TEST(GameConfigJson, WrongValuesAndBadTextThrow) {
  for (const char* json : {R"({"reviewLevel":"5"})", R"({"levelsData":[1]})",
                           R"({"adsFrequencyDef":{"NumOfRetry":1.5}})", "[]", "{\"cfgId\":", ""}) {
    EXPECT_ANY_THROW(ParseGameConfigJson(json)) << json;
  }
}

}  // namespace
