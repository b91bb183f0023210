#pragma once
// Reading a screenshot of the 720 x 1280 reference screen by what it shows:
// how many pixels of a rectangle are close to a colour. Rectangles are in
// screen pixels with the origin at the bottom left, as touches are.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/render/texture.h"
#include "engine/render/texture_io.h"

struct ScreenRect {
  int left, bottom, width, height;
};

// Pixels of `area` whose every RGB channel is within `tolerance` of `colour`.
inline int CountPixelsNear(const engine::Texture& shot, const ScreenRect& area, engine::Color32 colour,
                           int tolerance = 40) {
  int count = 0;
  for (int y = std::max(0, area.bottom); y < std::min(shot.Height(), area.bottom + area.height); ++y)
    for (int x = std::max(0, area.left); x < std::min(shot.Width(), area.left + area.width); ++x) {
      const engine::Color32 p = shot.GetPixel(x, y);
      if (std::abs(p.r - colour.r) <= tolerance && std::abs(p.g - colour.g) <= tolerance &&
          std::abs(p.b - colour.b) <= tolerance)
        ++count;
    }
  return count;
}

// Whether the pixel at (x, y) is within `tolerance` of `colour` in every RGB channel.
inline bool PixelNear(const engine::Texture& shot, int x, int y, engine::Color32 colour, int tolerance = 15) {
  return CountPixelsNear(shot, ScreenRect{x, y, 1, 1}, colour, tolerance) == 1;
}

// Pixels of `area` (the whole picture without one) within `tolerance` per
// channel of a shade of `colour` lit between 45 % and 100 % (lit faces turned
// away from the light are darker).
inline int CountLitShades(const engine::Texture& shot, engine::Color32 colour, int tolerance = 14,
                          std::optional<ScreenRect> within = std::nullopt) {
  const ScreenRect area = within.value_or(ScreenRect{0, 0, shot.Width(), shot.Height()});
  const auto near = [tolerance](int got, int want, float light) { return std::abs(got - want * light) <= tolerance; };
  int count = 0;
  for (int y = std::max(0, area.bottom); y < std::min(shot.Height(), area.bottom + area.height); ++y)
    for (int x = std::max(0, area.left); x < std::min(shot.Width(), area.left + area.width); ++x) {
      const engine::Color32 p = shot.GetPixel(x, y);
      for (int step = 9; step <= 20; ++step) {
        const float light = step / 20.0f;
        if (near(p.r, colour.r, light) && near(p.g, colour.g, light) && near(p.b, colour.b, light)) {
          ++count;
          break;
        }
      }
    }
  return count;
}

// "#RRGGBB" as an opaque colour.
inline engine::Color32 Hex(const std::string& rgb) {
  const auto channel = [&](int i) { return static_cast<uint8_t>(std::stoi(rgb.substr(1 + 2 * i, 2), nullptr, 16)); };
  return {channel(0), channel(1), channel(2), 255};
}
