#pragma once
// The digits an MCGesture option can carry; the value is also the index of
// its sign in Game::gestureIcons.
#include "engine/core/enum_names.h"

namespace MCGestureGame {

enum class GESTURES : int { ZERO = 0, ONE = 1, TWO = 2, THREE = 3 };

}  // namespace MCGestureGame

template <>
struct engine::EnumNames<MCGestureGame::GESTURES> {
  using G = MCGestureGame::GESTURES;
  static constexpr std::pair<const char*, G> values[] = {
      {"ZERO", G::ZERO}, {"ONE", G::ONE}, {"TWO", G::TWO}, {"THREE", G::THREE}};
};
