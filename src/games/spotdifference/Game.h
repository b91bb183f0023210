#pragma once
// SpotDifference: two nearly identical pictures; the player taps their
// differences. Each spot (SpotItem) has a location in each picture; a tap
// near a location of a spot not yet found marks it, rings all its
// locations, plays a reward and advances the HUD counter. The last spot
// wins the level. Wrong taps do nothing; there is no way to lose.
//
// The pictures' pointer clicks are bound in the scene to OnPointerClick.
#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/ui/event_data.h"
#include "games/spotdifference/GameItem.h"
#include "games/spotdifference/SpotItem.h"
#include "play/GeneralHUD.h"

namespace SpotDifferenceGame {

class Game : public BaseGame::Game<Game, GameItem> {
  using Framework = ::BaseGame::Game<Game, GameItem>;

 public:
  // --- scene settings ---
  engine::Ref<engine::Transform> spotParent;
  engine::Ref<engine::LineRenderer> lineRenderer;  // builds the rings
  engine::Color circleColor{1, 0, 0, 1};

  // --- state ---
  std::vector<engine::Ref<SpotItem>> items;  // the active spots under spotParent, in scene order
  engine::Ref<GeneralHUD> hud;
  int targetCount = 0;
  int maxTarget = 4;  // replaced at begin

  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;

  void OnHUDLoaded(UIView* view);
  // A tap where the press hit: the first spot in scene order it hits is found.
  void OnPointerClick(engine::BaseEventData* data);
  void NextTarget();
};

}  // namespace SpotDifferenceGame
