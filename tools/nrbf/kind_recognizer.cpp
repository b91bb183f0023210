// `nrbf build recognizer`: a gesture template file (recognizer.dat,
// numbers.dat). The JSON is either the record as `nrbf dump` prints it,
//   {"Content": "NAME|x,y;x,y;...\n..."}
// or the templates one by one, added in order as the authoring tool adds them:
//   {"templates": [{"name": "O", "points": [[x, y], ...]}, ...]}
// Every template line must read, so a file that would stop a game's load is
// never written.
#include <string>

#include "kinds.h"
#include "recognition/gesture/DollarRecognizer.h"
#include "recognition/gesture/RecognizerData.h"
#include "recognition/gesture/RecognizerDataSchema.h"
#include "recognition/gesture/StrokeJson.h"
#include "recognition/gesture/TemplateText.h"

namespace {

using engine::nrbf::Error;
using Lumetta::RecognizerData;

RecognizerData FromTemplates(const nlohmann::json& source) {
  if (source.size() != 1) throw Error("JSON: \"templates\" must be the only member");
  const nlohmann::json& templates = source["templates"];
  if (!templates.is_array()) throw Error("JSON member templates: expected an array");
  RecognizerData data;
  for (size_t i = 0; i < templates.size(); ++i) {
    const std::string where = "JSON member templates[" + std::to_string(i) + "]";
    const nlohmann::json& entry = templates[i];
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("points")) {
      throw Error(where + ": expected {\"name\": text, \"points\": [[x, y], ...]}");
    }
    const std::string name = entry["name"];
    if (name.find_first_of("|\n") != std::string::npos) throw Error(where + ".name: must not hold '|' or a line feed");
    try {
      const std::vector<glm::vec2> points = Lumetta::PointsFromJson(entry["points"]);
      if (points.empty()) throw std::invalid_argument("no points");
      data.Add(name, points);
    } catch (const std::invalid_argument& e) {
      throw Error(where + ".points: " + e.what());
    }
  }
  return data;
}

std::vector<uint8_t> BuildRecognizerData(const nlohmann::json& source) {
  const RecognizerData data = source.is_object() && source.contains("templates")
                                  ? FromTemplates(source)
                                  : engine::nrbf::FromJson<RecognizerData>(source);
  try {
    Lumetta::DollarRecognizer().InitData(data.Content);
  } catch (const Lumetta::TemplateFormatError& e) {
    throw Error(std::string("JSON member Content: ") + e.what());
  }
  return Lumetta::SerializeRecognizerData(data);
}

const nrbftool::KindRegistration kRecognizer{
    {"recognizer", "RecognizerData: {\"Content\": text} or {\"templates\": [{\"name\", \"points\"}]} (recognizer.dat)",
     BuildRecognizerData}};

}  // namespace
