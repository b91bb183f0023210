#pragma once
// Drawings given as JSON lines: {"strokes": [[[x, y], ...], ...]} in any
// units with y up, optionally with "target": "word".
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct Drawing {
  std::vector<std::vector<engine::Vec2>> strokes;  // world units, centred on the origin
  std::string target;                              // empty when none was given
};

// Parses one line and places the drawing as a player would draw it on the
// game screen: its longer side 10 world units (narrower if the 9:16 screen's
// width needs it), centred. Returns nothing and sets `error` (naming the
// field) when the line is not such a drawing.
std::optional<Drawing> ParseDrawing(const std::string& line, std::string& error);
