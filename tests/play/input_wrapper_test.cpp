// The polled touch queries: what each answers for the touches of a frame,
// and the screen-to-world point on the plane z = 0 of the main camera.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/setup/engine_systems.h"
#include "input/InputWrapper.h"

namespace {

using engine::RawTouchEvent;
using K = RawTouchEvent::Kind;

// The steps share one engine and build on each other: a finger stays down until a later step lifts
// it, so their order matters and none can be run alone.
TEST(InputWrapper, QueriesFollowTheTouchesOfTheFrame) {
  engine::EngineWithSystems engine;
  engine::Input& input = engine::Input::Get();
  struct Step {
    const char* what;
    std::vector<RawTouchEvent> events;
    int count;
    bool onScreen0, onScreen3, down0, down1, up0;
  } steps[] = {
      {"no touch", {}, 0, false, false, false, false, false},
      {"a finger goes down", {{K::Down, 4, {100, 200}}}, 1, true, true, true, false, false},
      {"it stays", {}, 1, true, true, false, false, false},
      {"a second finger", {{K::Down, 7, {300, 400}}}, 2, true, true, false, true, false},
      {"the first lifts", {{K::Up, 4, {100, 200}}}, 2, true, true, false, false, true},
      {"the second lifts", {{K::Up, 7, {300, 400}}}, 1, true, true, false, false, true},
      {"none again", {}, 0, false, false, false, false, false},
  };
  for (const Step& s : steps) {
    // Events are queued before the frame because the queries answer for the touches that the frame
    // has taken in.
    for (const RawTouchEvent& e : s.events) input.QueueTouch(e);
    engine.Frame();
    // A lifted finger still counts in the frame of its release. When finger 4 lifts, the count
    // stays 2 and index 0 reports the release; a frame later finger 7 has moved down to index 0,
    // so its own release shows there with a count of 1.
    EXPECT_EQ(InputWrapper::TouchCount(), s.count) << s.what;
    EXPECT_EQ(InputWrapper::IsTouchOnScreen(0), s.onScreen0) << s.what;
    EXPECT_EQ(InputWrapper::IsTouchOnScreen(3), s.onScreen3) << s.what << ": the index is not consulted";
    EXPECT_EQ(InputWrapper::GetTouchDown(0), s.down0) << s.what;
    EXPECT_EQ(InputWrapper::GetTouchDown(1), s.down1) << s.what;
    if (s.count > 0) {
      EXPECT_EQ(InputWrapper::GetTouchUp(0), s.up0) << s.what;
    } else {
      EXPECT_FALSE(InputWrapper::GetTouchUp(0)) << s.what << ": no touch, no release";
    }
    EXPECT_FALSE(InputWrapper::IsPointerOverObject(0)) << s.what << ": no UI under the fingers";
  }
}

TEST(InputWrapper, PositionsAreScreenPixelsAndWorldPointsLieOnThePlaneOfTheMainCamera) {
  engine::EngineWithSystems engine;
  engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
  // GetWorldTouchPosition takes no camera, so it has to find this one as the main camera, which
  // the tag marks.
  cameraObject->tag = "MainCamera";
  cameraObject->transform().SetPosition({2, 1, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 6.4f;  // 100 pixels per unit on the 1280-pixel-high screen
  // The screen centre is (360, 640), so this touch lies 100 pixels right of it and 100 above. At
  // 100 pixels per unit that is one unit each way from the camera's (2, 1), giving (3, 2).
  engine::Input::Get().QueueTouch({K::Down, 0, {460, 740}});
  engine.Frame();
  EXPECT_EQ(InputWrapper::GetTouchPosition(0), engine::Vec3(460, 740, 0));
  const engine::Vec3 world = InputWrapper::GetWorldTouchPosition(0);
  EXPECT_NEAR(world.x, 2 + 1.0f, 1e-4) << "100 pixels right of the centre";
  EXPECT_NEAR(world.y, 1 + 1.0f, 1e-4);
  EXPECT_NEAR(world.z, 0, 1e-4) << "on the plane z = 0";
}

}  // namespace
