#pragma once
// The record of a gesture template file ("recognizer.dat", "numbers.dat"):
// one text field holding every template (see TemplateText.h). On disk it is
// the MS-NRBF serialization of one object of class "RecognizerData" with one
// string member "Content".
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Lumetta {

struct RecognizerData {
  // All templates, one line each; empty for a new file.
  std::string Content;

  // Appends a template: the name, "|", the raw points as "x,y" joined by
  // ";", then "\n". The name must not hold "|" or a line feed.
  void Add(std::string_view name, std::span<const glm::vec2> points);
};

// The bytes are not a serialized RecognizerData; the message says why.
class RecognizerDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file's bytes: serialization header, library, class record, the
// Content string, message end.
std::vector<uint8_t> SerializeRecognizerData(const RecognizerData& data);

// Reads the first object of `bytes` (later bytes are ignored); a null or
// missing Content reads as empty. Throws RecognizerDataError for a damaged
// stream or an object of another class.
RecognizerData DeserializeRecognizerData(std::span<const uint8_t> bytes);

// Desktop file access for the tools and tests (the game reads through the
// package loader). Both throw RecognizerDataError naming the file.
RecognizerData LoadRecognizerFile(const std::filesystem::path& path);
void SaveRecognizerFile(const std::filesystem::path& path, const RecognizerData& data);

}  // namespace Lumetta
