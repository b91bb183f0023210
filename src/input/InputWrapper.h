#pragma once
// Polled touch queries for the games that act while a finger is held or on
// a tap. Touch indices count the fingers now down (0 = the first). Reads
// the touch screen only: with no touches every query says no finger is down.
#include "engine/core/math.h"

class InputWrapper {
 public:
  static int TouchCount();
  // At least one touch is on the screen (`index` is not consulted).
  static bool IsTouchOnScreen(int index);
  // Touch `index` exists and is in its first frame.
  static bool GetTouchDown(int index);
  // A touch exists and touch `index` has ended or was cancelled. The caller
  // keeps `index` below TouchCount(), as for the two position queries.
  static bool GetTouchUp(int index);
  // Screen position in pixels, z = 0.
  static engine::Vec3 GetTouchPosition(int index);
  // Whether the finger of touch `index` is over an object that takes UI events; false without touches.
  static bool IsPointerOverObject(int index);
  static engine::Vec3 GetWorldTouchPosition(int index) { return ConvertToWorldPoint(GetTouchPosition(index)); }
  // The main camera's screen-to-world point at depth = −(camera z): on the
  // plane z = 0 for a camera at negative z looking along +z.
  static engine::Vec3 ConvertToWorldPoint(const engine::Vec3& position);
};
