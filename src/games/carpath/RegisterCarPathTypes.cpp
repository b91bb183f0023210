/*
 * Binds the names written in scene files to the components of the game, with their settings and
 * the methods that events may call. Each chain covers one type: its base, then its members by
 * name. The strings are a contract with the scene data, so a C++ member can be renamed freely
 * while its string must stay as it is. State that changes during play, such as Game's selectedCar
 * and gameState, is left out here.
 */
#include "games/carpath/RegisterCarPathTypes.h"

#include "engine/core/type_registry.h"
#include "games/carpath/Car.h"
#include "games/carpath/DrawCanvas.h"
#include "games/carpath/Game.h"
#include "games/carpath/MovingItem.h"
#include "games/carpath/PortaPotty.h"

void RegisterCarPathTypes() {
  using namespace CarPathGame;
  // Game doesn't declare autoAddItems itself; the field is inherited from its framework base.
  engine::RegisterComponent<Game>("CarPathGame.Game")
      .Base<BaseGame::BaseGame>()
      .Field("autoAddItems", &Game::autoAddItems)
      .Field("canvasRenderer", &Game::canvasRenderer)
      .Field("cars", &Game::cars)
      .Field("hitDistance", &Game::hitDistance)
      .Field("explosion", &Game::explosion)
      .Method("OnTouchDown", &Game::OnTouchDown)
      .Method("OnTouchDrag", &Game::OnTouchDrag)
      .Method("OnTouchUp", &Game::OnTouchUp)
      .Method("OnTouchEnter", &Game::OnTouchEnter)
      .Method("OnTouchExit", &Game::OnTouchExit)
      .Method("Clear", &Game::Clear);
  engine::RegisterComponent<DrawCanvas>("CarPathGame.DrawCanvas")
      .Base<BaseGame::BaseGameItem>()
      .Field("canvasCamera", &DrawCanvas::canvasCamera)
      .Field("brushObject", &DrawCanvas::brushObject)
      .Field("drawCanvasRenderer", &DrawCanvas::drawCanvasRenderer)
      .Field("clearTexture", &DrawCanvas::clearTexture)
      .Field("brushSize", &DrawCanvas::brushSize)
      .Field("maxBrushDistance", &DrawCanvas::maxBrushDistance);
  engine::RegisterComponent<Car>("CarPathGame.Car")
      .Base<BaseGame::BaseGameItem>()
      .Field("pathColor", &Car::pathColor)
      .Field("crashForce", &Car::crashForce)
      .Field("animator", &Car::animator)
      .Field("goalName", &Car::goalName)
      .Field("rigBody", &Car::rigBody);
  engine::RegisterComponent<MovingItem>("CarPathGame.MovingItem")
      .Base<BaseGame::BaseGameItem>()
      .Field("movingObject", &MovingItem::movingObject)
      .Field("Display", &MovingItem::Display)
      .Field("shouldTurnFace", &MovingItem::shouldTurnFace);
  // PortaPotty derives straight from Component, so unlike the game items above it names no base
  // here.
  engine::RegisterComponent<PortaPotty>("CarPathGame.PortaPotty")
      .Field("animator", &PortaPotty::animator)
      .Method("Open", &PortaPotty::Open)
      .Method("Close", &PortaPotty::Close);
}
