// The splash: its logo fades in with the brand sound, and a pop waits for
// the brand sound to end before the splash fades out.
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "screens/SplashScreen.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

TEST_F(ScreensTest, TheSplashFadesOutOnlyAfterTheBrandSound) {
  SplashScreen* splash = Push<SplashScreen>("UI/Views/Splash", UILayer::OVERLAY);
  ASSERT_NE(splash, nullptr);
  ASSERT_TRUE(splash->sonicBrand) << "the brand sound plays during the show";
  EXPECT_FLOAT_EQ(splash->logo->color.a, 1);
  ASSERT_TRUE(splash->sonicBrand->isPlaying()) << "the test needs a brand sound longer than the show";

  views->PopView(UILayer::OVERLAY, nullptr);
  double brandEnd = -1;
  while (!views->IsReady()) {
    const bool playing = splash && splash->sonicBrand && splash->sonicBrand->isPlaying();
    if (playing) {
      EXPECT_FLOAT_EQ(splash->logo->color.a, 1) << "no fade while the brand sound plays";
    }
    if (!playing && brandEnd < 0) brandEnd = engine::Time::realtimeSinceStartup();
    engine.Frame();
    ASSERT_LT(engine::Time::realtimeSinceStartup(), 30) << "the pop never ended";
  }
  ASSERT_GE(brandEnd, 0);
  EXPECT_GE(engine::Time::realtimeSinceStartup() - brandEnd, 1.0 - 1.5 / 60) << "a whole fade after the sound";
}

}  // namespace
}  // namespace screens_test
