#pragma once
// StringWrap: judge a length. A press starts a line straight up from the
// outline's first corner; it grows by lineGenerateSpeed every frame the
// finger stays down. On release the string wraps itself round the outline:
// its free part swings about its anchor at ROTATE_SPEED onto the next
// edge, and when it is longer than that edge it is laid along it and the
// rest carries on from the edge's end corner, until the string runs out
// or the outline is closed. Won when the grown length is between
// WinPercentage and all of the perimeter (after the animator's "show"
// clip, whose end event reaches SetWin through a CorrectEventCatcher in
// the scene); lost at once otherwise.
//
// Frame rate: the growth is per frame, as a hold is judged by how many
// frames it lasts; at 30 frames per second the same hold grows half as
// long. The swing is per second.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/render/line_renderer.h"
#include "games/stringwrap/GameItem.h"

namespace StringWrapGame {

class ItemPoints;

class Game : public BaseGame::Game<Game, GameItem> {
 public:
  using Base = ::BaseGame::Game<Game, GameItem>;
  enum class STATE : int32_t { IDLE = 0, GENERATE_LINE = 1, ROTATE_LINE = 2, FILL_POINT = 3, RESULT = 4 };

  static constexpr float ROTATE_SPEED = 200;  // degrees per second
  // Lengths are sums of per-frame steps, so "exactly the perimeter" comes
  // out a few float steps off; shares within this of a bound count as on it.
  static constexpr float SHARE_TOLERANCE = 1e-5f;

  // --- scene settings ---
  engine::Ref<engine::LineRenderer> lineRenderer;         // the player's string, world space
  engine::Ref<engine::LineRenderer> previewLineRenderer;  // the dashed outline
  engine::Ref<engine::Animator> animator;                 // "show" on success
  engine::Ref<ItemPoints> itemPoints;
  float lineGenerateSpeed = 0.1f;  // world units per frame
  float WinPercentage = 0.8f;

  // --- state ---
  STATE state = STATE::IDLE;
  std::vector<engine::Vec3> positions;  // the string from its anchor; the last point is the free end
  float percentage = 0;                 // grown length over the perimeter
  float diffAngle = 0;                  // degrees to swing for this edge
  bool isClockWise = false;
  float angle = 0;  // degrees swung so far
  int lastIndex = 0;
  bool isWin = false;

  void Awake() override;
  // Also pushes the general HUD (no counter: it only shows the result icon).
  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;
  // Enters `newState` when it differs (entering may move on at once).
  void SetState(STATE newState);

 private:
  void ScrollDashes();
  void GenerateLine();
  void RotateLine(float dt);
  void BeginSwing();
  void FillPoint();
  void ShowResult();
  void ShowString();
};

}  // namespace StringWrapGame
