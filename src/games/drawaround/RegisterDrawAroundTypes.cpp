/*
 * Ties the DrawAround components to the names and fields that scene files use. The entry point
 * registers the game and the pen itself, then hands over to one helper for shapes and one for
 * obstacles. Only settings are listed; running state such as drawIndex or curDistance is set up by
 * the components in Awake or BeginGame.
 */
#include "games/drawaround/RegisterDrawAroundTypes.h"

#include "engine/core/type_registry.h"
#include "games/drawaround/DrawCircle.h"
#include "games/drawaround/DrawCurve.h"
#include "games/drawaround/DrawLine.h"
#include "games/drawaround/DrawMoveObstacle.h"
#include "games/drawaround/DrawPen.h"
#include "games/drawaround/DrawRotateObstacle.h"
#include "games/drawaround/DrawScaleObstacle.h"
#include "games/drawaround/Game.h"

namespace {

void RegisterShapeTypes() {
  using namespace DrawAround;
  // The quoted names are the link to scene data, so renaming a C++ member is harmless to scenes
  // only while its string stays the same.
  engine::RegisterComponent<DrawShape>("DrawAround.DrawShape")
      .Base<BaseGame::BaseGameItem>()
      .Field("pointRoot", &DrawShape::pointRoot)
      .Field("pointStartId", &DrawShape::pointStartId)
      .Field("pointEndId", &DrawShape::pointEndId)
      .Field("isLoop", &DrawShape::isLoop)
      .Field("width", &DrawShape::width)
      .Field("color", &DrawShape::color)
      .Field("previewColor", &DrawShape::previewColor)
      .Field("guideColor", &DrawShape::guideColor)
      .Field("meshFilter", &DrawShape::meshFilter)
      .Field("meshRenderer", &DrawShape::meshRenderer)
      .Field("previewMeshFilter", &DrawShape::previewMeshFilter)
      .Field("previewMeshRenderer", &DrawShape::previewMeshRenderer)
      .Field("guideMeshFilter", &DrawShape::guideMeshFilter)
      .Field("guideMeshRenderer", &DrawShape::guideMeshRenderer);
  // Names DrawShape as its base and adds no field of its own, so the shared shape settings are
  // listed just once, above.
  engine::RegisterComponent<DrawLine>("DrawAround.DrawLine").Base<DrawShape>();
  engine::RegisterComponent<DrawCircle>("DrawAround.DrawCircle")
      .Base<DrawShape>()
      .Field("isClockwise", &DrawCircle::isClockwise);
  engine::RegisterComponent<DrawCurve>("DrawAround.DrawCurve")
      .Base<DrawShape>()
      .Field("knotParameterization", &DrawCurve::knotParameterization);
}

void RegisterObstacleTypes() {
  using namespace DrawAround;
  // The base given here is BaseGameItem, not DrawObstacle, which adds no members and is not
  // registered in these functions.
  engine::RegisterComponent<DrawMoveObstacle>("DrawAround.DrawMoveObstacle")
      .Base<BaseGame::BaseGameItem>()
      .Field("moveObject", &DrawMoveObstacle::moveObject)
      .Field("speed", &DrawMoveObstacle::speed)
      .Field("limitDistance", &DrawMoveObstacle::limitDistance)
      .Field("isFlip", &DrawMoveObstacle::isFlip);
  // Only the two settings and the target are exposed; startAngle and rotation are taken afresh by
  // TakeStart.
  engine::RegisterComponent<DrawRotateObstacle>("DrawAround.DrawRotateObstacle")
      .Base<BaseGame::BaseGameItem>()
      .Field("rotateObject", &DrawRotateObstacle::rotateObject)
      .Field("speed", &DrawRotateObstacle::speed)
      .Field("limitAngle", &DrawRotateObstacle::limitAngle);
  engine::RegisterComponent<DrawScaleObstacle>("DrawAround.DrawScaleObstacle")
      .Base<BaseGame::BaseGameItem>()
      .Field("scaleObject", &DrawScaleObstacle::scaleObject)
      .Field("speed", &DrawScaleObstacle::speed)
      .Field("minScale", &DrawScaleObstacle::minScale)
      .Field("maxScale", &DrawScaleObstacle::maxScale);
}

}  // namespace

void RegisterDrawAroundTypes() {
  using namespace DrawAround;
  // A scene may leave drawList empty, in which case BeginGame builds it from shapes.
  engine::RegisterComponent<Game>("DrawAround.Game")
      .Base<BaseGame::BaseGame>()
      .Field("autoAddItems", &Game::autoAddItems)
      .Field("shapes", &Game::shapes)
      .Field("pen", &Game::pen)
      .Field("drawList", &Game::drawList)
      .Field("tutorial", &Game::tutorial);
  // The two methods are registered by name for the animation clips. With an animator set, GoDown
  // and GoUp only fire triggers, so without these calls isUp would not change and Game would wait
  // in MOVE_DOWN or MOVE_UP.
  engine::RegisterComponent<DrawPen>("DrawAround.DrawPen")
      .Base<BaseGame::BaseGameItem>()
      .Field("animator", &DrawPen::animator)
      .Field("body", &DrawPen::body)
      .Field("bodyCollider", &DrawPen::bodyCollider)
      .Field("moveSpeed", &DrawPen::moveSpeed)
      .Field("drawSpeed", &DrawPen::drawSpeed)
      .Method("FinishGoDown", &DrawPen::FinishGoDown)
      .Method("FinishGoUp", &DrawPen::FinishGoUp);
  RegisterShapeTypes();
  RegisterObstacleTypes();
}
