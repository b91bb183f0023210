#pragma once
// An answer's snap point, or the question point (the rope's draggable
// end). `startPoint` is the point itself; `animPoint` a hint shown there.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "games/mcrope/GameItem.h"

namespace MCRopeGame {

class AnswerItem : public GameItem {
 public:
  static constexpr float MAX_DISTANCE = 1.5f;  // grab and snap distance, world units

  engine::Ref<engine::Transform> startPoint;  // this object when not set
  engine::Color lineColor;                    // the rope's colour (question point)
  bool isCorrect = false;
  engine::Ref<engine::GameObject> animPoint;  // may be absent
  engine::Vec3 defaultPoint{0};               // startPoint's position at creation

  void Awake() override;
  bool IsHitItem(const engine::Vec3& touchPos) const;
  // Shows or hides the spot and its hint, each only when it differs.
  void SetActiveSpot(bool isActive);
  void MoveTo(const engine::Vec3& position);
  void DisableAnimPoint();
  // Back to the default point with the hint shown.
  void Reset();
  engine::Vec3 position() const;

 private:
  engine::Transform& Point() const;
};

}  // namespace MCRopeGame
