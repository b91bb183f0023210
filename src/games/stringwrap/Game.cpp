/*
 * Grows a string while the finger is down, then wraps it round the outline one edge at a time and
 * judges its length. UpdateGame drives the input and the swing; SetState runs the entry work,
 * where BeginSwing and FillPoint hand over to each other until the string or the outline ends. The
 * positions list and lastIndex are shared by all these steps: points before lastIndex are already
 * laid, and the one at lastIndex is the free end.
 */
#include "games/stringwrap/Game.h"

#include <cmath>

#include "engine/core/damping.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "games/stringwrap/ItemPoints.h"
#include "input/InputWrapper.h"
#include "play/GeneralHUD.h"
#include "play/LevelHUD.h"
#include "sound/HapticFeedback.h"
#include "sound/SoundSystem.h"

namespace StringWrapGame {

void Game::Awake() {
  Base::Awake();
  if (!previewLineRenderer) return;
  // Scales the winning share to the texture's tiling: 50 repeats and a share of 0.8 give 40.
  if (engine::Material* dashes = previewLineRenderer->material())
    dashes->SetFloat("_Percentage", dashes->GetTextureScale("_MainTex").x * WinPercentage);
}

void Game::BeginGame(bool isRefresh) {
  Base::BeginGame(isRefresh);
  if (previewLineRenderer && itemPoints) previewLineRenderer->SetPositions(itemPoints->points);
  LevelHUD::Open(GeneralHUD::PATH, isRefresh, [](UIView*) {});
}

void Game::EndGame(bool isRefresh) {
  Base::EndGame(isRefresh);
  LevelHUD::Close(isRefresh);
}

void Game::UpdateGame(float dt) {
  Base::UpdateGame(dt);
  ScrollDashes();
  switch (state) {
    case STATE::IDLE:
      if (InputWrapper::GetTouchDown(0) && itemPoints && itemPoints->Length() > 0) {
        // Anchor and free end both start on the first corner; only the free end grows.
        positions = {itemPoints->Item(0), itemPoints->Item(0)};
        lastIndex = 1;
        ShowString();
        SetState(STATE::GENERATE_LINE);
      }
      break;
    case STATE::GENERATE_LINE: GenerateLine(); break;
    case STATE::ROTATE_LINE: RotateLine(dt); break;
    default: break;
  }
}

void Game::ScrollDashes() {
  if (!previewLineRenderer) return;
  if (engine::Material* dashes = previewLineRenderer->material())
    dashes->SetTextureOffset("_MainTex", {-engine::Repeat(engine::Time::time(), 1.0f), 0});
}

void Game::GenerateLine() {
  if (InputWrapper::IsTouchOnScreen(0)) {
    positions.back().y += lineGenerateSpeed;
    ShowString();
    return;
  }
  const float perimeter = itemPoints ? itemPoints->MaxDistance() : 0;
  // Fixed at release, so rounding in the later swings cannot change the result.
  percentage = perimeter > 0 ? glm::distance(positions[0], positions[1]) / perimeter : 0;
  SetState(STATE::ROTATE_LINE);
}

void Game::RotateLine(float dt) {
  if (angle < diffAngle) {
    float step = dt * ROTATE_SPEED;
    angle += step;
    if (angle > diffAngle) {
      // Cuts the last step to land exactly on the edge: at 88 of 90 degrees a step of 4 overshoots
      // to 92, so only 2 are turned.
      step -= angle - diffAngle;
      angle = diffAngle;
    }
    const engine::Vec3 anchor = positions[lastIndex - 1];
    const engine::Quat turn = engine::QuatAngleAxis(step, {0, 0, isClockWise ? -1.0f : 1.0f});
    positions[lastIndex] = anchor + turn * (positions[lastIndex] - anchor);
    ShowString();
  }
  if (angle >= diffAngle) SetState(STATE::FILL_POINT);
}

void Game::SetState(STATE newState) {
  if (newState == state) return;
  // Stored before the entry work, which may call SetState again; the innermost state then stands.
  state = newState;
  switch (state) {
    case STATE::ROTATE_LINE: BeginSwing(); break;
    case STATE::FILL_POINT: FillPoint(); break;
    case STATE::RESULT: ShowResult(); break;
    default: break;
  }
}

void Game::BeginSwing() {
  if (!itemPoints || lastIndex >= itemPoints->Length()) return SetState(STATE::RESULT);
  const engine::Vec3 free = positions[lastIndex] - positions[lastIndex - 1];
  const engine::Vec3 edge = itemPoints->Item(lastIndex) - itemPoints->Item(lastIndex - 1);
  diffAngle = engine::AngleBetween(free, edge);
  angle = 0;
  // The angle has no sign, so the cross product gives the direction: from (0, 1, 0) to (1, 0, 0)
  // its z is -1, clockwise.
  isClockWise = glm::cross(free, edge).z < 0;
  if (diffAngle == 0) SetState(STATE::FILL_POINT);
}

void Game::FillPoint() {
  const engine::Vec3 free = positions[lastIndex] - positions[lastIndex - 1];
  const float l1 = glm::length(free);
  const float l2 = glm::distance(itemPoints->Item(lastIndex), itemPoints->Item(lastIndex - 1));
  if (l1 - l2 <= 0) return SetState(STATE::RESULT);
  // What is left beyond the edge: a free part of 5 on an edge of 3 leaves 2, still pointing along
  // this edge until the next swing.
  const engine::Vec3 excess = free * ((l1 - l2) / l1);
  positions[lastIndex] = itemPoints->Item(lastIndex);
  positions.push_back(itemPoints->Item(lastIndex) + excess);
  ShowString();
  ++lastIndex;
  // Four corners give five points, so lastIndex reaches 5 once the fourth edge is laid.
  SetState(lastIndex == itemPoints->Length() ? STATE::RESULT : STATE::ROTATE_LINE);
}

void Game::ShowResult() {
  isWin = percentage <= 1 + SHARE_TOLERANCE && percentage >= WinPercentage - SHARE_TOLERANCE;
  if (!isWin) return SetLose();
  if (animator) animator->SetTrigger("show");
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(ExSoundIDs::SFX_COLLECT_ITEM_1, ExSoundIDs::SFX_COLLECT_ITEM_4);
  HapticFeedback::Generate(UIFeedbackType::Selection);
}

void Game::ShowString() {
  if (!lineRenderer) return;
  lineRenderer->SetPositionCount(static_cast<int>(positions.size()));
  lineRenderer->SetPositions(positions);
}

}  // namespace StringWrapGame
