// Layer names and the collision matrix from the project settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/layers.h"
#include "engine/core/log.h"

using namespace engine;

namespace {

class LayersTest : public ::testing::Test {
 protected:
  // Layer names, the matrix and the log sink outlive a single test. The sink must also go because
  // its lambda holds this fixture's address.
  ~LayersTest() override {
    Layers::ResetToDefaults();
    SetLogSink({});
  }
  bool Load(const std::string& text) {
    const auto path = std::filesystem::path(DG_BINARY_DIR) / "layers_test.json";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // LoadSettings opens the file.
    std::ofstream(path) << text;
    SetLogSink([this](LogLevel, const std::string& line) { errors.push_back(line); });
    return Layers::LoadSettings(path);
  }
  std::vector<std::string> errors;
};

TEST_F(LayersTest, ProjectFileNamesTheGameLayers) {
  ASSERT_TRUE(Layers::LoadSettings(DG_SOURCE_DIR "/content/ProjectSettings/layers.json"));
  for (const char* name :
       {"Default", "Ignore Raycast", "UI", "Collider", "EndPoint", "DeadZone", "Character", "canvasBrush"})
    EXPECT_GE(LayerMask::NameToLayer(name), 0) << name;
  const int collider = LayerMask::NameToLayer("Collider");
  EXPECT_EQ(LayerMask::LayerToName(collider), "Collider");
  // Each layer is one bit, and the mask for several names is the OR of their bits.
  EXPECT_EQ(LayerMask::GetMask("Collider", "EndPoint"), (1u << collider) | (1u << LayerMask::NameToLayer("EndPoint")));
}

TEST_F(LayersTest, DefaultsAreTheBuiltInLayersAllColliding) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Collider"), -1);
  // Layer 3 has no name and 40 is outside the 32 layers; both give an empty string instead of
  // failing.
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  EXPECT_EQ(Layers::CollisionMask(7), LayerMask::kEverything);
  SetLogSink([this](LogLevel, const std::string& line) { errors.push_back(line); });
  EXPECT_EQ(LayerMask::GetMask("Nowhere"), 0u);
  // An unknown name adds no bit, so only UI's bit 5 is left. This is the second request for
  // "Nowhere", yet the log below holds a single error.
  EXPECT_EQ(LayerMask::GetMask("Nowhere", "UI"), 1u << 5);
  EXPECT_EQ(errors.size(), 1u) << "an unknown name is reported once";
}

TEST_F(LayersTest, MatrixIsSymmetricAndVersioned) {
  // The version is only compared for being different, so the test does not depend on how far it
  // advances.
  const uint64_t before = Layers::Version();
  Layers::IgnoreLayerCollision(3, 9);
  EXPECT_FALSE(Layers::Collide(3, 9));
  EXPECT_FALSE(Layers::Collide(9, 3));
  EXPECT_TRUE(Layers::Collide(3, 3));
  // Ignoring 3 against 9 clears bit 3 in layer 9's mask and leaves its other 31 bits set.
  EXPECT_EQ(Layers::CollisionMask(9), ~(1u << 3));
  EXPECT_NE(Layers::Version(), before);
  // Passing false turns the pair back on, here with the layers swapped to show that the order does
  // not matter.
  Layers::IgnoreLayerCollision(9, 3, false);
  EXPECT_TRUE(Layers::Collide(3, 9));
  // Layers outside 0 to 31 collide with nothing.
  EXPECT_FALSE(Layers::Collide(3, 32));
  EXPECT_FALSE(Layers::Collide(-1, 0));
}

TEST_F(LayersTest, BadEntriesAreReportedWithFileAndEntryAndSkipped) {
  // Five entries are bad: 40 is out of range, "x" is no number, UI already has layer 5, "Nope" is
  // unknown, and the last "Walls" is not a pair.
  const bool ok = Load(R"({"layers": {"Walls": 8, "Bad": 40, "Also": "x", "UI": 9},
                           "ignoreCollisions": [["Walls", "Walls"], ["Walls", "Nope"], "Walls"]})");
  EXPECT_FALSE(ok);
  EXPECT_EQ(LayerMask::NameToLayer("Walls"), 8);
  EXPECT_FALSE(Layers::Collide(8, 8)) << "the good pair still applies";
  EXPECT_EQ(LayerMask::NameToLayer("Bad"), -1);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5) << "a name cannot move to a second layer";
  ASSERT_EQ(errors.size(), 5u);
  for (const std::string& e : errors) EXPECT_NE(e.find("layers_test.json"), std::string::npos) << e;
  // "Also" is reported first although "Bad" precedes it in the text, so errors do not follow the
  // file's order of layers. Index 3 is the first error after the three from the layers block.
  EXPECT_NE(errors[0].find("layers.Also"), std::string::npos) << errors[0];
  EXPECT_NE(errors[3].find("ignoreCollisions[1]"), std::string::npos) << errors[3];
}

TEST_F(LayersTest, UnreadableFileKeepsTheDefaults) {
  EXPECT_FALSE(Load("not json"));
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_FALSE(Layers::LoadSettings("/nonexistent/layers.json"));
  // One error comes from each load; the sink that Load() installed is still in place for the
  // second call.
  EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
