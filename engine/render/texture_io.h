#pragma once
// PNG files for textures (stb_image / stb_image_write).
#include <optional>
#include <string>

#include "engine/render/texture.h"

namespace engine {

// Loads a PNG (or any image stb_image reads) as an RGBA8 texture named after
// the file. A missing or unreadable file is logged with its path and the
// reason, and gives nothing.
std::optional<Texture> LoadTexture(const std::string& path);
// The same, reading only the image's size now and decoding it when its
// pixels are first used. A file that then fails to decode is logged and
// reads as transparent black.
std::optional<Texture> LoadTextureDeferred(const std::string& path);

// Writes `texture` as an RGBA PNG; false (and a log line naming the path)
// when the file cannot be written.
bool SaveTexturePng(const Texture& texture, const std::string& path);

}  // namespace engine
