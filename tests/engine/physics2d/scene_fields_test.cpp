// The 2D components read from a scene file, a shared material included.
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/physics2d/register_physics2d.h"
#include "engine/platform/data_paths.h"
#include "engine/scene/scene_file.h"
#include "physics2d_fixture.h"

using namespace engine;

namespace {

TEST_F(Physics2DTest, SceneFileBuildsBodiesCollidersAndMaterials) {
  // The scene text names components by strings such as "engine.Rigidbody2D", so the types have to
  // be registered before BuildObjects looks them up.
  RegisterPhysics2DTypes();
  const std::filesystem::path package = std::filesystem::path(DG_BINARY_DIR) / "physics2d_package";
  std::filesystem::create_directories(package / "Physics");
  // "$asset" paths are relative to the package folder, so the material file has to exist and the
  // data path has to point there before the build.
  std::ofstream(package / "Physics/Bouncy.json") << R"({"friction": 0.1, "bounciness": 0.9})";
  const std::filesystem::path previous = PackageDataPath();
  SetPackageDataPath(package);

  const ParsedFile file = ParseSceneText(R"({"objects": [
    {"name": "Ball", "position": [0, 2, 0], "components": [
      {"type": "engine.Rigidbody2D", "bodyType": "Kinematic", "mass": 3, "gravityScale": 0.5,
       "constraints": "FreezeRotation", "simulated": true},
      {"type": "engine.CircleCollider2D", "radius": 0.75, "offset": [0, 1], "isTrigger": true,
       "sharedMaterial": {"$asset": "Physics/Bouncy.json"}}]},
    {"name": "Line", "components": [
      {"type": "engine.EdgeCollider2D", "points": [[-1, 0], [0, 1], [1, 0]]},
      {"type": "engine.BoxCollider2D", "size": [2, 3]}]}]})",
                                         "test.json");
  ASSERT_TRUE(file.error.empty()) << file.error;
  const BuildResult built = BuildObjects(file.root["objects"], file.path, engine_.activeScene(), nullptr);
  // The path is put back as soon as the build is done and ahead of the next ASSERT, which would
  // leave the test on failure.
  SetPackageDataPath(previous);
  ASSERT_TRUE(built.ok()) << built.errors.front();

  // roots follows the order of the "objects" array: index 0 is Ball, index 1 is Line.
  const auto* rb = built.roots[0]->GetComponent<Rigidbody2D>();
  EXPECT_EQ(rb->bodyType, RigidbodyType2D::Kinematic);
  EXPECT_EQ(rb->mass, 3);
  EXPECT_EQ(rb->gravityScale, 0.5f);
  EXPECT_EQ(rb->constraints, RigidbodyConstraints2D::FreezeRotation);
  const auto* circle = built.roots[0]->GetComponent<CircleCollider2D>();
  EXPECT_EQ(circle->radius, 0.75f);
  EXPECT_EQ(circle->offset, Vec2(0, 1));
  EXPECT_TRUE(circle->isTrigger);
  ASSERT_NE(circle->sharedMaterial, nullptr);
  // The initialiser order is friction, then bounciness, matching the 0.1 and 0.9 written to the
  // file.
  EXPECT_EQ(*circle->sharedMaterial, (PhysicsMaterial2D{0.1f, 0.9f}));
  EXPECT_EQ(built.roots[1]->GetComponent<EdgeCollider2D>()->points.size(), 3u);
  // Line carries two colliders on one object, each found by its own type.
  EXPECT_EQ(built.roots[1]->GetComponent<BoxCollider2D>()->size, Vec2(2, 3));
  // The circle sits at its offset, above the ball's origin.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 3.5f}), circle);
}

TEST(PhysicsMaterial2DFile, BadFieldsKeepDefaultsAndAreReported) {
  const std::filesystem::path path = std::filesystem::path(DG_BINARY_DIR) / "physics2d_bad_material.json";
  // friction has the wrong type and bounciness is good, so one file shows both the fallback and a
  // value that is kept.
  std::ofstream(path) << R"({"friction": "sticky", "bounciness": 0.5})";
  std::vector<std::string> errors;
  SetLogSink([&](LogLevel, const std::string& line) { errors.push_back(line); });
  const auto material = LoadPhysicsMaterial2D(path);
  const auto missing = LoadPhysicsMaterial2D("/nonexistent/material.json");
  // The sink refers to the local errors vector, so it is removed before the ASSERTs below can end
  // the test.
  SetLogSink({});
  ASSERT_NE(material, nullptr);
  // 0.4 is the default friction, used in place of "sticky"; 0.5 comes from the file.
  EXPECT_EQ(*material, (PhysicsMaterial2D{0.4f, 0.5f}));
  // A file that cannot be read gives null, unlike a file with a bad field, which still gives a
  // material.
  EXPECT_EQ(missing, nullptr);
  // One error per load, in call order: the first names the field and the file, the second the
  // missing path.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("friction"), std::string::npos);
  EXPECT_NE(errors[0].find(path.string()), std::string::npos);
  EXPECT_NE(errors[1].find("/nonexistent/material.json"), std::string::npos);
}

}  // namespace
