#pragma once
// One bot stroke of a digit: the first way of drawing it known to
// "numbers.dat" (tools/gesturegen), as a TouchScript "stroke" event in
// pixels of the 720 x 1280 reference screen.
#include <nlohmann/json.hpp>
#include <string>

namespace digitbot {

// Seconds a digit stroke takes, and the least pause between two.
constexpr double STROKE_SECONDS = 0.6;
constexpr double STROKE_GAP = 0.3;

// Where digits are drawn: a square in the middle of the screen (pixels,
// origin bottom left). Digits are taller than wide: the box is their height.
struct StrokeBox {
  float left = 250, bottom = 480, size = 300;
};

// {"t": time, "digit": d, "stroke": [[x, y], ...], "duration": STROKE_SECONDS}.
nlohmann::json DigitStrokeEvent(double time, int digit, const StrokeBox& box = {});

// A TouchScript document as text, one event per line.
std::string BotText(const nlohmann::json& events);

}  // namespace digitbot
