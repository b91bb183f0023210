/*
 * Checks the static LumettaSDK bridge without a server: what it answers from its settings and the
 * device facts, and which changes it reports through events. The bridge keeps its state in static
 * members, so the fixture resets it before and after each test. Sound mode calls depend on order,
 * since the detector has to be set up before a mode is kept and listening has to be started before
 * a change is reported. The last test reaches the same state through console commands.
 */
#include "services/native/LumettaSDK.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/console.h"
#include "engine/platform/device.h"

namespace {

using Lumetta::SDK::LumettaSDK;

class LumettaSDKTest : public ::testing::Test {
 protected:
  LumettaSDKTest() : savedDevice(engine::Device()) { LumettaSDK::Reset(); }
  // The device facts are shared by the whole process and the tests write to them, so the copy
  // taken in the constructor is put back for whatever runs next.
  ~LumettaSDKTest() override {
    engine::Device() = savedDevice;
    LumettaSDK::Reset();
  }
  engine::DeviceFacts savedDevice;
};

TEST_F(LumettaSDKTest, CountryComesFromTheLocaleUnlessSet) {
  // The country is the part of the locale after the hyphen, so "vi-VN" gives "VN" and "ja", which
  // has no region, gives an empty text. A country in the settings wins over the locale: "en-US"
  // with "DE" gives "DE".
  const struct {
    std::string locale, setting, country;
  } cases[] = {{"en-US", "", "US"}, {"vi-VN", "", "VN"}, {"ja", "", ""}, {"en-US", "DE", "DE"}};
  for (const auto& c : cases) {
    engine::Device().locale = c.locale;
    LumettaSDK::Settings().countryCode = c.setting;
    EXPECT_EQ(LumettaSDK::GetCountryCode(), c.country) << c.locale << " " << c.setting;
  }
}

TEST_F(LumettaSDKTest, SettingsAnswerIdAndInstalledApps) {
  EXPECT_EQ(LumettaSDK::GetAdvertisingIdentifier(), "");
  LumettaSDK::Settings().advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
  EXPECT_EQ(LumettaSDK::GetAdvertisingIdentifier(), "38400000-8cf0-11bd-b23e-10b96e40000d");
  LumettaSDK::Settings().installedApps = {"com.lumetta.other"};
  EXPECT_TRUE(LumettaSDK::IsAppInstalled("com.lumetta.other"));
  // "com.lumetta" is the beginning of an installed name, so this shows that whole names are
  // compared.
  EXPECT_FALSE(LumettaSDK::IsAppInstalled("com.lumetta"));
  EXPECT_EQ(LumettaSDK::GetVersion(), "0.7.9_sub");
  EXPECT_EQ(LumettaSDK::GetAuthorizationTrackingStatus(), 3);
  EXPECT_FALSE(LumettaSDK::IsAdvertisingTrackingEnabled());
}

TEST_F(LumettaSDKTest, SoundModeChangesAreReportedOnlyWhileListening) {
  std::vector<std::string> reports;
  // The handler holds a reference to the local vector, so it is removed below before the vector
  // goes out of scope.
  const auto id = LumettaSDK::SoundModeChanged().Add([&](const std::string& m) { reports.push_back(m); });
  LumettaSDK::SetSoundMode("silent");  // no detector yet: nothing happens
  EXPECT_EQ(LumettaSDK::GetSoundMode(), "");
  LumettaSDK::SetupSoundModeDetector();
  EXPECT_EQ(LumettaSDK::GetSoundMode(), "normal");
  LumettaSDK::SetSoundMode("vibrate");  // not listening yet
  LumettaSDK::StartListeningSoundModeChange();
  LumettaSDK::SetSoundMode("silent");
  LumettaSDK::SetSoundMode("silent");  // unchanged: not reported
  LumettaSDK::SetSoundMode("normal");
  LumettaSDK::StopListeningSoundModeChange();
  LumettaSDK::SetSoundMode("vibrate");
  LumettaSDK::SoundModeChanged().Remove(id);
  // Five modes were set after the detector existed or before it stopped mattering to listeners,
  // but only real changes made between start and stop are reported.
  EXPECT_EQ(reports, (std::vector<std::string>{"silent", "normal"}));
  // Stopping ends the reports only; the mode itself is still updated.
  EXPECT_EQ(LumettaSDK::GetSoundMode(), "vibrate");
}

TEST_F(LumettaSDKTest, ToastIsRecordedAndAnnounced) {
  std::string shown;
  // Overwrites the text on every event, so the last value shows that the second toast was
  // announced as well, while Toasts() keeps the full list.
  const auto id = LumettaSDK::ToastShown().Add([&](const std::string& m) { shown = m; });
  LumettaSDK::ShowToast("Copied");
  LumettaSDK::ShowToast("Again");
  LumettaSDK::ToastShown().Remove(id);
  EXPECT_EQ(LumettaSDK::Toasts(), (std::vector<std::string>{"Copied", "Again"}));
  EXPECT_EQ(shown, "Again");
}

TEST_F(LumettaSDKTest, ConsoleDrivesSoundModeAndReachability) {
  engine::Engine engine;
  auto* console = engine::GameObject::Create("Terminal")->AddComponent<engine::Console>();
  LumettaSDK::RegisterConsoleCommands(*console);
  // Needed before the command below, because without a detector SetSoundMode changes nothing.
  LumettaSDK::SetupSoundModeDetector();
  EXPECT_TRUE(console->Execute("sound_mode silent"));
  EXPECT_EQ(LumettaSDK::GetSoundMode(), "silent");
  EXPECT_EQ(console->lines().back(), "sound mode: silent");

  EXPECT_TRUE(LumettaSDK::IsInternetConnected());
  EXPECT_TRUE(console->Execute("reachability off"));
  EXPECT_FALSE(LumettaSDK::IsInternetConnected());
  EXPECT_EQ(console->lines().back(), "reachability: off");
  // Neither "on" nor "off", so the state stays as it was. It is tried while reachability is off,
  // where wrongly switching it on would show.
  console->Execute("reachability maybe");
  EXPECT_FALSE(LumettaSDK::IsInternetConnected());
  EXPECT_TRUE(console->Execute("reachability on"));
  EXPECT_TRUE(LumettaSDK::IsInternetConnected());
  // One argument is expected, and a second one makes the command fail.
  EXPECT_FALSE(console->Execute("reachability on off"));
}

}  // namespace
