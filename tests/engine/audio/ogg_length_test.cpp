// The page-reading Ogg length agrees exactly with a full Vorbis decoder's
// stream length on every shipped sound, and refuses what is not a stream.
#include <gtest/gtest.h>

#include <stb/stb_vorbis.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/ogg_length.h"

using engine::OggVorbisLength;

namespace {

// The reference value: stb_vorbis opens the sound itself and reports its length in seconds. A
// sound it cannot open gives -1, which no length above zero can equal, so a disagreement about
// what counts as a stream fails the test too.
double DecoderLength(const std::string& file) {
  int error = 0;
  stb_vorbis* v = stb_vorbis_open_filename(file.c_str(), &error, nullptr);
  if (!v) return -1;
  const double length = stb_vorbis_stream_length_in_seconds(v);
  stb_vorbis_close(v);
  return length;
}

// The unnamed ofstream dies at the end of its statement, which flushes and closes the file, so the
// returned path can be read at once. A second call with the same name overwrites the first.
std::string WriteBytes(const std::string& name, const std::string& bytes) {
  const std::string path = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

TEST(OggLength, MatchesTheDecoderOnEveryShippedSound) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(DG_BINARY_DIR) + "/content")) {
    if (entry.path().extension() != ".ogg") continue;
    ++files;
    const std::string file = entry.path().string();
    const std::optional<double> length = OggVorbisLength(file);
    // Fatal, because the next two lines dereference the optional.
    ASSERT_TRUE(length) << file;
    EXPECT_GT(*length, 0) << file;
    EXPECT_EQ(*length, DecoderLength(file)) << file;
  }
  EXPECT_GT(files, 0) << "the package holds sounds";
}

TEST(OggLength, RefusesWhatIsNotAVorbisStream) {
  const std::string sound = std::string(DG_BINARY_DIR) + "/content/Sounds/SFX_THUMPS.ogg";
  std::ifstream in(sound, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A sound that cannot be opened reads as an empty string and stops here. Otherwise find would
  // give npos and replace would throw.
  ASSERT_GT(bytes.size(), 100u);
  std::string notVorbis = bytes;
  notVorbis.replace(notVorbis.find("vorbis"), 6, "theora");
  // The 20-byte cut ends inside the 27-byte fixed part of an Ogg page header. The 40-byte cut gets
  // past the header but ends inside the 30-byte Vorbis identification packet.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty.ogg", ""},
      {"text.ogg", "not an ogg file at all, just some text"},
      {"cut_header.ogg", bytes.substr(0, 20)},
      {"cut_first_page.ogg", bytes.substr(0, 40)},
      {"not_vorbis.ogg", notVorbis},
  };
  for (const auto& c : cases) EXPECT_FALSE(OggVorbisLength(WriteBytes(c.name, c.bytes))) << c.name;
  EXPECT_FALSE(OggVorbisLength("/nonexistent/none.ogg"));
}

TEST(OggLength, ACutStreamEndsAtItsLastWholePage) {
  const std::string sound = std::string(DG_BINARY_DIR) + "/content/Sounds/SFX_THUMPS.ogg";
  std::ifstream in(sound, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Ten bytes are fewer than a page header, so this cut damages the last page alone.
  const std::string cut = WriteBytes("cut_stream.ogg", bytes.substr(0, bytes.size() - 10));
  const std::optional<double> length = OggVorbisLength(cut);
  ASSERT_TRUE(length);
  EXPECT_LT(*length, *OggVorbisLength(sound));
}

}  // namespace
