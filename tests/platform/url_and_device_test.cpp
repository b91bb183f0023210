/*
 * Checks which addresses OpenURL accepts, how POSIX locale names are mapped, and that a resolution
 * change reaches both the listeners and the Device values.
 */
#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "engine/platform/url_opener.h"

namespace {

TEST(OpenURL, OnlyWebAndStoreAddressesAreOpened) {
  engine::SetUrlDesktopHandoff(false);
  // The final comparison covers the whole record, so entries left by earlier calls would break it.
  engine::ClearOpenedURLs();
  const struct {
    std::string url;
    bool opened;
  } cases[] = {
      {"https://lumetta.example/community", true},
      {"HTTP://lumetta.example", true},
      {"market://details?id=com.lumetta.other&referrer=campaign_id%253D7", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://lumetta.example/\nrm -rf /", false},
      {"", false},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    EXPECT_EQ(engine::OpenURL(c.url), c.opened) << c.url;
    // The expected record follows the table's order, so a refused address must also be missing
    // from OpenedURLs.
    if (c.opened) expected.push_back(c.url);
  }
  EXPECT_EQ(engine::OpenedURLs(), expected);
}

TEST(Device, LocaleFromPosixNames) {
  // Encoding and modifier suffixes are dropped, and names that carry no language fall back to
  // en-US.
  const std::pair<std::string, std::string> cases[] = {
      {"en_US.UTF-8", "en-US"}, {"vi_VN", "vi-VN"}, {"de_DE@euro", "de-DE"},
      {"ja", "ja"},             {"C", "en-US"},     {"POSIX", "en-US"},    {"", "en-US"},
  };
  for (const auto& [posix, locale] : cases) EXPECT_EQ(engine::LocaleFromPosix(posix), locale) << posix;
}

TEST(Device, ScreenResolutionChangeIsAnnounced) {
  int width = 0, height = 0;
  const auto id = engine::ScreenResolutionChanged().Add([&](int w, int h, bool) { width = w, height = h; });
  engine::SetScreenResolution(600, 1300, true);
  // The handler writes to this test's locals by reference, so it must be gone before they are.
  engine::ScreenResolutionChanged().Remove(id);
  EXPECT_EQ(engine::Device().screenWidth, 600);
  EXPECT_EQ(engine::Device().screenHeight, 1300);
  EXPECT_EQ(width, 600);
  EXPECT_EQ(height, 1300);
}

}  // namespace
