/*
 * Connects the dance game and its icons to the names that scene files use. As the strings are
 * looked up from scene data, renaming one breaks the scenes that mention it.
 */
#include "games/gesturedance/RegisterGestureDanceTypes.h"

#include "engine/core/type_registry.h"
#include "games/gesturedance/Game.h"
#include "games/gesturedance/GestureItem.h"

void RegisterGestureDanceTypes() {
  using namespace GestureDanceGame;
  // The pools, the ticker and the current row are not listed, since they are built or advanced
  // during play.
  engine::RegisterComponent<Game>("GestureDanceGame.Game")
      .Base<BaseGame::BaseGame>()
      .Field("autoAddItems", &Game::autoAddItems)
      .Field("MaxRounds", &Game::MaxRounds)
      .Field("MaxItemsOnOneRound", &Game::MaxItemsOnOneRound)
      .Field("randomSeed", &Game::randomSeed)
      .Field("wizard", &Game::wizard)
      .Field("duck", &Game::duck)
      .Field("trailObject", &Game::trailObject)
      .Field("FXTemplate", &Game::FXTemplate)
      .Field("GestureTemplate", &Game::GestureTemplate)
      .Field("gestureParent", &Game::gestureParent)
      .Field("gestureIcons", &Game::gestureIcons)
      .Method("OnPointerDown", &Game::OnPointerDown)
      .Method("OnDrag", &Game::OnDrag)
      .Method("OnPointerUp", &Game::OnPointerUp);
  // The gesture given here is only a starting value: GenerateGestures sets it anew for each icon
  // it shows.
  engine::RegisterComponent<GestureItem>("GestureDanceGame.GestureItem")
      .Field("gestureIcon", &GestureItem::gestureIcon)
      .Field("gesture", &GestureItem::gesture);
}
