#pragma once
// The file format of font packages (content/Fonts/*.fontpack), written by
// tools/fontpack at build time and read by FontPackage:
//   8 bytes   "DGFONTS1" (format name and version)
//   4 bytes   manifest size N, unsigned little-endian
//   N bytes   manifest, JSON: {"blobs": [{"offset", "size"}...],
//             "fonts": [{"name", "blob", "face", "language"}...],
//             "materials": [{"name", "font", "outlineWidth", "outlineColor": [r, g, b, a]}...]}
//   the blobs (font files), offsets counted from the end of the manifest.
// Several fonts may share one blob (the faces of a .ttc), so a collection
// is stored once however many languages use it.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A text material: how a font's glyphs are drawn (a renderer's concern; the
// package only names and describes it).
struct FontMaterial {
  std::string name;
  std::string font;        // name of the font it draws with
  float outlineWidth = 0;  // ems; 0 for a plain material
  Color outlineColor{0, 0, 0, 1};
};

struct FontPackageContents {
  struct FontEntry {
    std::string name;
    size_t blob = 0;       // index into blobs
    int face = 0;          // face index within the blob
    std::string language;  // BCP 47 tag of the face's regional forms, may be empty
  };
  std::vector<std::shared_ptr<const std::vector<uint8_t>>> blobs;
  std::vector<FontEntry> fonts;
  std::vector<FontMaterial> materials;
};

// A material from its manifest record {"name", "font", "outlineWidth",
// "outlineColor"}; throws (naming the field) when a field is missing or of
// the wrong type.
FontMaterial ReadFontMaterial(const nlohmann::json& record);

// Writes `contents` in the package format; false when the stream fails.
bool WriteFontPackage(std::ostream& out, const FontPackageContents& contents);
// Reads a package; on bad data logs an error naming `name` and the field,
// and returns nothing.
std::optional<FontPackageContents> ReadFontPackage(std::istream& in, const std::string& name);

}  // namespace engine
