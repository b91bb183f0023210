/*
 * Describes the game, ball and basket components to the type registry. Only scene settings and
 * scene-bound handlers are listed; running state such as the stroke or the saved gravity is left
 * out. The strings are keys and must match the scene data exactly, including the spelling
 * "movigObject".
 */
#include "games/basketdraw/RegisterBasketDrawTypes.h"

#include "engine/core/type_registry.h"
#include "games/basketdraw/BallItem.h"
#include "games/basketdraw/BasketItem.h"
#include "games/basketdraw/Game.h"

void RegisterBasketDrawTypes() {
  using namespace BasketDrawGame;
  // The pointer handlers are registered because scenes bind them by name. OnBallHitDestination
  // needs no entry, as BallItem calls it directly.
  engine::RegisterComponent<Game>("BasketDrawGame.Game")
      .Base<BaseGame::BaseGame>()
      .Field("autoAddItems", &Game::autoAddItems)
      .Field("lineRenderer", &Game::lineRenderer)
      .Field("brushColor", &Game::brushColor)
      .Field("predefinedMeshObj", &Game::predefinedMeshObj)
      .Field("pointerPSystem", &Game::pointerPSystem)
      .Field("bouncingMaterial", &Game::bouncingMaterial)
      .Field("explodeFX", &Game::explodeFX)
      .Field("ball", &Game::ball)
      .Field("StartForce", &Game::StartForce)
      .Field("Gravity", &Game::Gravity)
      .Method("OnPointerDown", &Game::OnPointerDown)
      .Method("OnPointerEnter", &Game::OnPointerEnter)
      .Method("OnPointerExit", &Game::OnPointerExit)
      .Method("OnPointerDrag", &Game::OnPointerDrag)
      .Method("OnPointerUp", &Game::OnPointerUp)
      .Method("OnBrushHitColliderObject", &Game::OnBrushHitColliderObject);
  // No fields: the ball finds its body and collider itself in Awake.
  engine::RegisterComponent<BallItem>("BasketDrawGame.BallItem");
  engine::RegisterComponent<BasketItem>("BasketDrawGame.BasketItem")
      .Field("movingComponent", &BasketItem::movingComponent)
      .Field("movigObject", &BasketItem::movigObject);
}
