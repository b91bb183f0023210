/*
 * Tests the template authoring tool inside a live engine: strokes go in as pointer events, and the
 * label, the tool's data and the saved file are checked. SetUp points the package data path at a
 * folder of the test's own, so a test that wants an existing recognizer.dat writes it before
 * calling MakeTool. Draw then plays a stroke as one down, a series of drags and one up.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/platform/data_paths.h"
#include "engine/ui/event_data.h"
#include "recognition/authoring/RegconizerGenerator.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A circle-ish stroke of `n` points, and a straight one.
std::vector<Vec3> Ring(int n) {
  std::vector<Vec3> p;
  // The loop includes n, so the ring closes on its start: Ring(24) gives 25 points, 15 degrees
  // apart, at radius 2.
  for (int i = 0; i <= n; ++i) p.push_back({std::cos(i * 6.2831853f / n) * 2, std::sin(i * 6.2831853f / n) * 2, 0});
  return p;
}

class Authoring : public ::testing::Test {
 protected:
  void SetUp() override {
    package = fs::temp_directory_path() / ("authoring_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(package);
    SetPackageDataPath(package);
  }
  void TearDown() override { fs::remove_all(package); }

  Lumetta::RegconizerGenerator* MakeTool() {
    GameObject* go = GameObject::Create("Tool");
    // Kept inactive until the label is attached, so sampleText is already set when the tool is
    // activated.
    go->SetActive(false);
    auto* tool = go->AddComponent<Lumetta::RegconizerGenerator>();
    GameObject* label = GameObject::Create("Sample");
    tool->sampleText = Ref<Text>(label->AddComponent<Text>());
    // A non-empty text, so that finding the label empty later proves the tool cleared it.
    tool->sampleText->text = "stale";
    go->SetActive(true);
    // Gives up after 10 frames and returns the tool even if it is not ready, which is why tests
    // assert IsReady themselves.
    for (int i = 0; i < 10 && !tool->IsReady(); ++i) engine.Frame();
    return tool;
  }
  static void Draw(Lumetta::RegconizerGenerator& tool, const std::vector<Vec3>& points) {
    PointerEventData e;
    // The first point travels in the press raycast and the others in the current raycast; `points`
    // must not be empty.
    e.pointerPressRaycast.worldPosition = points.front();
    tool.OnPointerDown(&e);
    for (size_t i = 1; i < points.size(); ++i) {
      e.pointerCurrentRaycast.worldPosition = points[i];
      tool.OnDrag(&e);
    }
    tool.OnPointerUp(&e);
  }

  Engine engine;
  fs::path package;
};

TEST_F(Authoring, NewFileStartsEmptyAndSavedTemplatesReadBack) {
  Lumetta::RegconizerGenerator* tool = MakeTool();
  ASSERT_TRUE(tool->IsReady()) << "no file: ready at once";
  EXPECT_EQ(tool->sampleText->text, "") << "the label is cleared on creation";
  Draw(*tool, Ring(24));
  EXPECT_EQ(tool->sampleText->text, "Unrecognize!") << "no templates yet";
  // No stroke is passed: the pattern saved is the one just drawn.
  tool->SavePattern("O");
  EXPECT_TRUE(tool->HasChanged());
  EXPECT_EQ(tool->Data().Content.substr(0, 2), "O|");
  // 31 points against the template's 25, so the match cannot rest on identical input.
  Draw(*tool, Ring(30));
  EXPECT_EQ(tool->sampleText->text, "O -- ");
  tool->SaveData();
  EXPECT_FALSE(tool->HasChanged());
  EXPECT_EQ(Lumetta::LoadRecognizerFile(package / "recognizer.dat").Content, tool->Data().Content);
}

TEST_F(Authoring, ExistingFileIsLoadedIntoTheRecognizer) {
  Lumetta::RecognizerData data;
  std::vector<glm::vec2> line;
  for (int i = 0; i < 20; ++i) line.emplace_back(i * 0.2f, 0.0f);
  data.Add("LINE", line);
  Lumetta::SaveRecognizerFile(package / "recognizer.dat", data);
  Lumetta::RegconizerGenerator* tool = MakeTool();
  ASSERT_TRUE(tool->IsReady());
  EXPECT_EQ(tool->Data().Content, data.Content);
  std::vector<Vec3> stroke;
  // Spans 4.2 with a slight wobble, where the stored line spans 3.8 and is flat. With one template
  // in the file, a match shows that the file reached the recognizer, not that it tells shapes
  // apart.
  for (int i = 0; i < 15; ++i) stroke.push_back({i * 0.3f, 0.01f * (i % 2), 0});
  Draw(*tool, stroke);
  EXPECT_EQ(tool->sampleText->text, "LINE -- ");
}

TEST_F(Authoring, StrayEventsAreIgnored) {
  Lumetta::RegconizerGenerator* tool = MakeTool();
  PointerEventData e;
  e.pointerCurrentRaycast.worldPosition = {1, 1, 0};
  tool->OnDrag(&e);
  tool->OnPointerUp(&e);
  EXPECT_TRUE(tool->Points().empty()) << "drag and up before a down do nothing";
  EXPECT_EQ(tool->sampleText->text, "");
  // A valid event record of the base type, which has no raycast to take a point from.
  BaseEventData other;
  tool->OnPointerDown(&other);
  tool->OnPointerDown(nullptr);
  EXPECT_TRUE(tool->Points().empty()) << "records that are not pointer events are ignored";
}

}  // namespace
