// crosspromogen: writes the cross-promotion campaign shipped in the package.
//   crosspromogen OUT_DIR
// gives OUT_DIR/cp_def.bin (the JSON text of one campaign answer) and
// OUT_DIR/cp_def_img.bin (its PNG frame sheet: 4 x 2 square cells of 128
// pixels in which a ring is drawn stroke by stroke, one more eighth per
// frame). The output is the same on every run.
#include <stb_image_write.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "crosspromo/CrossPromoRecords.h"

namespace {

constexpr int kCell = 128;
constexpr int kColumns = 4;
constexpr int kRows = 2;

struct Rgb {
  uint8_t r, g, b;
};

constexpr Rgb kPaper{250, 244, 228};
constexpr Rgb kInk{46, 94, 170};
constexpr Rgb kPencil{236, 150, 52};

Lumetta::SDK::CrossPromoResponse DefaultCampaign() {
  Lumetta::SDK::CrossPromoResponse campaign;
  campaign.name = "Doodle Garden";
  campaign.campaignId = "cp_default";
  campaign.bundleId = "com.lumetta.doodlegarden";
  campaign.resolution = std::to_string(kCell) + "x" + std::to_string(kCell);
  return campaign;
}

// The colour of pixel (x, y) of a cell showing `frame` (0 .. frames-1): the
// part of the ring drawn so far, and the pencil tip at its end.
Rgb CellPixel(int x, int y, int frame, int frames) {
  const double dx = x + 0.5 - kCell / 2.0, dy = y + 0.5 - kCell / 2.0;
  const double radius = std::hypot(dx, dy);
  const double angle = std::fmod(std::atan2(dy, dx) + 2 * std::numbers::pi, 2 * std::numbers::pi);
  const double drawn = 2 * std::numbers::pi * (frame + 1) / frames;
  const double ring = kCell * 0.32, halfWidth = kCell * 0.06;
  const double tipX = ring * std::cos(drawn), tipY = ring * std::sin(drawn);
  if (std::hypot(dx - tipX, dy - tipY) < kCell * 0.09) return kPencil;
  if (std::abs(radius - ring) < halfWidth && angle <= drawn) return kInk;
  return kPaper;
}

std::vector<uint8_t> FrameSheet() {
  const int width = kCell * kColumns, height = kCell * kRows;
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int frame = (y / kCell) * kColumns + x / kCell;  // row by row from the top left
      const Rgb c = CellPixel(x % kCell, y % kCell, frame, kColumns * kRows);
      uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 3];
      p[0] = c.r, p[1] = c.g, p[2] = c.b;
    }
  }
  return pixels;
}

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

bool WriteFile(const std::filesystem::path& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

}  // namespace

constexpr const char* kUsage =
    "usage: crosspromogen OUT_DIR\n"
    "writes OUT_DIR/cp_def.bin and OUT_DIR/cp_def_img.bin, the shipped campaign\n";

int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : "";
  if (first == "--help" || first == "-h") {
    std::printf("%s", kUsage);
    return 0;
  }
  // An option is never taken for a folder name.
  if (argc != 2 || first.starts_with('-')) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);

  const std::string json = Lumetta::Utils::ToJson(DefaultCampaign());
  std::vector<uint8_t> png;
  const std::vector<uint8_t> pixels = FrameSheet();
  const int width = kCell * kColumns, height = kCell * kRows;
  const bool encoded = stbi_write_png_to_func(AppendBytes, &png, width, height, 3, pixels.data(), width * 3) != 0;
  if (!encoded || !WriteFile(out / "cp_def.bin", json.data(), json.size()) ||
      !WriteFile(out / "cp_def_img.bin", png.data(), png.size())) {
    std::fprintf(stderr, "crosspromogen: cannot write the default campaign into %s\n", out.c_str());
    return 1;
  }
  return 0;
}
