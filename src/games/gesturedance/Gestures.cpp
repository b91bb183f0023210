/*
 * Looks up a gesture's name by its enum value, which must lie below COUNT.
 */
#include "games/gesturedance/Gestures.h"

#include <cassert>

namespace GestureDanceGame {

std::string_view GestureName(GESTURES gesture) {
  const int index = static_cast<int>(gesture);
  assert(index >= 0 && index < static_cast<int>(GESTURES::COUNT));
  return GESTURE_NAMES[index];
}

}  // namespace GestureDanceGame
