/*
 * Registers the scene components with their string names, their fields and, for the game, its
 * pointer handlers.
 */
#include "games/ropeslide/RegisterRopeSlideTypes.h"

#include "engine/core/type_registry.h"
#include "games/ropeslide/Box.h"
#include "games/ropeslide/Game.h"
#include "games/ropeslide/Monkey.h"
#include "games/ropeslide/Saw.h"

void RegisterRopeSlideTypes() {
  using namespace RopeSlide;
  // The strings are the names scene files use, so they must stay as they are, spelling included,
  // even if a C++ member is renamed. The four methods are the handlers the scene binds to the
  // handle's collider.
  engine::RegisterComponent<Game>("RopeSlide.Game")
      .Base<BaseGame::BaseGame>()
      .Field("autoAddItems", &Game::autoAddItems)
      .Field("lineRenderer", &Game::lineRenderer)
      .Field("startPoint", &Game::startPoint)
      .Field("endPoint", &Game::endPoint)
      .Field("endPlatformPostion", &Game::endPlatformPostion)
      .Field("gameGravity", &Game::gameGravity)
      .Field("MaxTarget", &Game::MaxTarget)
      .Field("gorrillaAnimator", &Game::gorrillaAnimator)
      .Field("ropeFinishColor", &Game::ropeFinishColor)
      .Field("ropeInActionColor", &Game::ropeInActionColor)
      .Method("OnStartPointDown", &Game::OnStartPointDown)
      .Method("OnPointerEnter", &Game::OnPointerEnter)
      .Method("OnDrag", &Game::OnDrag)
      .Method("OnPointerUp", &Game::OnPointerUp);
  engine::RegisterComponent<Box>("RopeSlide.Box").Field("sizeX", &Box::sizeX).Field("sizeY", &Box::sizeY);
  // rig2D may stay unset: Awake then takes the body on the monkey's own object.
  engine::RegisterComponent<Monkey>("RopeSlide.Monkey")
      .Field("animator", &Monkey::animator)
      .Field("display", &Monkey::display)
      .Field("rig2D", &Monkey::rig2D)
      .Field("speed", &Monkey::speed);
  // zOffset is left out: it is the running angle, which UpdateGame rewrites each frame.
  engine::RegisterComponent<Saw>("RopeSlide.Saw")
      .Field("movingComponent", &Saw::movingComponent)
      .Field("movigObject", &Saw::movigObject)
      .Field("rotateSpeed", &Saw::rotateSpeed);
}
