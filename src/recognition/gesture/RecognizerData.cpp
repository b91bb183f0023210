#include "recognition/gesture/RecognizerData.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "engine/serial/error.h"
#include "engine/serial/reader.h"
#include "engine/serial/writer.h"
#include "recognition/gesture/TemplateText.h"

namespace Lumetta {

namespace {

namespace nrbf = engine::nrbf;

constexpr const char* CLASS_NAME = "RecognizerData";
constexpr const char* CONTENT_MEMBER = "Content";
// Readers ignore the library name; it only has to be a well-formed one.
constexpr const char* LIBRARY_NAME = "Lumetta.Recognition, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace

void RecognizerData::Add(std::string_view name, std::span<const glm::vec2> points) {
  AppendTemplateLine(Content, name, points);
}

std::vector<uint8_t> SerializeRecognizerData(const RecognizerData& data) {
  auto record = std::make_shared<nrbf::Record>();
  record->className = CLASS_NAME;
  record->library = LIBRARY_NAME;
  record->members.push_back({CONTENT_MEMBER, nrbf::TypeRef::String(), nrbf::Value(data.Content)});
  return nrbf::Write(nrbf::Value(record));
}

RecognizerData DeserializeRecognizerData(std::span<const uint8_t> bytes) {
  nrbf::Value root;
  try {
    root = nrbf::Read(bytes);
  } catch (const nrbf::Error& e) {
    throw RecognizerDataError(e.what());
  }
  const nrbf::Record* record = root.AsRecord();
  if (record == nullptr || record->className != CLASS_NAME) {
    throw RecognizerDataError("the stream holds " + (record != nullptr ? "a " + record->className : "no record") +
                              ", not a " + CLASS_NAME);
  }
  const nrbf::Member* content = record->Find(CONTENT_MEMBER);
  if (content == nullptr) throw RecognizerDataError(std::string(CLASS_NAME) + " has no member " + CONTENT_MEMBER);
  if (content->value.IsNull()) return {};
  const std::string* text = content->value.As<std::string>();
  if (text == nullptr) throw RecognizerDataError(std::string(CLASS_NAME) + "." + CONTENT_MEMBER + " is not a string");
  return {*text};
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
  const std::vector<uint8_t> bytes = SerializeRecognizerData(data);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw RecognizerDataError(path.string() + ": cannot write the file");
}

}  // namespace Lumetta
