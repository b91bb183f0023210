// The sketch program end to end: model info, and classification of JSON
// drawings read from stdin through the game's canvas and classifier.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string SKETCH = DG_BINARY_DIR "/bin/sketch";

// Runs `command`, returns its standard output.
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
  pclose(pipe);
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(SketchTool, InfoPrintsShapesAndParameters) {
  const std::string out = Output(SKETCH + " info");
  EXPECT_NE(out.find("float32 [1, 64, 64, 1]"), std::string::npos) << out;
  EXPECT_NE(out.find("float32 [1, 340]"), std::string::npos) << out;
  EXPECT_NE(out.find("parameters: "), std::string::npos) << out;
}

TEST(SketchTool, ClassifiesEachLineAndReportsBadOnes) {
  const std::string input = DG_BINARY_DIR "/sketch_tool_input.jsonl";
  {
    std::ofstream f(input);
    // A square in arbitrary units, y up; a triangle; then two broken lines.
    f << R"({"strokes": [[[0, 0], [3, 0], [3, 3], [0, 3], [0, 0]]], "target": "square"})"
      << "\n";
    f << R"({"strokes": [[[0, 0], [100, 0], [50, 90], [0, 0]]]})"
      << "\n";
    f << "not json\n";
    f << R"({"strokes": []})"
      << "\n";
  }
  const auto lines = Lines(Output(SKETCH + " classify < " + input + " 2>/dev/null"));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, lines[0].find('\t')), "square");
  EXPECT_EQ(lines[0].substr(lines[0].rfind('\t') + 1), "correct");
  EXPECT_EQ(lines[1].substr(0, lines[1].find('\t')), "triangle");
  EXPECT_EQ(lines[2], "error");
  EXPECT_EQ(lines[3], "error");
}

TEST(SketchTool, RefusesAModelFileItCannotRun) {
  const std::string out =
      Output(SKETCH + " info --model " DG_SOURCE_DIR "/tests/engine/nn/fixtures/fuzz/oom-pool-window-1 2>&1");
  EXPECT_NE(out.find("exceeds the input"), std::string::npos) << out;
}

// A circle of `points` points, as a JSON drawing line.
std::string CircleLine(int points) {
  std::string line = R"({"strokes": [[)";
  for (int i = 0; i <= points; ++i) {
    const double a = 6.283185307179586 * i / points;
    line += (i ? "," : "") + std::string("[") + std::to_string(50 * std::cos(a)) + "," +
            std::to_string(50 * std::sin(a)) + "]";
  }
  return line + "]]}";
}

// Coordinates no float holds are refused, not turned into a crash; a drawing
// of very many points is resampled to what the canvas can show, so it is
// classified as the same drawing with few points.
TEST(SketchTool, RefusesHugeCoordinatesAndResamplesLongDrawings) {
  const std::string input = DG_BINARY_DIR "/sketch_tool_hostile.jsonl";
  {
    std::ofstream f(input);
    f << R"({"strokes": [[[0, 0], [1e39, 1]]]})"
      << "\n";
    f << R"({"strokes": [[[0, 0], [1e308, 1e308]]]})"
      << "\n";
    f << R"({"strokes": [[[-1e31, 0], [0, 1]]]})"
      << "\n";
    f << CircleLine(64) << "\n";
    f << CircleLine(100000) << "\n";
    f << R"({"strokes": [[[3, 3], [3, 3], [3, 3], [3, 3]]]})"
      << "\n";
  }
  const auto lines = Lines(Output(SKETCH + " classify < " + input + " 2>/dev/null"));
  ASSERT_EQ(lines.size(), 6u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i], "error") << i;
  const std::string fewPoints = lines[3].substr(0, lines[3].find('\t'));
  EXPECT_EQ(lines[4].substr(0, lines[4].find('\t')), fewPoints) << lines[4];
  EXPECT_NE(lines[5], "error") << "a single repeated point is a dot";
}

}  // namespace
