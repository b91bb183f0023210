/*
 * Binds the names used in scene files to the C++ members of the Stencil types. The strings are the
 * contract with saved scenes: a member can be renamed in C++ freely, but changing its string cuts
 * off the scenes that use it. Run-time state such as paintStep is left out, as the game sets it
 * itself.
 */
#include "games/stencil/RegisterStencilTypes.h"

#include "engine/core/type_registry.h"
#include "games/stencil/Brush.h"
#include "games/stencil/DrawCanvas.h"
#include "games/stencil/Game.h"
#include "games/stencil/ProgressFill.h"
#include "games/stencil/StencilMask.h"

void RegisterStencilTypes() {
  using namespace StencilGame;
  // The element type of Game's paintLayers list, registered ahead of the component that holds it.
  engine::RegisterStruct<Game::PaintLayer>("StencilGame.Game.PaintLayer")
      .Field("color", &Game::PaintLayer::color)
      .Field("mask", &Game::PaintLayer::mask);
  engine::RegisterComponent<Game>("StencilGame.Game")
      .Base<BaseGame::BaseGame>()
      .Field("autoAddItems", &Game::autoAddItems)
      .Field("drawCanvas", &Game::drawCanvas)
      .Field("stencilMask", &Game::stencilMask)
      .Field("BrushModel", &Game::BrushModel)
      .Field("paintLayers", &Game::paintLayers)
      .Field("offset", &Game::offset)
      .Field("progressBar", &Game::progressBar)
      .Method("OnPointerDown", &Game::OnPointerDown)
      .Method("OnDrag", &Game::OnDrag)
      .Method("OnPointerUp", &Game::OnPointerUp)
      .Method("OnPointerEnter", &Game::OnPointerEnter)
      .Method("OnPointerExit", &Game::OnPointerExit);
  // No methods are listed, as the game calls the canvas directly from C++.
  engine::RegisterComponent<DrawCanvas>("StencilGame.DrawCanvas")
      .Base<BaseGame::BaseGameItem>()
      .Field("canvasCamera", &DrawCanvas::canvasCamera)
      .Field("brushObject", &DrawCanvas::brushObject)
      .Field("drawCanvasRenderer", &DrawCanvas::drawCanvasRenderer)
      .Field("drawingLayer", &DrawCanvas::drawingLayer)
      .Field("backgroundLayerRoot", &DrawCanvas::backgroundLayerRoot)
      .Field("backgroundLayerTemplate", &DrawCanvas::backgroundLayerTemplate)
      .Field("maxBrushDistance", &DrawCanvas::maxBrushDistance);
  // FinishPlaying has to be reachable by name for the clips: Game waits in ADD_MASK and
  // REMOVE_MASK until it is called.
  engine::RegisterComponent<StencilMask>("StencilGame.StencilMask")
      .Base<BaseGame::BaseGameItem>()
      .Field("maskRenderer", &StencilMask::maskRenderer)
      .Field("animator", &StencilMask::animator)
      .Method("FinishPlaying", &StencilMask::FinishPlaying);
  engine::RegisterComponent<Brush>("StencilGame.Brush")
      .Base<BaseGame::BaseGameItem>()
      .Field("animator", &Brush::animator)
      .Field("brushMesh", &Brush::brushMesh)
      .Method("OnBrushDown", &Brush::OnBrushDown);
  // Derives straight from the engine's component class, so unlike the others it names no game
  // base.
  engine::RegisterComponent<ProgressFill>("StencilGame.ProgressFill").Field("fill", &ProgressFill::fill);
}
