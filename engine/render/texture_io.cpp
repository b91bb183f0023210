#include "engine/render/texture_io.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

// Copies rows between a top-down file buffer and bottom-up texture rows.
void CopyRowsFlipped(const uint8_t* from, uint8_t* to, int width, int height) {
  const size_t rowBytes = static_cast<size_t>(width) * kChannels;
  for (int y = 0; y < height; ++y) {
    std::memcpy(to + rowBytes * (height - 1 - y), from + rowBytes * y, rowBytes);
  }
}

}  // namespace

std::optional<Texture> LoadTexture(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, kChannels);
  if (!data) {
    LogError("[Render] cannot load image \"" + path + "\": " + stbi_failure_reason());
    return std::nullopt;
  }
  Texture texture(width, height);
  CopyRowsFlipped(data, reinterpret_cast<uint8_t*>(texture.MutablePixels().data()),
                  width, height);
  stbi_image_free(data);
  texture.name = path;
  return texture;
}

bool SaveTexturePng(const Texture& texture, const std::string& path) {
  std::vector<uint8_t> rows(texture.Pixels().size() * kChannels);
  CopyRowsFlipped(reinterpret_cast<const uint8_t*>(texture.Pixels().data()),
                  rows.data(), texture.Width(), texture.Height());
  const int stride = texture.Width() * kChannels;
  if (!stbi_write_png(path.c_str(), texture.Width(), texture.Height(), kChannels,
                      rows.data(), stride)) {
    LogError("[Render] cannot write PNG \"" + path + "\"");
    return false;
  }
  return true;
}

}  // namespace engine
