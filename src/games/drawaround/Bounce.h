#pragma once
// The back-and-forth motion of the obstacles: a value that runs at a speed
// between two walls and bounces off them.

namespace DrawAround {

// Which wall ReflectWithin bounced off last.
enum class Wall { NONE, LOW, HIGH };

// Folds `value` back into [low, high] as if it had bounced off each wall it
// passed (2 × wall − value), negating `speed` at every bounce, and returns
// the last wall hit. With high ≤ low there is no room to move: the value is
// put on `low` and nothing bounces.
inline Wall ReflectWithin(float& value, float& speed, float low, float high) {
  if (high <= low) {
    value = low;
    return Wall::NONE;
  }
  Wall last = Wall::NONE;
  while (value > high || value < low) {
    last = value > high ? Wall::HIGH : Wall::LOW;
    value = 2 * (last == Wall::HIGH ? high : low) - value;
    speed = -speed;
  }
  return last;
}

}  // namespace DrawAround
