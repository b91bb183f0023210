#pragma once
// The shapes of the shipped gesture templates as ideal paths in the unit box
// ([0, 1] x [0, 1], y up), one path per way people commonly draw a shape
// (starting point, direction, form). StrokeSynthesizer turns a path into a
// hand-drawn stroke.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace gesturegen {

struct ShapeVariant {
  std::string label;            // how it is drawn, for reports ("top, clockwise")
  std::vector<glm::vec2> path;  // dense points in draw order
  bool closed = false;          // a loop: the start may move along it and the end overshoot
};

struct Shape {
  std::string name;  // template name as the games compare it
  std::vector<ShapeVariant> variants;
};

// O, LIGHTNING, CHECK, PIGTAIL, ZIGZAG, TRIANGLE (for "recognizer.dat").
std::vector<Shape> GestureShapes();
// The digits "0" to "9" (for "numbers.dat").
std::vector<Shape> DigitShapes();

}  // namespace gesturegen
