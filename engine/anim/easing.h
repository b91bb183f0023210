#pragma once
// Easing curves (after Robert Penner). Each takes the start value, the end
// value and t in [0, 1] and returns the value at t.
#include <string>

namespace engine {

enum class Ease { Linear, QuadOut, QuadInOut, QuintIn, SineInOut, BackIn };

float EaseLinear(float start, float end, float t);
float EaseQuadOut(float start, float end, float t);
float EaseQuadInOut(float start, float end, float t);
float EaseQuintIn(float start, float end, float t);
float EaseSineInOut(float start, float end, float t);
// Overshoots backwards first, by 1.70158 (the usual "back" amount).
float EaseBackIn(float start, float end, float t);

float Evaluate(Ease ease, float start, float end, float t);
// "linear", "quadOut", "quadInOut", "quintIn", "sineInOut", "backIn";
// false for an unknown name.
bool EaseFromName(const std::string& name, Ease& out);

}  // namespace engine
