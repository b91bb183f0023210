/*
 * Builds a four-walled house from rows of text and plays the game on it in virtual time. The
 * constructor wires camera, walls, tiles and painter together before it begins the game; tests
 * then send swipes, step frames until a wanted state, and read the painted tiles back as indices.
 */
#include "tests/games/wallroller/wall_fixture.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/event_data.h"

namespace wallroller_test {

using namespace WallRollerGame;

// Needs at least one wall with a non-empty first row; the last wall given is repeated up to four,
// and all must match the first in size.
House::House(std::vector<std::vector<std::string>> walls)
    : engine_(engine::EngineSettings{.virtualTime = true, .fps = 60}) {
  while (walls.size() < 4) walls.push_back(walls.back());
  const int height = static_cast<int>(walls[0].size()), width = static_cast<int>(walls[0][0].size());

  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>();
  cam->transform().SetPosition({0, 2, -12});
  camera_ = &cam->transform();

  engine::GameObject* house = engine::GameObject::Create("House");
  game_ = house->AddComponent<Game>();
  game_->Width = width;
  game_->Height = height;
  for (int face = 0; face < 4; ++face) {
    engine::GameObject* wall = engine::GameObject::Create("Wall" + std::to_string(face));
    wall->transform().SetParent(&house->transform(), false);
    wall->transform().SetLocalEulerAngles({0, -90.0f * face, 0});
    // Pushes each wall out along its own turned axis to close the box: at width 4, wall 0 sits at
    // z = -2 and wall 1 at x = 2.
    wall->transform().SetLocalPosition(wall->transform().localRotation() * engine::Vec3(0, 0, -width / 2.0f));
    for (int c = 0; c < width; ++c)
      for (int r = 0; r < height; ++r) {
        // Text rows run top down but r counts from the bottom, so with height 3, r = 0 reads row
        // 2.
        const char ch = walls[face][height - 1 - r][c];
        engine::GameObject* tile = engine::GameObject::Create("Tile");
        tile->transform().SetParent(&wall->transform(), false);
        tile->transform().SetLocalPosition({c - (width - 1) / 2.0f, r + 0.5f, 0});
        auto* item = tile->AddComponent<WallItem>();
        item->IsStartPoint = ch == 'S';
        if (ch != '.' && ch != 'S') item->_wallType = WALL_TYPE::DECO_WINDOW;
      }
    game_->WallParent.emplace_back(&wall->transform());
  }
  engine::GameObject* painter = engine::GameObject::Create("Painter");
  painter_ = painter->AddComponent<CharacterItem>();
  painter->SetActive(false);
  game_->character = engine::Ref<CharacterItem>(painter_);
  game_->BeginGame(false);
}

bool House::RunUntil(State state, double seconds) {
  // The state is tested before the deadline, so a state already reached returns true without
  // running a frame.
  const double end = now() + seconds;
  while (game_->state != state) {
    if (now() >= end) return false;
    engine_.Frame();
  }
  return true;
}

std::set<int> House::Painted() const {
  std::set<int> out;
  for (size_t i = 0; i < game_->items.size(); ++i)
    if (game_->items[i]->IsActive()) out.insert(static_cast<int>(i));
  return out;
}

void House::Swipe(engine::Vec3 from, engine::Vec3 to, int pointerId) {
  engine::PointerEventData e;
  e.pointerId = pointerId;
  e.pointerPressRaycast.worldPosition = e.pointerCurrentRaycast.worldPosition = from;
  game_->OnPointerDownOrEnter(&e);
  // Only the current point moves; the press point stays at the start, so the drag spans from one
  // to the other. No frame runs here, so a slide it starts is still under way on return.
  e.pointerCurrentRaycast.worldPosition = to;
  game_->OnPointerDrag(&e);
  game_->OnPointerUpOrExit(&e);
}

}  // namespace wallroller_test
