/*
 * Answers touch queries from the engine's current input on each call and keeps no state of its
 * own. Positions start as screen pixels and become world points through the main camera.
 */
#include "input/InputWrapper.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

int InputWrapper::TouchCount() { return engine::Input::Get().touchCount(); }

bool InputWrapper::IsTouchOnScreen(int) { return TouchCount() > 0; }

bool InputWrapper::GetTouchDown(int index) {
  return TouchCount() > 0 && index < TouchCount() &&
         engine::Input::Get().GetTouch(index).phase == engine::TouchPhase::Began;
}

bool InputWrapper::GetTouchUp(int index) {
  if (TouchCount() == 0) return false;
  const engine::TouchPhase phase = engine::Input::Get().GetTouch(index).phase;
  return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

engine::Vec3 InputWrapper::GetTouchPosition(int index) {
  const engine::Vec2 p = engine::Input::Get().GetTouch(index).position;
  return {p.x, p.y, 0};
}

bool InputWrapper::IsPointerOverObject(int index) {
  if (TouchCount() == 0) return false;
  // The event system is asked by finger id, which is not the same as the touch's index.
  return engine::EventSystem::Get().IsPointerOverGameObject(engine::Input::Get().GetTouch(index).fingerId);
}

engine::Vec3 InputWrapper::ConvertToWorldPoint(const engine::Vec3& position) {
  engine::Camera* camera = engine::Camera::main();
  // Without a main camera the position comes back unchanged, still in pixels.
  if (!camera) return position;
  // A camera at z = −10 gives depth 10, which reaches the plane z = 0.
  const float depth = -camera->transform().position().z;
  return camera->ScreenToWorldPoint({position.x, position.y, depth});
}
