/*
 * Checks which addresses may leave the program and how the desktop receives them, then the locale
 * derived from POSIX names and the announcement of a new screen resolution. The handoff switch,
 * the list of opened addresses and PATH are shared by the whole process, so the URL tests set what
 * they need first, and the desktop test puts the switch and PATH back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/platform/device.h"
#include "engine/platform/url_opener.h"
#include "tests/appcore_support/temp_data_dir.h"

namespace {

TEST(OpenURL, OnlyWebAndStoreAddressesAreOpened) {
  // With the handoff off, accepted addresses are recorded without starting a browser on the test
  // machine.
  engine::SetUrlDesktopHandoff(false);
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
  // Accepted addresses in call order; comparing the whole list also proves that refused ones leave
  // no record.
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    EXPECT_EQ(engine::OpenURL(c.url), c.opened) << c.url;
    if (c.opened) expected.push_back(c.url);
  }
  EXPECT_EQ(engine::OpenedURLs(), expected);
}

// A stand-in xdg-open records its arguments: the address arrives as one
// argument, shell characters and all, and no shell runs it.
TEST(OpenURL, DesktopGetsTheAddressAsOneArgument) {
  appcore_test::TempDataDir dir;
  const auto record = dir.path() / "args.txt";
  const auto script = dir.path() / "xdg-open";
  // The script writes "count|first argument" to a temporary name and then renames it, so the loop
  // below, which waits for the final name, cannot read a half-written file.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << record.string() << ".tmp'\n"
                        << "mv '" << record.string() << ".tmp' '" << record.string() << "'\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  // getenv gives null for an unset variable, and a std::string must not be built from null.
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (dir.path().string() + ":" + oldPath).c_str(), 1);
  engine::SetUrlDesktopHandoff(true);
  // A shell would run the touch after the semicolon and expand $(id). The record must instead hold
  // the text unchanged with a count of 1, and the touched file must not exist.
  const std::string url = "https://lumetta.example/a?b=1;touch " + (dir.path() / "pwned").string() + " $(id)";
  EXPECT_TRUE(engine::OpenURL(url));
  engine::SetUrlDesktopHandoff(false);
  setenv("PATH", oldPath.c_str(), 1);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The opener is a separate process that may finish after OpenURL returns, hence the polling,
  // limited to ten seconds.
  while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::ifstream in(record);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "1|" + url);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
}

TEST(Device, LocaleFromPosixNames) {
  // The encoding after the dot and the modifier after the @ are dropped, and the underscore
  // becomes a hyphen. C, POSIX and an empty name carry no language and give en-US.
  const std::pair<std::string, std::string> cases[] = {
      {"en_US.UTF-8", "en-US"}, {"vi_VN", "vi-VN"}, {"de_DE@euro", "de-DE"}, {"ja", "ja"},
      {"C", "en-US"},           {"POSIX", "en-US"}, {"", "en-US"},
  };
  for (const auto& [posix, locale] : cases) EXPECT_EQ(engine::LocaleFromPosix(posix), locale) << posix;
}

TEST(Device, ScreenResolutionChangeIsAnnounced) {
  int width = 0, height = 0;
  // The handler refers to locals, so it is removed by its id before they go out of scope.
  const auto id = engine::ScreenResolutionChanged().Add([&](int w, int h, bool) { width = w, height = h; });
  engine::SetScreenResolution(600, 1300, true);
  engine::ScreenResolutionChanged().Remove(id);
  EXPECT_EQ(engine::Device().screenWidth, 600);
  EXPECT_EQ(engine::Device().screenHeight, 1300);
  EXPECT_EQ(width, 600);
  EXPECT_EQ(height, 1300);
}

}  // namespace
