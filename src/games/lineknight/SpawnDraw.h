#pragma once
// The random draws of the enemy spawns: for each enemy, in spawn order, the
// angle on the circle and then its sign. The game and the tool that writes
// the levels' bot strokes share them, so that a level's seed decides the
// signs the same way for both.
#include <cstdint>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"

namespace LineKnightGame {

enum class GESTURES : int { ZERO = 0, ONE = 1, COUNT = 2 };

constexpr float TWO_PI = 6.2831855f;

struct SpawnDraw {
  float angle = 0;  // radians, [0, 2 pi)
  GESTURES gesture = GESTURES::ZERO;
};

// The seed of a level's spawn source: the engine's seed (fixed in headless
// runs, from the clock in the window) mixed with the level's own.
uint64_t SpawnSeed(uint64_t engineSeed, int levelSeed);

// The next enemy's angle, then its sign (0 or 1).
SpawnDraw DrawSpawn(engine::Random& random);

}  // namespace LineKnightGame

template <>
struct engine::EnumNames<LineKnightGame::GESTURES> {
  using G = LineKnightGame::GESTURES;
  static constexpr std::pair<const char*, G> values[] = {{"ZERO", G::ZERO}, {"ONE", G::ONE}};
};
