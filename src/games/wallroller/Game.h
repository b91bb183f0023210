#pragma once
// WallRoller: a painter on the four walls of a house. Each wall is a grid
// of tiles, some of them decorations that block the painter. A swipe slides
// the painter left, right, up or down until a decoration or the wall's edge,
// painting every tile it passes; a wall whose paintable tiles are all
// painted makes the house turn a quarter to the next wall. After the fourth
// the house spins while the camera rises, and the level is won. There is no
// way to lose.
//
// The game's own transform is the house: its walls (WallParent, indexed by
// FACE) are below it. The drawing area's pointer events are bound in the
// scene to OnPointerDownOrEnter (down and enter), OnPointerDrag and
// OnPointerUpOrExit (up and exit); only the first finger or the mouse plays.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/ui/event_data.h"
#include "games/wallroller/GameItem.h"
#include "games/wallroller/SlideRule.h"
#include "ui/UIView.h"

namespace WallRollerGame {

class CharacterItem;
class WallItem;

class Game : public BaseGame::Game<Game, GameItem> {
 public:
  using Framework = ::BaseGame::Game<Game, GameItem>;

  enum class FACE { FRONT = 0, RIGHT = 1, BACK = 2, LEFT = 3, COUNT = 4 };
  enum class STATE { PREPARING = 0, ENTER_FACE = 1, SWITCH_FACE = 2, CHECK_GESTURE = 3, RUNNING = 4, RESULT = 5 };
  using GESTURE = WallRollerGame::GESTURE;

  static constexpr float WAIT_TIMER = 1.0f;            // seconds before the first wall
  static constexpr float CAMERA_ZOOM_TIMER = 3.0f;     // seconds of the final camera move
  static constexpr float ROTATE_TIMER = 0.5f;          // seconds of a quarter turn between walls
  static constexpr float ROTATE_END_TIMER = 0.5f;      // seconds of each turn of the final spin
  static constexpr float MAX_GESTURE_DISTANCE = 0.5f;  // world units a finger moves to make a swipe

  // --- scene settings ---
  engine::Ref<CharacterItem> character;
  std::shared_ptr<engine::Material> wallMaterial;  // painted tiles; replaced by a copy in the paint colour
  engine::Color wallColor{0x4C / 255.f, 0xC3 / 255.f, 0x8A / 255.f, 1};
  int Width = 4;
  int Height = 4;
  std::vector<engine::Ref<engine::Transform>> WallParent;  // the four walls, by FACE
  engine::Vec3 cameraOffset{0, 10, -10};                   // the camera's rise at the end

  // --- state ---
  STATE state = STATE::PREPARING;
  std::vector<engine::Ref<WallItem>> items;  // tiles of the current wall, in child order
  int tilesCount = 0;                        // painted tiles of the current wall
  int maxTiles = 0;                          // paintable tiles of the current wall
  int currentFaceID = -1;
  float ticker = 0;
  int characterPostionIndex = -1;
  float cameraTicker = 0;
  engine::Vec3 startCamPosition{0}, nextCamPosition{0};
  engine::Quat startCamRotation{1, 0, 0, 0}, nextCamRotation{1, 0, 0, 0};
  engine::Quat startQuaternion{1, 0, 0, 0}, nextQuaternion{1, 0, 0, 0};  // the house's turn
  int rotateAroundCount = 0;
  GESTURE currentMovement = GESTURE::DOWN;
  int lastCharacterIndex = 0;    // tile where the current slide started
  int overItemCount = 0;         // tiles passed in the current slide
  engine::Vec3 lastPosition{0};  // the swipe's start point
  bool isTouchDown = false;
  engine::Ref<UIView> hud;

  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void OnPointerDownOrEnter(engine::BaseEventData* data);
  void OnPointerDrag(engine::BaseEventData* data);
  void OnPointerUpOrExit(engine::BaseEventData* data);

  // Slides the painter for a swipe; nothing when the next tile blocks.
  void UpdateGesture(GESTURE gesture);
  // The painter crossed one more whole unit: paint the tile it passed.
  void OnActiveTiles();
  void SetState(STATE newState);

 private:
  void PushHud(bool isRefresh);
  void EnterFace();
  void SwitchFace();
  void EnterResult();
  void UpdateSwitchFace(float dt);
  void UpdateRunning();
  void UpdateResult(float dt);
  // Paints tile `index` of the current wall if it is a WALL not yet painted.
  void PaintTile(int index);
  void SpawnCharacterOn(int index);
  std::vector<bool> PaintableTiles() const;
};

}  // namespace WallRollerGame
