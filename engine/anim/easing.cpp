/*
 * Moves a value from s to e along a curve picked by an Ease. EaseFromName turns a name into an
 * Ease, and Evaluate runs the matching curve. Nothing here clamps t, so keeping it in range is up
 * to the caller.
 */
#include "engine/anim/easing.h"

#include <cmath>
#include <numbers>

namespace engine {

float EaseLinear(float s, float e, float t) { return s + (e - s) * t; }
float EaseQuadOut(float s, float e, float t) { return s - (e - s) * t * (t - 2); }
// Two parabolas that meet halfway: from 0 to 100, t = 0.25 gives 12.5 and t = 0.75 gives 87.5.
float EaseQuadInOut(float s, float e, float t) {
  const float c = e - s;
  t *= 2;
  if (t < 1) return s + c / 2 * t * t;
  t -= 1;
  return s - c / 2 * (t * (t - 2) - 1);
}
float EaseQuintIn(float s, float e, float t) { return s + (e - s) * t * t * t * t * t; }
float EaseSineInOut(float s, float e, float t) {
  return s - (e - s) / 2 * (std::cos(std::numbers::pi_v<float> * t) - 1);
}
float EaseBackIn(float s, float e, float t) {
  constexpr float kOvershoot = 1.70158f;
  // The last factor stays negative until t is about 0.63: from 0 to 100, t = 0.5 gives about -8.8.
  return s + (e - s) * t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Evaluate(Ease ease, float s, float e, float t) {
  switch (ease) {
    case Ease::Linear: return EaseLinear(s, e, t);
    case Ease::QuadOut: return EaseQuadOut(s, e, t);
    case Ease::QuadInOut: return EaseQuadInOut(s, e, t);
    case Ease::QuintIn: return EaseQuintIn(s, e, t);
    case Ease::SineInOut: return EaseSineInOut(s, e, t);
    case Ease::BackIn: return EaseBackIn(s, e, t);
  }
  // Reached only by a value that is none of the enumerators.
  return EaseLinear(s, e, t);
}

// The match is exact, case included; `out` keeps its value when no name fits.
bool EaseFromName(const std::string& name, Ease& out) {
  static const std::pair<const char*, Ease> names[] = {{"linear", Ease::Linear},       {"quadOut", Ease::QuadOut},
                                                       {"quadInOut", Ease::QuadInOut}, {"quintIn", Ease::QuintIn},
                                                       {"sineInOut", Ease::SineInOut}, {"backIn", Ease::BackIn}};
  for (const auto& [n, e] : names)
    if (name == n) {
      out = e;
      return true;
    }
  return false;
}

}  // namespace engine
