/*
 * Sets up a nail level and plays it in two ways. StartTrimming sends a real touch through the
 * input queue to get the game into its cutting state; Stroke and Release then call the game's
 * handlers with points given in the touch zone's local space.
 */
#include "tests/games/manicure/nail_fixture.h"

#include "engine/core/layers.h"
#include "engine/input/input.h"
#include "engine/physics3d/register_physics3d.h"
#include "games/manicure/RegisterManicureTypes.h"

namespace manicure_test {

Nails::Nails(const std::string& scene, const std::function<void(ManicureGame::Game&)>& beforeBegin)
    : level_(60, [] {
        engine::RegisterPhysics3DTypes();
        RegisterManicureTypes();
      }) {
  engine::Layers::LoadSettings(level_test::PackageDir() + "/ProjectSettings/layers.json");
  game_ = &level_.LoadGame<ManicureGame::Game>(scene);
  if (beforeBegin) beforeBegin(*game_);
  game_->BeginGame(false);
  level_.Frame();
}

bool Nails::StartTrimming() {
  engine::Input::Get().QueueTouch({engine::RawTouchEvent::Kind::Down, 0, {360, 640}});
  level_.Frame();
  // The frame in between lets the game see the press before the release arrives.
  engine::Input::Get().QueueTouch({engine::RawTouchEvent::Kind::Up, 0, {360, 640}});
  return RunUntil(State::CUTTING_NAILS);
}

engine::PointerEventData Nails::At(engine::Vec2 local) const {
  engine::PointerEventData e;
  // Without a touch zone the event falls back to the world origin.
  const engine::Vec3 world =
      game_->touchZone ? game_->touchZone->TransformPoint({local.x, local.y, 0}) : engine::Vec3(0);
  e.pointerPressRaycast.worldPosition = e.pointerCurrentRaycast.worldPosition = world;
  return e;
}

void Nails::Stroke(const std::vector<engine::Vec2>& path, bool hold) {
  // The press lands on the current draw position, so the path moves the tool from where it already
  // is.
  const engine::Vec2 from(game_->drawPosition.x, game_->drawPosition.y);
  engine::PointerEventData press = At(from);
  game_->OnPointerDown(&press);
  for (engine::Vec2 p : path) {
    engine::PointerEventData drag = At(p);
    // Each drag keeps the original press point; only the current point moves.
    drag.pointerPressRaycast = press.pointerPressRaycast;
    game_->OnPointerDrag(&drag);
    level_.Frame();  // the cutter's contacts come with the physics step
  }
  if (!hold) Release(path.empty() ? from : path.back());
}

void Nails::Release(engine::Vec2 at) {
  engine::PointerEventData up = At(at);
  game_->OnPointerUp(&up);
}

std::vector<engine::Vec2> Nails::EdgeSweep(float x0, float x1) const {
  std::vector<engine::Vec2> out;
  // Fifteen points, both ends included: from -0.7 to 0.7 they lie 0.1 apart.
  for (int k = 0; k <= 14; ++k) out.push_back({x0 + (x1 - x0) * k / 14.0f, 0.3f});
  return out;
}

}  // namespace manicure_test
