#pragma once
// CleanErase: the player rubs a dirty object clean. Every drag event of a
// rub adds SPEED x its distance from the point where the rub started (the
// press, or the re-entry into the touch area) to the progress, shown by
// the HUD's bar. At full progress the dirty object is hidden, a burst
// plays, the clean object shows, and the level is won WAIT_TIMER seconds
// later. There is no way to lose.
//
// Beyond the swap at the end, the dirt layer (when the scene has one) is
// wiped where the finger passes, so the cleaning shows as it happens.
//
// The rug's touch area binds PointerDown, PointerEnter, Drag, PointerUp and
// PointerExit to the handlers below.
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/event_data.h"
#include "games/cleanerase/DirtLayer.h"
#include "games/cleanerase/GameItem.h"
#include "games/cleanerase/HUD.h"

namespace CleanEraseGame {

class Game : public BaseGame::Game<Game, GameItem> {
  using Framework = ::BaseGame::Game<Game, GameItem>;

 public:
  enum class STATE : int32_t { PREPARING = 0, RUGGING = 1, FINISHED = 2 };

  static constexpr float SPEED = 0.005f;     // progress per world unit of rub distance
  static constexpr float WAIT_TIMER = 2.0f;  // seconds from completion to the win

  // --- scene settings ---
  engine::Ref<engine::ParticleSystem> pSystem;  // played at completion
  engine::Ref<engine::GameObject> ruggedObj;    // the dirty object
  engine::Ref<engine::GameObject> resultObj;    // the clean object
  engine::Ref<DirtLayer> dirtLayer;             // may be empty

  // --- state ---
  engine::Ref<HUD> hud;
  STATE state = STATE::PREPARING;
  engine::Vec3 lastPosition{0};  // where the current rub started
  bool canDrag = false;
  float progression = 0;  // 1 = clean
  float ticker = WAIT_TIMER;

  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void OnHUDLoaded(UIView* view);
  void OnHUDUnloaded();

  void OnPointerDown(engine::BaseEventData* data);
  void OnPointerEnter(engine::BaseEventData* data);
  void OnDrag(engine::BaseEventData* data);
  void OnPointerExitOrUp(engine::BaseEventData* data);

  void UpdateProgress();
  void SetState(STATE newState);

 private:
  // The pointer event, only while rubbing counts.
  engine::PointerEventData* Rubbing(engine::BaseEventData* data) const;
};

}  // namespace CleanEraseGame
