/*
 * Describes the Manicure classes to the type registry so that scene data can name them and fill in
 * their members. Each component chain gives a type name and a base, then the fields and, for the
 * game, the methods. The strings are independent of the C++ names: renaming a member changes only
 * the pointer beside it, while the string must keep the spelling that scene files use.
 */
#include "games/manicure/RegisterManicureTypes.h"

#include "engine/core/type_registry.h"
#include "games/manicure/DrawCanvas.h"
#include "games/manicure/Game.h"
#include "games/manicure/NailItem.h"
#include "games/manicure/NailPainter.h"
#include "games/manicure/NailPart.h"
#include "games/manicure/NailPartsHandler.h"

// BaseGame::BaseGame and BaseGame::BaseGameItem serve as bases below but are not registered here,
// hence the call order the header asks for.
void RegisterManicureTypes() {
  using namespace ManicureGame;
  // Registered as a struct since it is plain data, not a component. ManicureGame::PaintLayer is an
  // alias, so these pointers refer to members of Paint::PaintLayer.
  engine::RegisterStruct<PaintLayer>("ManicureGame.PaintLayer")
      .Field("color", &PaintLayer::color)
      .Field("mask", &PaintLayer::mask);
  // The pointer handlers are listed as methods so that they can be found by name.
  engine::RegisterComponent<Game>("ManicureGame.Game")
      .Base<BaseGame::BaseGame>()
      .Field("autoAddItems", &Game::autoAddItems)
      .Field("nails", &Game::nails)
      .Field("nailParts", &Game::nailParts)
      .Field("canvasRenderer", &Game::canvasRenderer)
      .Field("painter", &Game::painter)
      .Field("nailCutter", &Game::nailCutter)
      .Field("cameraPosition", &Game::cameraPosition)
      .Field("zoomingTimer", &Game::zoomingTimer)
      .Method("OnPointerDown", &Game::OnPointerDown)
      .Method("OnPointerDrag", &Game::OnPointerDrag)
      .Method("OnPointerUp", &Game::OnPointerUp)
      .Method("OnPointerEnter", &Game::OnPointerEnter)
      .Method("OnPointerExit", &Game::OnPointerExit);
  engine::RegisterComponent<NailItem>("ManicureGame.NailItem")
      .Base<BaseGame::BaseGameItem>()
      .Field("touchZone", &NailItem::touchZone)
      .Field("nailMeshFilter", &NailItem::nailMeshFilter)
      .Field("drawingLayer", &NailItem::drawingLayer)
      .Field("stencilLayer", &NailItem::stencilLayer)
      .Field("stencilRenderer", &NailItem::stencilRenderer)
      .Field("drawingRenderer", &NailItem::drawingRenderer)
      .Field("paintLayers", &NailItem::paintLayers)
      .Field("skipLayers", &NailItem::skipLayers)
      .Field("IsAutoFinished", &NailItem::IsAutoFinished)
      .Field("ShouldByPass", &NailItem::ShouldByPass)
      .Field("backgroundLayerRoot", &NailItem::backgroundLayerRoot)
      .Field("backgroundLayerTemplate", &NailItem::backgroundLayerTemplate);
  // Only the two scene settings are listed; items, isDone and isActive are run-time state.
  engine::RegisterComponent<NailPartsHandler>("ManicureGame.NailPartsHandler")
      .Base<BaseGame::BaseGameItem>()
      .Field("dropPosition", &NailPartsHandler::dropPosition)
      .Field("nailMaterial", &NailPartsHandler::nailMaterial);
  // Needs no fields of its own: Awake reads the start position, and Init delivers the drop
  // position and the material.
  engine::RegisterComponent<NailPart>("ManicureGame.NailPart").Base<BaseGame::BaseGameItem>();
  engine::RegisterComponent<NailPainter>("ManicureGame.NailPainter")
      .Base<BaseGame::BaseGameItem>()
      .Field("normal_tip", &NailPainter::normal_tip)
      .Field("draw_tip", &NailPainter::draw_tip)
      .Field("normalRenderer", &NailPainter::normalRenderer)
      .Field("tipRenderer", &NailPainter::tipRenderer)
      .Field("painterMaterial", &NailPainter::painterMaterial);
  engine::RegisterComponent<DrawCanvas>("ManicureGame.DrawCanvas")
      .Base<BaseGame::BaseGameItem>()
      .Field("canvasCamera", &DrawCanvas::canvasCamera)
      .Field("brushObj", &DrawCanvas::brushObj)
      .Field("clearTexture", &DrawCanvas::clearTexture)
      .Field("maxBrushUVDistance", &DrawCanvas::maxBrushUVDistance)
      .Field("penSize", &DrawCanvas::penSize);
}
