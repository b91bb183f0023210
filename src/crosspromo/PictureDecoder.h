#pragma once
// Campaign pictures from the bytes of a PNG or JPEG file.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/render/texture.h"

namespace Lumetta::SDK {

// The picture as an RGBA8 texture named `name` (rows from the bottom, as
// every engine texture); nullptr with `error` set when the bytes are not an
// image stb_image reads.
std::shared_ptr<engine::Texture> DecodePicture(std::span<const uint8_t> bytes, const std::string& name,
                                               std::string& error);

}  // namespace Lumetta::SDK
