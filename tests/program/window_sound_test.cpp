// A window run plays its sounds through the audio device: SDL's disk driver
// writes what the device is given to a file, and the splash's brand sound
// must be in it. (Headless runs stay silent by design.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/program_support/DrawgameRun.h"

namespace fs = std::filesystem;

namespace {

std::vector<int16_t> ReadSamples(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<int16_t> samples(bytes.size() / 2);
  std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
  return samples;
}

TEST(WindowRun, PlaysTheSplashSoundThroughTheDevice) {
  const fs::path dir = FreshTestFolder();
  const fs::path audio = dir / "device.raw";
  const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + audio.string() +
                              " " + DG_BINARY_DIR + "/bin/drawgame --frames 180 --data-dir " + (dir / "data").string() +
                              " > " + (dir / "out.txt").string() + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::vector<int16_t> samples = ReadSamples(audio);
  ASSERT_FALSE(samples.empty()) << "the device was never opened";
  const auto loud = std::count_if(samples.begin(), samples.end(), [](int16_t s) { return std::abs(s) > 1000; });
  EXPECT_GT(loud, 1000) << "the brand sound reached the device (" << samples.size() << " samples)";
}

}  // namespace
