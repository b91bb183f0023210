/*
 * Moves gesture templates between memory, serialized bytes and disk. Loading a file runs its bytes
 * through the same deserializer that callers with bytes in hand use, and each layer adds what it
 * knows to the error message.
 */
#include "recognition/gesture/RecognizerData.h"

#include <fstream>
#include <iterator>

#include "recognition/gesture/RecognizerDataSchema.h"
#include "recognition/gesture/TemplateText.h"

namespace Lumetta {

void RecognizerData::Add(std::string_view name, std::span<const glm::vec2> points) {
  AppendTemplateLine(Content, name, points);
}

std::vector<uint8_t> SerializeRecognizerData(const RecognizerData& data) { return engine::nrbf::Serialize(data); }

RecognizerData DeserializeRecognizerData(std::span<const uint8_t> bytes) {
  try {
    return engine::nrbf::Deserialize<RecognizerData>(bytes);
  } catch (const engine::nrbf::Error& e) {
    // Translated so that callers need to catch only one type for a damaged stream.
    throw RecognizerDataError(e.what());
  }
}

RecognizerData LoadRecognizerFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RecognizerDataError(path.string() + ": cannot open the file");
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    return DeserializeRecognizerData(bytes);
  } catch (const RecognizerDataError& e) {
    throw RecognizerDataError(path.string() + ": " + e.what());
  }
}

void SaveRecognizerFile(const std::filesystem::path& path, const RecognizerData& data) {
  // Serialized before the file is opened: trunc empties an existing file, so an exception here
  // leaves the old contents in place.
  const std::vector<uint8_t> bytes = SerializeRecognizerData(data);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so the check after it covers a failed open, write or
  // flush.
  out.close();
  if (!out) throw RecognizerDataError(path.string() + ": cannot write the file");
}

}  // namespace Lumetta
