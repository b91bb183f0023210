// fontpack SOURCE.json FONTS_DIR OUTPUT.fontpack
// Packs the fonts a source manifest lists (font files under FONTS_DIR, the
// Debian font packages' folder) into one font package. Each font file goes in
// once, however many faces of it the manifest names. Every face is loaded
// before writing, so a wrong file or face index fails the build, not the game.
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include "engine/text/font.h"
#include "engine/text/font_package_format.h"

namespace {

using engine::FontPackageContents;
using nlohmann::json;

std::shared_ptr<const std::vector<uint8_t>> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return std::make_shared<std::vector<uint8_t>>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

FontPackageContents Pack(const json& source, const std::filesystem::path& fontsDir) {
  FontPackageContents contents;
  std::map<std::string, size_t> blobOfFile;
  for (const json& entry : source.at("fonts")) {
    const std::string file = entry.at("file").get<std::string>();
    auto [place, added] = blobOfFile.try_emplace(file, contents.blobs.size());
    if (added) contents.blobs.push_back(ReadFile(fontsDir / file));
    FontPackageContents::FontEntry font{entry.at("name").get<std::string>(), place->second, entry.value("face", 0),
                                        entry.value("language", std::string())};
    if (!engine::Font::LoadMemory(contents.blobs[font.blob], font.face, file)) {
      throw std::runtime_error("face " + std::to_string(font.face) + " of " + file + " is not a font");
    }
    contents.fonts.push_back(std::move(font));
  }
  for (const json& entry : source.value("materials", json::array())) {
    contents.materials.push_back(engine::ReadFontMaterial(entry));
  }
  return contents;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: fontpack SOURCE.json FONTS_DIR OUTPUT.fontpack\n";
    return 2;
  }
  try {
    std::ifstream sourceFile(argv[1]);
    if (!sourceFile) throw std::runtime_error("cannot read the source manifest");
    const FontPackageContents contents = Pack(json::parse(sourceFile), argv[2]);
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    if (!engine::WriteFontPackage(out, contents)) throw std::runtime_error("cannot write " + std::string(argv[3]));
  } catch (const std::exception& e) {
    std::cerr << "fontpack " << argv[1] << ": " << e.what() << "\n";
    std::filesystem::remove(argv[3]);
    return 1;
  }
  return 0;
}
