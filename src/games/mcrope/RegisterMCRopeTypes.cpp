/*
 * Ties the rope game's components to the names that scene files use, so a scene can create them,
 * fill their listed fields and call their listed methods from events.
 */
#include "games/mcrope/RegisterMCRopeTypes.h"

#include "engine/core/type_registry.h"
#include "games/mcrope/AnswerItem.h"
#include "games/mcrope/CameraFollower.h"
#include "games/mcrope/Game.h"
#include "games/mcrope/PoliceEventCatcher.h"

void RegisterMCRopeTypes() {
  using namespace MCRopeGame;
  // The strings are the scene format: a member can be renamed in C++, but changing its string
  // breaks scenes that use it. Touch state such as currentAnswer and isTouchInside is not listed,
  // so it is not set through this table.
  engine::RegisterComponent<Game>("MCRopeGame.Game")
      .Base<BaseGame::BaseGame>()
      .Field("autoAddItems", &Game::autoAddItems)
      .Field("lineRenderer", &Game::lineRenderer)
      .Field("questionPoint", &Game::questionPoint)
      .Field("answers", &Game::answers)
      .Field("Baby", &Game::Baby)
      .Field("dummyPos", &Game::dummyPos)
      .Field("animators", &Game::animators)
      .Method("SendBabyTo", &Game::SendBabyTo)
      .Method("OnPointerDown", &Game::OnPointerDown)
      .Method("OnDrag", &Game::OnDrag)
      .Method("OnPointerEnter", &Game::OnPointerEnter)
      .Method("OnPointerExit", &Game::OnPointerExit)
      .Method("OnPointerUp", &Game::OnPointerUp);
  engine::RegisterComponent<AnswerItem>("MCRopeGame.AnswerItem")
      .Field("startPoint", &AnswerItem::startPoint)
      .Field("lineColor", &AnswerItem::lineColor)
      .Field("isCorrect", &AnswerItem::isCorrect)
      .Field("animPoint", &AnswerItem::animPoint);
  // StartFollowingObject goes by "StartFollowing" in scenes, so search for both names when tracing
  // a call.
  engine::RegisterComponent<CameraFollower>("MCRopeGame.CameraFollower")
      .Field("target", &CameraFollower::target)
      .Method("StartFollowing", &CameraFollower::StartFollowingObject)
      .Method("SetNextOrthoSize", &CameraFollower::SetNextOrthoSize);
  // Animation events reach the two methods by name, and those invoke the two event fields, so both
  // halves must be registered.
  engine::RegisterComponent<PoliceEventCatcher>("MCRopeGame.PoliceEventCatcher")
      .Field("PoliceThowBabyEvent", &PoliceEventCatcher::PoliceThowBabyEvent)
      .Field("FailedEvent", &PoliceEventCatcher::FailedEvent)
      .Method("PoliceStartThrowBaby", &PoliceEventCatcher::PoliceStartThrowBaby)
      .Method("PoliceChaseEnd", &PoliceEventCatcher::PoliceChaseEnd);
}
