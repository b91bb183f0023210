#pragma once
// The six gesture kinds of the dance and their names as the recognizer's
// upper-cased template names read.
#include <array>
#include <string_view>

namespace GestureDanceGame {

// The value is also the index of the kind's icon in Game::gestureIcons.
enum class GESTURES : int { O = 0, LIGHTNING = 1, CHECK = 2, PIGTAIL = 3, ZIGZAG = 4, TRIANGLE = 5, COUNT = 6 };

inline constexpr std::array<std::string_view, static_cast<int>(GESTURES::COUNT)> GESTURE_NAMES = {
    "O", "LIGHTNING", "CHECK", "PIGTAIL", "ZIGZAG", "TRIANGLE"};

// "O", "LIGHTNING", ... for a kind below COUNT.
std::string_view GestureName(GESTURES gesture);

}  // namespace GestureDanceGame

#include "engine/core/enum_names.h"

template <>
struct engine::EnumNames<GestureDanceGame::GESTURES> {
  using G = GestureDanceGame::GESTURES;
  static constexpr std::pair<const char*, G> values[] = {{"O", G::O},           {"LIGHTNING", G::LIGHTNING},
                                                         {"CHECK", G::CHECK},   {"PIGTAIL", G::PIGTAIL},
                                                         {"ZIGZAG", G::ZIGZAG}, {"TRIANGLE", G::TRIANGLE}};
};
