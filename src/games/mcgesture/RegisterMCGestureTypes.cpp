/*
 * Makes the quiz game, its answer options and its result picture known to the type registry under
 * the names that scene files use. Only scene settings are listed, so run-time state such as the
 * stroke, the tickers and the selection flag stays out.
 */
#include "games/mcgesture/RegisterMCGestureTypes.h"

#include "engine/core/type_registry.h"
#include "games/mcgesture/Game.h"

void RegisterMCGestureTypes() {
  using namespace MCGestureGame;
  // The three methods are the handlers that the drawing area's events are bound to by name.
  engine::RegisterComponent<Game>("MCGestureGame.Game")
      .Base<BaseGame::BaseGame>()
      .Field("resultItem", &Game::resultItem)
      .Field("trailObject", &Game::trailObject)
      .Field("items", &Game::items)
      .Field("gestureIcons", &Game::gestureIcons)
      .Field("correctGesture", &Game::correctGesture)
      .Field("unreadMark", &Game::unreadMark)
      .Method("OnPointerDown", &Game::OnPointerDown)
      .Method("OnDrag", &Game::OnDrag)
      .Method("OnPointerUp", &Game::OnPointerUp);
  // Gesture is the sign that the game compares with correctGesture, so it has to be set per
  // option.
  engine::RegisterComponent<OptionItem>("MCGestureGame.OptionItem")
      .Field("ConfirmBox", &OptionItem::ConfirmBox)
      .Field("GestureIcon", &OptionItem::GestureIcon)
      .Field("optionName", &OptionItem::optionName)
      .Field("SelectedColor", &OptionItem::SelectedColor)
      .Field("DefaultColor", &OptionItem::DefaultColor)
      .Field("Gesture", &OptionItem::Gesture);
  engine::RegisterComponent<ResultItem>("MCGestureGame.ResultItem")
      .Field("meshRenderer", &ResultItem::meshRenderer)
      .Field("texture", &ResultItem::texture)
      .Field("startOffset", &ResultItem::startOffset)
      .Field("startScale", &ResultItem::startScale);
}
