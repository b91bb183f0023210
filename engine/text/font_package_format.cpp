/*
 * Converts between FontPackageContents and the package byte stream. Writing builds the JSON
 * manifest first, since it must state where each blob will lie, then emits header, manifest and
 * blobs in one pass. Reading goes through PackageReader: ReadManifest checks the header and fixes
 * the position that blob offsets count from, then Read loads the blobs before the fonts, whose
 * blob indices are checked against them. A failure is logged with the package name and ends the
 * read with no partial result.
 */
#include "engine/text/font_package_format.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstring>
#include <istream>
#include <ostream>

#include "engine/core/log.h"

namespace engine {
namespace {

using nlohmann::json;

// Eight characters with no terminating zero, so sizeof is exactly the length of the header field.
constexpr char kMagic[8] = {'D', 'G', 'F', 'O', 'N', 'T', 'S', '1'};
// A manifest lists a handful of fonts; anything near this is not one.
constexpr uint32_t kMaxManifestSize = 1u << 20;

// Offsets are running sums of the sizes before them: blobs of 100 and 50 bytes get offsets 0 and
// 100. They hold only while WriteFontPackage emits the blobs in this order without gaps.
json Manifest(const FontPackageContents& contents) {
  json manifest = {{"blobs", json::array()}, {"fonts", json::array()}, {"materials", json::array()}};
  uint64_t offset = 0;
  for (const auto& blob : contents.blobs) {
    manifest["blobs"].push_back({{"offset", offset}, {"size", blob->size()}});
    offset += blob->size();
  }
  for (const auto& font : contents.fonts) {
    manifest["fonts"].push_back(
        {{"name", font.name}, {"blob", font.blob}, {"face", font.face}, {"language", font.language}});
  }
  for (const auto& material : contents.materials) {
    const Color& c = material.outlineColor;
    manifest["materials"].push_back({{"name", material.name},
                                     {"font", material.font},
                                     {"outlineWidth", material.outlineWidth},
                                     {"outlineColor", {c.r, c.g, c.b, c.a}}});
  }
  return manifest;
}

// Reads the manifest's entries; json's exceptions name the key that is
// missing or of the wrong type, the caller adds which entry it was.
FontPackageContents::FontEntry ReadFontEntry(const json& entry, size_t blobCount) {
  FontPackageContents::FontEntry font{entry.at("name").get<std::string>(), entry.at("blob").get<size_t>(),
                                      entry.at("face").get<int>(), entry.value("language", std::string())};
  // Thrown rather than logged, so that Read's handler reports it with the entry's position, just
  // like json's own errors.
  if (font.blob >= blobCount) throw std::out_of_range("blob " + std::to_string(font.blob) + " does not exist");
  if (font.face < 0) throw std::out_of_range("negative face index");
  return font;
}

class PackageReader {
 public:
  PackageReader(std::istream& in, const std::string& name) : in_(in), name_(name) {}

  std::optional<FontPackageContents> Read() {
    const std::optional<json> manifest = ReadManifest();
    if (!manifest) return std::nullopt;
    FontPackageContents contents;
    // Names the part being parsed for the error message, so it has to be updated before an entry
    // is read, not after.
    std::string where = "blobs";
    try {
      for (const json& blob : manifest->at("blobs")) {
        auto bytes = ReadBlob(blob.at("offset").get<uint64_t>(), blob.at("size").get<uint64_t>());
        // ReadBlob has already logged the reason, so nothing more is reported here.
        if (!bytes) return std::nullopt;
        contents.blobs.push_back(std::move(bytes));
      }
      const json& fonts = manifest->at("fonts");
      for (size_t i = 0; i < fonts.size(); ++i) {
        where = "fonts[" + std::to_string(i) + "]";
        contents.fonts.push_back(ReadFontEntry(fonts[i], contents.blobs.size()));
      }
      // A manifest without materials is valid and gives an empty list, while blobs and fonts are
      // required.
      const json materials = manifest->value("materials", json::array());
      for (size_t i = 0; i < materials.size(); ++i) {
        where = "materials[" + std::to_string(i) + "]";
        contents.materials.push_back(ReadFontMaterial(materials[i]));
      }
    } catch (const std::exception& e) {
      return Fail("manifest field " + where + ": " + e.what());
    }
    return contents;
  }

 private:
  std::optional<json> ReadManifest() {
    char magic[sizeof kMagic] = {};
    uint8_t size[4] = {};
    in_.read(magic, sizeof magic);
    in_.read(reinterpret_cast<char*>(size), sizeof size);
    if (!in_ || std::memcmp(magic, kMagic, sizeof kMagic) != 0) {
      Fail("not a font package (the header is not \"DGFONTS1\")");
      return std::nullopt;
    }
    // Lowest byte first: 2C 01 00 00 gives 44 + 256 = 300. The top byte is widened to unsigned
    // before its shift, as it could otherwise reach the sign bit of an int.
    const uint32_t length = size[0] | size[1] << 8 | size[2] << 16 | uint32_t{size[3]} << 24;
    // An excessive length gives an empty string, so a damaged header cannot cause a huge
    // allocation before the check below rejects it.
    std::string text(length <= kMaxManifestSize ? length : 0, '\0');
    in_.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (length > kMaxManifestSize || !in_) {
      Fail("the manifest is cut short or too large");
      return std::nullopt;
    }
    // Must be taken right after the manifest is read, because ReadBlob measures and seeks from
    // this position.
    dataStart_ = in_.tellg();
    // With exceptions turned off, bad syntax comes back as a discarded value, which the next test
    // catches.
    json manifest = json::parse(text, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object()) {
      Fail("the manifest is not a JSON object");
      return std::nullopt;
    }
    return manifest;
  }

  std::shared_ptr<const std::vector<uint8_t>> ReadBlob(uint64_t offset, uint64_t size) {
    in_.seekg(0, std::ios::end);
    const uint64_t available = static_cast<uint64_t>(in_.tellg() - dataStart_);
    // Compared in two steps because offset + size could wrap around. With 100 bytes available,
    // offset 90 and size 20, the second test finds 20 > 10 and refuses. It also bounds the
    // allocation below by what the stream really holds.
    if (offset > available || size > available - offset) {
      Fail("font data at " + std::to_string(offset) + " (" + std::to_string(size) +
           " bytes) lies past the end of the file");
      return nullptr;
    }
    auto bytes = std::make_shared<std::vector<uint8_t>>(size);
    in_.seekg(dataStart_ + static_cast<std::streamoff>(offset));
    in_.read(reinterpret_cast<char*>(bytes->data()), static_cast<std::streamsize>(size));
    if (!in_) {
      Fail("font data at " + std::to_string(offset) + " cannot be read");
      return nullptr;
    }
    return bytes;
  }

  // Returns nullopt so that a caller with an optional result can log and leave in one statement.
  std::nullopt_t Fail(const std::string& problem) const {
    LogError("Font package " + name_ + ": " + problem);
    return std::nullopt;
  }

  std::istream& in_;
  const std::string& name_;
  std::streampos dataStart_;
};

}  // namespace

FontMaterial ReadFontMaterial(const json& record) {
  FontMaterial material{record.at("name").get<std::string>(),
                        record.at("font").get<std::string>(),
                        record.value("outlineWidth", 0.0f),
                        {0, 0, 0, 1}};
  // Opaque black stays when the key is absent; an array with fewer than four numbers throws.
  if (record.contains("outlineColor")) {
    const auto rgba = record.at("outlineColor").get<std::array<float, 4>>();
    material.outlineColor = {rgba[0], rgba[1], rgba[2], rgba[3]};
  }
  return material;
}

bool WriteFontPackage(std::ostream& out, const FontPackageContents& contents) {
  const std::string manifest = Manifest(contents).dump();
  const auto size = static_cast<uint32_t>(manifest.size());
  const char length[4] = {static_cast<char>(size), static_cast<char>(size >> 8), static_cast<char>(size >> 16),
                          static_cast<char>(size >> 24)};
  out.write(kMagic, sizeof kMagic);
  out.write(length, sizeof length);
  out.write(manifest.data(), static_cast<std::streamsize>(manifest.size()));
  for (const auto& blob : contents.blobs) {
    out.write(reinterpret_cast<const char*>(blob->data()), static_cast<std::streamsize>(blob->size()));
  }
  // A stream keeps its failed state, so this one test covers all the writes above.
  return static_cast<bool>(out);
}

std::optional<FontPackageContents> ReadFontPackage(std::istream& in, const std::string& name) {
  return PackageReader(in, name).Read();
}

}  // namespace engine
