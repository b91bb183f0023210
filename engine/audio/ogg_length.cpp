#include "engine/audio/ogg_length.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

constexpr size_t kPageHeaderBytes = 27;
constexpr uint8_t kLastPageFlag = 4;

uint64_t ReadLittleEndian(const uint8_t* p, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

struct Page {
  size_t payload = 0;  // offset of the page's data
  size_t end = 0;      // offset just past the page
  uint64_t granule = 0;
  bool last = false;
};

// The page starting at `at`, or nullopt when there is no whole page there.
std::optional<Page> PageAt(const std::vector<uint8_t>& data, size_t at) {
  if (data.size() - at < kPageHeaderBytes || std::memcmp(&data[at], "OggS", 4) != 0) return std::nullopt;
  const size_t segments = data[at + 26];
  if (data.size() - at - kPageHeaderBytes < segments) return std::nullopt;
  Page page;
  page.payload = at + kPageHeaderBytes + segments;
  page.end = page.payload;
  for (size_t i = 0; i < segments; ++i) page.end += data[at + kPageHeaderBytes + i];
  if (page.end > data.size()) return std::nullopt;
  page.granule = ReadLittleEndian(&data[at + 6], 8);
  page.last = (data[at + 5] & kLastPageFlag) != 0;
  return page;
}

// The sample rate from the identification header that opens the first page.
uint32_t SampleRate(const std::vector<uint8_t>& data, const Page& first) {
  constexpr size_t kIdentBytes = 30;
  if (first.end - first.payload < kIdentBytes) return 0;
  const uint8_t* p = &data[first.payload];
  if (p[0] != 1 || std::memcmp(p + 1, "vorbis", 6) != 0) return 0;
  const uint32_t version = static_cast<uint32_t>(ReadLittleEndian(p + 7, 4));
  const uint8_t channels = p[11];
  if (version != 0 || channels == 0) return 0;
  return static_cast<uint32_t>(ReadLittleEndian(p + 12, 4));
}

// The samples the stream holds: the position the page flagged last ends at
// (or the last whole page, when none is flagged), saturated to 32 bits as
// decoders count them; 0 when that page has no position.
uint32_t StreamSamples(const std::vector<uint8_t>& data, Page page) {
  while (!page.last)
    if (auto next = PageAt(data, page.end)) page = *next;
    else break;
  if (page.granule == UINT64_MAX) return 0;
  return page.granule > 0xffffffffu ? 0xfffffffeu : static_cast<uint32_t>(page.granule);
}

}  // namespace

std::optional<double> OggVorbisLength(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::optional<Page> first = PageAt(data, 0);
  if (!first) return std::nullopt;
  const uint32_t rate = SampleRate(data, *first);
  if (rate == 0) return std::nullopt;
  // In single precision, as the decoder divides.
  return static_cast<float>(StreamSamples(data, *first)) / static_cast<float>(rate);
}

}  // namespace engine
