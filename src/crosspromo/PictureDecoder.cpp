/*
 * Turns the bytes of an image file into an engine texture, using stb_image. Input is checked
 * first, then decoded to four channels, then copied row by row in reverse order into a new
 * texture. The decoded buffer lives only inside the call.
 */
#include "crosspromo/PictureDecoder.h"

#include <stb_image.h>

#include <climits>
#include <cstring>

namespace Lumetta::SDK {

std::shared_ptr<engine::Texture> DecodePicture(std::span<const uint8_t> bytes, const std::string& name,
                                               std::string& error) {
  constexpr int kChannels = 4;
  // stb_image takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
    error = name + ": no picture data";
    return nullptr;
  }
  int width = 0, height = 0, channels = 0;
  // Asking for kChannels gives four bytes per pixel whatever the file holds; `channels` only
  // receives the file's own count.
  stbi_uc* pixels =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, kChannels);
  if (!pixels) {
    error = name + ": " + stbi_failure_reason();
    return nullptr;
  }
  auto texture = std::make_shared<engine::Texture>(width, height);
  const size_t rowBytes = static_cast<size_t>(width) * kChannels;
  auto* target = reinterpret_cast<uint8_t*>(texture->MutablePixels().data());
  // Files are stored top row first, textures bottom row first.
  for (int y = 0; y < height; ++y) std::memcpy(target + rowBytes * (height - 1 - y), pixels + rowBytes * y, rowBytes);
  // The pixels belong to stb_image and are released once copied; the failure path above has no
  // buffer to free.
  stbi_image_free(pixels);
  texture->name = name;
  return texture;
}

}  // namespace Lumetta::SDK
