/*
 * Puts a test in control of one DrawAI level. The constructor loads and begins the game and hooks
 * its dialog and prediction callbacks to said_ and predictions_; the pointer methods then call the
 * game's touch handlers directly, bypassing the event system.
 */
#include "tests/games/drawai/level_fixture.h"

#include "games/drawai/RegisterDrawAITypes.h"
#include "play/BaseGame.h"
#include "ui/UIManager.h"

namespace drawai_test {

using level_test::PointerAt;

Level::Level(const std::string& scene)
    : level_(60, [] {
        RegisterViewStackTypes();
        BaseGame::RegisterBaseGameTypes();
        RegisterDrawAITypes();
      }) {
  game_ = &level_.LoadGame<DrawAI::Game>(scene);
  game_->BeginGame(false);
  // Both callbacks capture this, so the Level must stay at its address while the game can call
  // them.
  game_->SetDialogAction([this](const std::string& text) { said_.push_back(text); });
  if (game_->tensorModel)
    game_->tensorModel->OnPredictionReponseEvent.Add([this](const std::string&, bool) { ++predictions_; });
  level_.Frame();
}
void Level::Down(engine::Vec2 p, int pointerId) {
  engine::PointerEventData e = PointerAt(p, pointerId);
  game_->OnTouchDown(&e);
}

void Level::Drag(engine::Vec2 p, int pointerId) {
  engine::PointerEventData e = PointerAt(p, pointerId);
  game_->OnTouchDrag(&e);
}

void Level::Up(engine::Vec2 p, int pointerId) {
  engine::PointerEventData e = PointerAt(p, pointerId);
  game_->OnTouchUp(&e);
}

// Needs at least one point; a single point makes a tap with no drag.
void Level::Stroke(const std::vector<engine::Vec2>& points) {
  Down(points.front());
  for (size_t i = 1; i < points.size(); ++i) Drag(points[i]);
  Up(points.back());
}

int InkPixels(const engine::Texture& canvas) {
  const engine::Color32 white{255, 255, 255, 255};
  int count = 0;
  for (const engine::Color32& p : canvas.Pixels()) count += p != white;
  return count;
}

}  // namespace drawai_test
