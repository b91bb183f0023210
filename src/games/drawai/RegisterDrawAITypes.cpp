/*
 * Makes the DrawAI components known to the type registry under the names scene files use, together
 * with the members a scene may set or bind. A single call registers the classifier's types first,
 * then the game, its canvas and its overlay.
 */
#include "games/drawai/RegisterDrawAITypes.h"

#include "engine/core/type_registry.h"
#include "games/drawai/DrawCanvas.h"
#include "games/drawai/Game.h"
#include "games/drawai/HUD.h"

void RegisterDrawAITypes() {
  using namespace DrawAI;
  RegisterSketchTypes();
  // The strings are the scene-side names, separate from the C++ ones: renaming a member here needs
  // its string kept, or scenes that use it no longer match.
  engine::RegisterComponent<Game>("DrawAI.Game")
      .Base<BaseGame::BaseGame>()
      .Field("autoAddItems", &Game::autoAddItems)
      .Field("itemName", &Game::itemName)
      .Field("canvasRenderer", &Game::canvasRenderer)
      .Field("predictTexture", &Game::predictTexture)
      .Field("tensorModel", &Game::tensorModel)
      .Field("predefinedPredictTex", &Game::predefinedPredictTex)
      .Field("predefinedRect", &Game::predefinedRect)
      .Method("OnTouchDown", &Game::OnTouchDown)
      .Method("OnTouchDrag", &Game::OnTouchDrag)
      .Method("OnTouchUp", &Game::OnTouchUp)
      .Method("OnTouchEnter", &Game::OnTouchEnter)
      .Method("OnTouchExit", &Game::OnTouchExit);
  engine::RegisterComponent<DrawCanvas>("DrawAI.DrawCanvas")
      .Base<BaseGame::BaseGameItem>()
      .Field("renderTexture", &DrawCanvas::renderTexture)
      .Field("maxBrushDistance", &DrawCanvas::maxBrushDistance)
      .Field("brushSize", &DrawCanvas::brushSize)
      .Field("mainCameraOrthoSize", &DrawCanvas::mainCameraOrthoSize)
      .Field("brushDiameter", &DrawCanvas::brushDiameter)
      .Field("inkColor", &DrawCanvas::inkColor)
      .Field("clearColor", &DrawCanvas::clearColor)
      .Field("drawCanvasRenderer", &DrawCanvas::drawCanvasRenderer);
  // EraserButtonAction is left out because the game sets it at run time; a scene binds the button
  // to the handler.
  engine::RegisterComponent<HUD>("DrawAI.HUD")
      .Base<UIView>()
      .Field("targetText", &HUD::targetText)
      .Field("guessText", &HUD::guessText)
      .Method("OnEraserButtonPressed", &HUD::OnEraserButtonPressed);
}
