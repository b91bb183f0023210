// Every catalogue class is the shipped model's answer for at least one
// generated drawing, through the game's own path: the touch points replayed
// on the DrawAI canvas, cropped and scaled to 64 x 64, and classified by the
// packaged model. The fixture (one drawing per class, world units) is written
// by tools/sketchmodel/write_reachability_fixture.py after each training.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "games/drawai/SketchCanvas.h"
#include "recognition/sketch/TensorModel.h"

namespace {

using Strokes = std::vector<std::vector<engine::Vec2>>;

// Class name -> its drawing.
std::map<std::string, Strokes> ReadFixture() {
  std::ifstream in(DG_SOURCE_DIR "/tests/recognition/sketch/fixtures/reachability.jsonl");
  std::map<std::string, Strokes> drawings;
  for (std::string line; std::getline(in, line);) {
    const auto json = nlohmann::json::parse(line);
    Strokes& strokes = drawings[json.at("class").get<std::string>()];
    for (const auto& stroke : json.at("strokes")) {
      auto& points = strokes.emplace_back();
      for (const auto& p : stroke) points.emplace_back(p.at(0).get<float>(), p.at(1).get<float>());
    }
  }
  return drawings;
}

std::string ClassName(std::string_view entry) { return std::string(entry.substr(0, entry.find(','))); }

TEST(Reachability, EveryFixtureDrawingIsNamedItsClass) {
  const auto drawings = ReadFixture();
  ASSERT_FALSE(drawings.empty());
  TensorModel model;
  model.bgColor = DrawAI::SketchCanvas::CLASSIFIER_BACKGROUND;
  model.LoadModel(TensorModel::MODEL_NAME);
  model.InitOutput();
  ASSERT_TRUE(model.HasInterpreter());
  const auto entries = PredefinedCatalog().GetCatalogs();
  std::string failures;
  for (const auto& [name, strokes] : drawings) {
    const engine::Texture image = DrawAI::RenderDrawing(strokes);
    model.PredictClass(&image, name);
    const auto scores = model.Output();
    const std::string answer = ClassName(entries[std::max_element(scores.begin(), scores.end()) - scores.begin()]);
    if (answer != name) failures += " " + name + " (answered " + answer + ")";
  }
  EXPECT_TRUE(failures.empty()) << "drawings not named their class:" << failures;
}

TEST(Reachability, EveryCatalogueClassHasADrawing) {
  const auto drawings = ReadFixture();
  std::string missing;
  int count = 0;
  for (const auto entry : PredefinedCatalog().GetCatalogs()) {
    if (!drawings.contains(ClassName(entry))) {
      missing += (count++ ? ", " : " ") + ClassName(entry);
    }
  }
  EXPECT_EQ(count, 0) << count << " classes have no drawing the model names correctly:" << missing;
}

}  // namespace
