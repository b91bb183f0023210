/*
 * Pins the JSON text of the audio settings in both directions: writing must give an exact string,
 * and reading must restore equal values, tolerate missing or extra members and refuse wrong types.
 */
#include <gtest/gtest.h>

#include "sound/AudioSetting.h"

namespace {

// 0.1f and 0.333f have no exact binary form, and widened to double 0.1f would print as
// 0.10000000149. The expected text therefore demands the shortest decimals, and 1.5 shows that
// volumes are not clamped.
TEST(AudioSetting, JsonHasTheSixMembersInOrder) {
  const struct {
    AudioSetting setting;
    const char* json;
  } cases[] = {
      {{},
       R"({"sfxVolume":1.0,"musicVolume":1.0,"ambVolume":1.0,"musicEnabled":true,"sfxEnabled":true,"ambEnabled":true})"},
      {{0.3f, 0.75f, 0.0f, false, true, false},
       R"({"sfxVolume":0.3,"musicVolume":0.75,"ambVolume":0.0,"musicEnabled":false,"sfxEnabled":true,"ambEnabled":false})"},
      {{0.1f, 0.333f, 1.5f, true, false, true},
       R"({"sfxVolume":0.1,"musicVolume":0.333,"ambVolume":1.5,"musicEnabled":true,"sfxEnabled":false,"ambEnabled":true})"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToJson(c.setting), c.json);
    EXPECT_EQ(AudioSettingFromJson(c.json), c.setting) << c.json;
  }
}

TEST(AudioSetting, ReadingKeepsDefaultsForMissingMembersAndRefusesNonRecords) {
  AudioSetting partial;
  partial.musicEnabled = false;
  partial.ambVolume = 0.5f;
  EXPECT_EQ(AudioSettingFromJson(R"({"ambVolume":0.5,"musicEnabled":false,"extra":[1,2]})"), partial);
  EXPECT_EQ(AudioSettingFromJson("{}"), AudioSetting{});
  // Types are not converted: 1 is no boolean and true is no volume.
  for (const char* bad : {"", "null", "[1,2]", "3", "{\"sfxVolume\":", R"({"sfxVolume":"loud"})", R"({"sfxEnabled":1})",
                          R"({"musicVolume":true})"}) {
    EXPECT_FALSE(AudioSettingFromJson(bad)) << bad;
  }
}

}  // namespace
