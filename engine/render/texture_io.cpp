/*
 * Moves images between files and textures, flipping rows both ways because files are top-down and
 * textures bottom-up. Loading either decodes at once or reads just the size and leaves a closure
 * that decodes on first pixel use. Both paths share DecodeImage(), which logs failures itself, so
 * its callers just pass on the empty result.
 */
#include "engine/render/texture_io.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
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
    // With height 3, row 0 goes to row 2, row 1 stays and row 2 goes to row 0. The buffers must
    // not overlap.
    std::memcpy(to + rowBytes * (height - 1 - y), from + rowBytes * y, rowBytes);
  }
}

// The image's pixels, row 0 at the bottom, and its size; nullopt (logged
// with the path and the reason) when it cannot be read.
std::optional<std::vector<Color32>> DecodeImage(const std::string& path, int& width, int& height) {
  int channels = 0;
  // Asking for four channels makes stb expand grey or RGB files, so the buffer matches Color32
  // byte for byte; `channels` still reports the file's own count and is not used.
  stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, kChannels);
  if (!data) {
    LogError("[Render] cannot load image \"" + path + "\": " + stbi_failure_reason());
    return std::nullopt;
  }
  std::vector<Color32> pixels(static_cast<size_t>(width) * height);
  CopyRowsFlipped(data, reinterpret_cast<uint8_t*>(pixels.data()), width, height);
  stbi_image_free(data);
  return pixels;
}

}  // namespace

std::optional<Texture> LoadTexture(const std::string& path) {
  int width = 0, height = 0;
  std::optional<std::vector<Color32>> pixels = DecodeImage(path, width, height);
  if (!pixels) return std::nullopt;
  Texture texture(width, height);
  std::copy(pixels->begin(), pixels->end(), texture.MutablePixels().begin());
  texture.name = path;
  return texture;
}

std::optional<Texture> LoadTextureDeferred(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  if (!stbi_info(path.c_str(), &width, &height, &channels) || width <= 0 || height <= 0) {
    LogError("[Render] cannot load image \"" + path + "\": " + stbi_failure_reason());
    return std::nullopt;
  }
  // The path is captured by value because the closure can run long after the caller's string is
  // gone.
  Texture texture = Texture::Deferred(width, height, [path] {
    int w = 0, h = 0;
    return DecodeImage(path, w, h).value_or(std::vector<Color32>{});
  });
  texture.name = path;
  return texture;
}

bool SaveTexturePng(const Texture& texture, const std::string& path) {
  // Pixels() decodes a deferred texture here, so saving one can trigger its load.
  std::vector<uint8_t> rows(texture.Pixels().size() * kChannels);
  CopyRowsFlipped(reinterpret_cast<const uint8_t*>(texture.Pixels().data()), rows.data(), texture.Width(),
                  texture.Height());
  const int stride = texture.Width() * kChannels;
  if (!stbi_write_png(path.c_str(), texture.Width(), texture.Height(), kChannels, rows.data(), stride)) {
    LogError("[Render] cannot write PNG \"" + path + "\"");
    return false;
  }
  return true;
}

}  // namespace engine
