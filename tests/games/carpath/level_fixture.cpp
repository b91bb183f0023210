/*
 * Loads a shipped level, begins its game and feeds touches straight to the game's handlers,
 * bypassing the event system's raycast. Touch calls run no frames themselves; tests step time
 * separately, except that fetching the rendered view advances one frame.
 */
#include "tests/games/carpath/level_fixture.h"

#include "engine/core/layers.h"
#include "games/carpath/RegisterCarPathTypes.h"
#include "games/props/RegisterPropTypes.h"
#include "play/BaseGame.h"
#include "ui/UIManager.h"

namespace carpath_test {

namespace {

// The touch area's top, where the event system's ray from above hits it.
constexpr float TOUCH_Y = 0.64f;

// Ground (x, z) arrives as a 2D vector, so its y becomes world z. Press and current hits get the
// same point, even in a drag.
engine::PointerEventData TouchAt(engine::Vec2 ground) {
  engine::PointerEventData e;
  e.pointerId = 0;
  e.pointerPressRaycast.worldPosition = e.pointerCurrentRaycast.worldPosition = {ground.x, TOUCH_Y, ground.y};
  return e;
}

}  // namespace

Level::Level(const std::string& scene)
    : level_(60, [] {
        RegisterViewStackTypes();
        BaseGame::RegisterBaseGameTypes();
        RegisterPropTypes();
        RegisterCarPathTypes();
      }) {
  engine::Layers::LoadSettings(level_test::PackageDir() + "/ProjectSettings/layers.json");
  game_ = &level_.LoadGame<CarPathGame::Game>(scene);
  game_->BeginGame(false);
  level_.Frame();
}

void Level::Down(engine::Vec2 ground) {
  engine::PointerEventData e = TouchAt(ground);
  game_->OnTouchDown(&e);
}
void Level::Drag(engine::Vec2 ground) {
  engine::PointerEventData e = TouchAt(ground);
  game_->OnTouchDrag(&e);
}
void Level::Up(engine::Vec2 ground) {
  engine::PointerEventData e = TouchAt(ground);
  game_->OnTouchUp(&e);
}

// Needs at least one point. The last point is both dragged to and released at; a single point
// gives only a press and a release.
void Level::Stroke(const std::vector<engine::Vec2>& points) {
  Down(points.front());
  for (size_t i = 1; i < points.size(); ++i) Drag(points[i]);
  Up(points.back());
}

int Level::PaintedPixels() const {
  int count = 0;
  for (const engine::Color32& p : game_->canvasRenderer->Canvas()->Texture()->Pixels()) count += p.a > 0;
  return count;
}

// The frame renders the camera's texture, so the returned reference shows newer content after a
// later call.
const engine::Texture& Level::View() {
  if (!view_) view_ = level_test::AddViewOfMainCamera();
  level_.Frame();
  return *view_->targetTexture;
}

}  // namespace carpath_test
