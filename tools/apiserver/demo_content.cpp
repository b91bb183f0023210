/*
 * Produces the seed content of a new data folder. DefaultConfig starts from built-in values and
 * lays the package's configuration over them. WriteDemoCampaigns goes through the kDemoCampaigns
 * table, has WriteFrameSheet paint and save a picture for each row, and returns the matching list
 * entries. The pictures are computed from a hue and a grid, so no image files need to be shipped.
 */
#include "demo_content.h"

#include <stb/stb_image_write.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace apiserver {

namespace {

struct Rgb {
  uint8_t r, g, b;
};

// Hue in degrees at fixed saturation and value: bright, distinct grounds per campaign.
Rgb FromHue(float hue, float value) {
  float h = std::fmod(hue, 360.0f) / 60.0f;
  // `h` is the position on the six-part colour wheel and `x` the channel that rises or falls
  // within the part. Hue 20 gives h = 0.33 and x = 0.33 in part 0; hue 200 gives h = 3.33 and x =
  // 0.67 in part 3.
  float x = 1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f);
  float r = 0, g = 0, b = 0;
  switch (int(h)) {
    case 0: r = 1, g = x; break;
    case 1: r = x, g = 1; break;
    case 2: g = 1, b = x; break;
    case 3: g = x, b = 1; break;
    case 4: r = x, b = 1; break;
    default: r = 1, b = x; break;
  }
  // The 0.3 floor keeps unused channels from going black. At value 1, c = 1 gives 255 and c = 0.33
  // gives 136.
  auto channel = [value](float c) { return uint8_t(std::lround((0.3f + 0.7f * c) * value * 255.0f)); };
  return {channel(r), channel(g), channel(b)};
}

struct DemoCampaign {
  const char* campaignId;
  const char* name;
  const char* bundleId;
  const char* appId;
  int cellSize;
  int columns;
  int rows;
  float hue;
};

constexpr DemoCampaign kDemoCampaigns[] = {
    {"demo-101", "Marble Run Doodle", "com.lumetta.demo.marblerun", "1000000101", 64, 4, 2, 20.0f},
    {"demo-102", "Paper Kite Sky", "com.lumetta.demo.paperkite", "1000000102", 64, 3, 3, 200.0f},
    {"demo-103", "Ink Garden", "com.lumetta.demo.inkgarden", "1000000103", 128, 2, 1, 110.0f},
};

}  // namespace

nlohmann::ordered_json DefaultConfig(const std::filesystem::path& packageConfig) {
  nlohmann::ordered_json config = {
      {"cfgId", "apiserver-default"},
      // The game plays no configuration without levels.
      {"levelsData", {"LegSpin_1", "LegSpin_2"}},
      {"pushNotificationMinLevel", 15},
      {"debugCode", ""},
      {"reviewLevel", 5},
      {"showCrossPromote", true},
      {"adsFrequencyDef",
       {{"DelayLoadBanner", 5},
        {"DelayLoadRV", 5},
        {"DelayLoadInt", 30},
        {"Interstitial", 90},
        {"RetryTime", 10},
        {"WaitingTime", 10},
        {"NumOfRetry", 3}}},
      {"discordLink", ""},
      {"checkiOS145", false},
      {"attMinLevel", 5},
      {"audioAdsTimer", 30.0},
  };
  std::ifstream in(packageConfig);
  // With exceptions off, a missing or broken file yields a discarded value, which is no object, so
  // the built-in values are returned.
  const nlohmann::ordered_json package = nlohmann::ordered_json::parse(in, nullptr, false);
  if (!package.is_object()) return config;
  // The game's own level list and settings, under this server's name and
  // with its demo campaigns shown.
  config.update(package);
  // update replaces top-level members whole: a package's "adsFrequencyDef" displaces the one above
  // without merging. It can also replace these two members, so they are set after it.
  config["cfgId"] = "apiserver-default";
  config["showCrossPromote"] = true;
  return config;
}

bool WriteFrameSheet(const std::filesystem::path& file, int cellSize, int columns, int rows, float hue) {
  const int width = cellSize * columns;
  const int height = cellSize * rows;
  const int frames = columns * rows;
  const Rgb ground = FromHue(hue, 0.9f);
  // The opposite hue makes the disc stand out. The sum may pass 360; FromHue wraps it, so 200
  // becomes 380 and then 20.
  const Rgb disc = FromHue(hue + 180.0f, 1.0f);
  std::vector<uint8_t> pixels(size_t(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Integer division finds the cell. With 64-pixel cells in 4 columns, pixel (70, 64) is in
      // row 1, column 1, which is frame 5.
      int frame = (y / cellSize) * columns + x / cellSize;
      // The disc goes once round the cell's centre over all frames.
      double angle = 2.0 * std::numbers::pi * frame / frames;
      // The orbit radius is 0.25 of a cell and the disc radius 0.18. Their sum, 0.43, is below one
      // half, so the disc stays inside its own cell. In a 64-pixel cell, frame 0 has its centre at
      // (48, 32).
      double cx = cellSize * (0.5 + 0.25 * std::cos(angle));
      double cy = cellSize * (0.5 + 0.25 * std::sin(angle));
      double dx = x % cellSize - cx;
      double dy = y % cellSize - cy;
      bool inDisc = dx * dx + dy * dy <= std::pow(cellSize * 0.18, 2);
      const Rgb& colour = inDisc ? disc : ground;
      uint8_t* pixel = &pixels[(size_t(y) * width + x) * 3];
      pixel[0] = colour.r, pixel[1] = colour.g, pixel[2] = colour.b;
    }
  }
  return stbi_write_png(file.c_str(), width, height, 3, pixels.data(), width * 3) != 0;
}

nlohmann::ordered_json WriteDemoCampaigns(const std::filesystem::path& pictureDir) {
  nlohmann::ordered_json campaigns = nlohmann::ordered_json::array();
  for (const DemoCampaign& demo : kDemoCampaigns) {
    std::string image = std::string(demo.campaignId) + ".png";
    if (!WriteFrameSheet(pictureDir / image, demo.cellSize, demo.columns, demo.rows, demo.hue))
      throw std::runtime_error("cannot write demo picture " + (pictureDir / image).string());
    // "resolution" is the size of one frame, not of the sheet: demo-101 says "64x64" while its
    // picture is 256 by 128 pixels.
    std::string cell = std::to_string(demo.cellSize);
    campaigns.push_back({{"campaignId", demo.campaignId},
                         {"name", demo.name},
                         {"bundleId", demo.bundleId},
                         {"appId", demo.appId},
                         {"resolution", cell + "x" + cell},
                         {"image", image}});
  }
  return campaigns;
}

}  // namespace apiserver
