/*
 * Drives a Stencil game from test code: construction loads the scene and begins the game, then
 * calls feed it synthetic pointer events and step frames. Down, Drag, Up, Enter and Exit call the
 * handlers directly and advance no time, whereas PressAndWait, DragAlong and PaintWholePicture run
 * a frame after each drag. DragAlong sends no press itself, so Down or PressAndWait comes first.
 */
#include "tests/games/stencil/level_fixture.h"

#include "engine/core/layers.h"
#include "games/stencil/RegisterStencilTypes.h"
#include "play/BaseGame.h"
#include "ui/UIManager.h"

namespace stencil_test {

using level_test::PointerAt;

Level::Level(const std::string& scene)
    : level_(60, [] {
        RegisterViewStackTypes();
        BaseGame::RegisterBaseGameTypes();
        RegisterStencilTypes();
      }) {
  engine::Layers::LoadSettings(level_test::PackageDir() + "/ProjectSettings/layers.json");
  game_ = &level_.LoadGame<StencilGame::Game>(scene);
  game_->BeginGame(false);
  level_.Frame();
}

bool Level::RunUntilState(State state) {
  return RunUntil([&] { return game_->state == state; }, 10);
}

void Level::Down(engine::Vec2 p) {
  engine::PointerEventData e = PointerAt(p);
  game_->OnPointerDown(&e);
}
void Level::Drag(engine::Vec2 p) {
  engine::PointerEventData e = PointerAt(p);
  game_->OnDrag(&e);
}
void Level::Up(engine::Vec2 p) {
  engine::PointerEventData e = PointerAt(p);
  game_->OnPointerUp(&e);
}
void Level::Enter(engine::Vec2 p) {
  engine::PointerEventData e = PointerAt(p);
  game_->OnPointerEnter(&e);
}
void Level::Exit(engine::Vec2 p) {
  engine::PointerEventData e = PointerAt(p);
  game_->OnPointerExit(&e);
}

void Level::PressAndWait(engine::Vec2 p) {
  Down(p);
  // Fifteen frames at 60 per second last 0.25 s, a margin over the 0.15 s animation.
  for (int i = 0; i < 15; ++i) {
    Drag(p);
    Frame();
  }
}

void Level::DragAlong(const std::vector<engine::Vec2>& points) {
  for (const engine::Vec2& p : points) {
    Drag(p);
    Frame();
  }
}

void Level::PaintWholePicture() {
  // The picture is 7 x 7 world units around (0, 0.5); rows 0.25 apart.
  bool leftToRight = true;
  for (float y = -3.1f; y <= 4.1f; y += 0.25f, leftToRight = !leftToRight) {
    for (float x = -3.3f; x <= 3.3f; x += 0.6f) {
      if (game_->state != State::DRAW) return;
      // Every second row mirrors x, so a row ending near 3.3 is followed by one starting at 3.3
      // and the stroke stays continuous.
      Drag({leftToRight ? x : -x, y});
      Frame();
    }
  }
}

int Level::CanvasPixels() const {
  const engine::RenderTexture* t = game_->drawCanvas->Canvas()->Texture();
  int count = 0;
  for (const engine::Color32& p : t->Pixels()) count += p.a > 0;
  return count;
}

const engine::Texture& Level::View() {
  if (!view_) view_ = level_test::AddViewOfMainCamera();
  // This also advances the game by a frame, so two calls in a row can show different moments.
  level_.Frame();  // renders the view camera with the rest
  return *view_->targetTexture;
}

}  // namespace stencil_test
