// Font packages: the shipped ones hold what the language table names, a
// package round-trips through its file format, and bad files are reported
// by name and field.
#include "engine/text/font_package.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/text/text_layout.h"
#include "test_fonts.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file. One that cannot be opened gives an empty vector, not an error.
std::shared_ptr<const std::vector<uint8_t>> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::make_shared<std::vector<uint8_t>>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Makes the directory when it is not there yet, so each test that writes a file can run alone and
// in any order.
fs::path OutputDir() {
  const fs::path dir = fs::path(DG_BINARY_DIR) / "test-output" / "text";
  fs::create_directories(dir);
  return dir;
}

// One row of expectations: package and font say where to look, outline is the material to find
// there, and faceLanguage is the tag the font must report. code only labels failures.
struct LanguageFonts {
  const char* code;
  const char* package;
  const char* font;
  const char* outline;
  const char* faceLanguage;
};

// What the language table's bundlePath, fontPath and outlineMaterialPath
// name for the five languages with a font package (content/Fonts/README.md).
const LanguageFonts kLanguageFonts[] = {
    {"JA", "cjk", "NotoSansCJK-JP", "NotoSansCJK-JP Outline", "ja"},
    {"ZH", "cjk", "NotoSansCJK-SC", "NotoSansCJK-SC Outline", "zh-Hans"},
    {"KO", "cjk", "NotoSansCJK-KR", "NotoSansCJK-KR Outline", "ko"},
    {"RU", "cyrillic", "NotoSans", "NotoSans Outline", "ru"},
    {"AR", "arabic", "NotoSansArabic", "NotoSansArabic Outline", "ar"},
};

TEST(ShippedFontPackages, HoldTheFontsAndMaterialsOfEachLanguage) {
  for (const LanguageFonts& language : kLanguageFonts) {
    auto package = engine::FontPackage::Load(text_test::PackagePath(language.package));
    ASSERT_TRUE(package) << language.code;
    // Looked up in lower case, as the language table does.
    std::string lower = language.font;
    // tolower needs a value in the range of unsigned char, so a negative char is converted first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto font = package->FindFont(lower);
    ASSERT_TRUE(font) << language.code;
    EXPECT_EQ(font->Language(), language.faceLanguage);
    const engine::FontMaterial* outline = package->FindMaterial(language.outline);
    ASSERT_TRUE(outline) << language.code;
    EXPECT_GT(outline->outlineWidth, 0);
    // A material refers to its font by name; the name must lead back to the very same font object,
    // not to a second copy.
    EXPECT_EQ(package->FindFont(outline->font), font);
  }
}

// The CJK collection is stored once for its four faces.
TEST(ShippedFontPackages, CjkCollectionIsPackedOnce) {
  const auto collection = fs::file_size("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
  const auto package = fs::file_size(text_test::PackagePath("cjk"));
  EXPECT_GT(package, collection);
  // 64 KiB leaves room for the header and manifest but not for a second copy of the collection.
  EXPECT_LT(package, collection + 64 * 1024);
}

TEST(FontPackage, RoundTripsThroughItsFileAndFontsOutliveIt) {
  engine::FontPackageContents contents;
  contents.blobs.push_back(ReadBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  contents.fonts.push_back({"Body", 0, 0, "en"});
  contents.fonts.push_back({"Same-Face-Again", 0, 0, ""});
  contents.materials.push_back({"Body Outline", "Body", 0.1f, {1, 0, 0, 1}});
  const std::string path = (OutputDir() / "roundtrip.fontpack").string();
  {
    // The block closes the stream, so everything has reached the file before Load opens it.
    std::ofstream out(path, std::ios::binary);
    ASSERT_TRUE(engine::WriteFontPackage(out, contents));
  }
  auto package = engine::FontPackage::Load(path);
  ASSERT_TRUE(package);
  // Asked for in another case than it was stored in: names are matched without regard to case.
  auto body = package->FindFont("BODY");
  ASSERT_TRUE(body);
  EXPECT_EQ(body->Language(), "en");
  EXPECT_TRUE(package->FindFont("same-face-again"));
  const engine::FontMaterial* outline = package->FindMaterial("body outline");
  ASSERT_TRUE(outline);
  EXPECT_FLOAT_EQ(outline->outlineWidth, 0.1f);
  EXPECT_EQ(outline->outlineColor, (engine::Color{1, 0, 0, 1}));

  // Set up after the lookups that succeed, so the two lines counted are those of the two misses.
  text_test::ErrorLog errors;
  EXPECT_FALSE(package->FindFont("Heading"));
  EXPECT_FALSE(package->FindMaterial("Heading Outline"));
  EXPECT_EQ(errors.Lines().size(), 2u);

  package.reset();  // closing the package leaves what was taken from it
  // Ten characters, counting the space, give ten glyphs; body shares ownership of the font, which
  // therefore outlives the package.
  const auto layout = engine::LayoutText("Still here", engine::FontChain({body}), {}, {0, 0, 1000, 100});
  EXPECT_EQ(layout.missingGlyphs, 0);
  EXPECT_EQ(layout.glyphs.size(), 10u);
}

// A file made of the package header, a manifest and data bytes.
void WriteRawPackage(const std::string& path, const std::string& manifest, const std::string& data,
                     uint32_t declaredManifestSize) {
  std::ofstream out(path, std::ios::binary);
  out << "DGFONTS1";
  // The size goes out as four bytes, lowest first: 113 becomes 0x71, 0, 0, 0. It is passed in
  // apart from the manifest so that a case can declare a wrong one.
  for (int shift = 0; shift < 32; shift += 8) out.put(static_cast<char>(declaredManifestSize >> shift));
  out << manifest << data;
}

struct BadPackage {
  const char* name;
  std::string manifest;  // empty with rawHeader: only `data` is written
  std::string data;
  const char* message;   // part of the error line
  bool rawFile = false;  // write `data` as the whole file
  // Added to the true manifest length: with 100, a 13-byte manifest is declared as 113 bytes and
  // the file ends too soon.
  int manifestSizeDelta = 0;
};

// The data abcd is four bytes long, so a blob of offset 0 and size 4 just fits and its row fails
// for another reason, while offset 2 with size 1000 would end at 1002.
const BadPackage kBadPackages[] = {
    {"not_a_package", "", "hello, world", "not a font package", true},
    {"manifest_cut_short", R"({"blobs": []})", "", "cut short", false, 100},
    {"manifest_not_json", "{blobs", "", "not a JSON object"},
    {"font_without_face", R"({"blobs": [{"offset": 0, "size": 4}], "fonts": [{"name": "a", "blob": 0}]})", "abcd",
     "fonts[0]"},
    {"font_of_missing_blob", R"({"blobs": [{"offset": 0, "size": 4}], "fonts": [{"name": "a", "blob": 3, "face": 0}]})",
     "abcd", "blob 3 does not exist"},
    {"blob_past_the_end", R"({"blobs": [{"offset": 2, "size": 1000}], "fonts": []})", "abcd", "lies past the end"},
    {"blob_is_not_a_font", R"({"blobs": [{"offset": 0, "size": 4}], "fonts": [{"name": "a", "blob": 0, "face": 0}]})",
     "abcd", "cannot be read as a font"},
    {"material_of_unknown_font", R"({"blobs": [], "fonts": [], "materials": [{"name": "m", "font": "nope"}]})", "",
     "does not hold"},
};

class BadFontPackage : public testing::TestWithParam<BadPackage> {};

TEST_P(BadFontPackage, IsRefusedWithAMessageNamingFileAndField) {
  const BadPackage& c = GetParam();
  const std::string path = (OutputDir() / (std::string(c.name) + ".fontpack")).string();
  if (c.rawFile) {
    // The stream is a temporary and closes at the end of this statement, before Load reads the
    // file.
    std::ofstream(path, std::ios::binary) << c.data;
  } else {
    WriteRawPackage(path, c.manifest, c.data, static_cast<uint32_t>(c.manifest.size() + c.manifestSizeDelta));
  }
  text_test::ErrorLog errors;
  EXPECT_FALSE(engine::FontPackage::Load(path));
  const std::string log = errors.Joined();
  EXPECT_NE(log.find(path), std::string::npos) << log;
  EXPECT_NE(log.find(c.message), std::string::npos) << log;
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, BadFontPackage, testing::ValuesIn(kBadPackages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FontPackage, MissingFileIsReported) {
  text_test::ErrorLog errors;
  EXPECT_FALSE(engine::FontPackage::Load("/no/such/dir/x.fontpack"));
  EXPECT_NE(errors.Joined().find("/no/such/dir/x.fontpack cannot be opened"), std::string::npos);
}

TEST(Font, BadFontDataIsReportedByName) {
  text_test::ErrorLog errors;
  auto garbage = std::make_shared<const std::vector<uint8_t>>(100, uint8_t{7});
  EXPECT_FALSE(engine::Font::LoadMemory(garbage, 0, "garbage.ttf"));
  EXPECT_FALSE(engine::Font::LoadFile("/no/such/font.ttf"));
  EXPECT_FALSE(engine::Font::LoadFile("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 5));
  // One line for each failed load, in call order; without this check the indexing below could run
  // past the end.
  ASSERT_EQ(errors.Lines().size(), 3u);
  EXPECT_NE(errors.Lines()[0].find("garbage.ttf"), std::string::npos);
  EXPECT_NE(errors.Lines()[1].find("/no/such/font.ttf"), std::string::npos);
  EXPECT_NE(errors.Lines()[2].find("face 5"), std::string::npos);
}

}  // namespace
