#pragma once
// The three layers of the view stack; a higher layer draws above a lower one.
#include <cstdint>
#include <utility>

#include "engine/core/enum_names.h"

enum class UILayer : int32_t { BACKGROUND = 0, FOREGROUND = 1, OVERLAY = 2, COUNT = 3 };

template <>
struct engine::EnumNames<UILayer> {
  static constexpr std::pair<const char*, UILayer> values[] = {
      {"BACKGROUND", UILayer::BACKGROUND}, {"FOREGROUND", UILayer::FOREGROUND}, {"OVERLAY", UILayer::OVERLAY}};
};
