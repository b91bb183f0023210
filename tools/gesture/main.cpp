// gesture: inspect and extend gesture template files.
//
//   gesture recognize FILE.dat   strokes from stdin (JSON lines), one output
//                                line each: matched name (or "-") and score
//   gesture list FILE.dat        every template as "NAME #INDEX"
//   gesture add FILE.dat NAME    appends the strokes from stdin under NAME,
//                                creating the file when it does not exist
//
// A stroke line is {"points": [[x, y], ...]} in world units, y up. Bad lines
// are reported on stderr with their number; recognize answers "-" for them.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/serial/json_limits.h"
#include "recognition/gesture/DollarRecognizer.h"
#include "recognition/gesture/FloatText.h"
#include "recognition/gesture/RecognizerData.h"
#include "recognition/gesture/StrokeJson.h"
#include "recognition/gesture/TemplateText.h"

namespace {

using Lumetta::DollarRecognizer;
using Lumetta::RecognizerData;

// The points of one {"points": [[x, y], ...]} line, or nothing with `error` set.
std::optional<std::vector<glm::vec2>> ParseStrokeLine(const std::string& line, std::string& error) {
  const std::optional<nlohmann::json> stroke = engine::TryParseJson(line, error);
  if (!stroke) {
    error = "not JSON (" + error + ")";
  } else if (!stroke->is_object() || !stroke->contains("points")) {
    error = "no \"points\" member";
  } else {
    try {
      return Lumetta::PointsFromJson((*stroke)["points"]);
    } catch (const std::invalid_argument& e) {
      error = std::string("\"points\": ") + e.what();
    }
  }
  return std::nullopt;
}

// Calls `onStroke(points)` for every good stroke line of stdin and
// `onBadLine()` for every bad one; blank lines are skipped.
template <class OnStroke, class OnBadLine>
void ForEachStdinStroke(OnStroke onStroke, OnBadLine onBadLine) {
  std::string line;
  for (int number = 1; std::getline(std::cin, line); ++number) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string error;
    if (const auto points = ParseStrokeLine(line, error)) {
      onStroke(*points);
    } else {
      std::cerr << "stdin line " << number << ": " << error << "\n";
      onBadLine();
    }
  }
}

// The recognizer filled from `file`; a bad template line is reported and
// the templates before it are kept.
DollarRecognizer LoadRecognizer(const std::string& file) {
  DollarRecognizer recognizer;
  try {
    recognizer.InitData(Lumetta::LoadRecognizerFile(file).Content);
  } catch (const Lumetta::TemplateFormatError& e) {
    std::cerr << file << ": " << e.what() << " (templates after it ignored)\n";
  }
  return recognizer;
}

int Recognize(const std::string& file) {
  const DollarRecognizer recognizer = LoadRecognizer(file);
  ForEachStdinStroke(
      [&](const std::vector<glm::vec2>& points) {
        const DollarRecognizer::Result result = recognizer.Recognize(points);
        std::cout << (result.Match != nullptr ? result.Match->Name : "-") << " " << Lumetta::FormatFloat(result.Score)
                  << "\n";
      },
      [] { std::cout << "- 0\n"; });
  return 0;
}

int List(const std::string& file) {
  const DollarRecognizer recognizer = LoadRecognizer(file);
  for (const DollarRecognizer::Unistroke& stroke : recognizer.Library()) std::cout << stroke.ToString() << "\n";
  return 0;
}

int Add(const std::string& file, const std::string& name) {
  if (name.empty() || name.find_first_of("|\n\r") != std::string::npos) {
    std::cerr << "a template name must not be empty or hold '|' or a line break\n";
    return 2;
  }
  RecognizerData data = std::filesystem::exists(file) ? Lumetta::LoadRecognizerFile(file) : RecognizerData{};
  int added = 0;
  ForEachStdinStroke(
      [&](const std::vector<glm::vec2>& points) {
        if (points.empty()) {
          std::cerr << "skipped a stroke without points\n";
          return;
        }
        data.Add(name, points);
        ++added;
      },
      [] {});
  Lumetta::SaveRecognizerFile(file, data);
  std::cout << "added " << added << " stroke(s) as " << name << " to " << file << "\n";
  return 0;
}

int Usage() {
  std::cerr << "usage: gesture recognize FILE.dat | gesture list FILE.dat | gesture add FILE.dat NAME\n"
               "strokes on stdin, one JSON line each: {\"points\": [[x, y], ...]}\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  try {
    if (command == "recognize" && argc == 3) return Recognize(argv[2]);
    if (command == "list" && argc == 3) return List(argv[2]);
    if (command == "add" && argc == 4) return Add(argv[2], argv[3]);
  } catch (const Lumetta::RecognizerDataError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return Usage();
}
