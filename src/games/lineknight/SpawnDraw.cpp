#include "games/lineknight/SpawnDraw.h"

#include <cmath>

namespace LineKnightGame {

uint64_t SpawnSeed(uint64_t engineSeed, int levelSeed) {
  // A large odd multiplier spreads neighbouring engine seeds apart.
  return engineSeed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(static_cast<uint32_t>(levelSeed));
}

SpawnDraw DrawSpawn(engine::Random& random) {
  SpawnDraw draw;
  draw.angle = std::fmod(random.Range(0.0f, TWO_PI), TWO_PI);  // the closed range's top end is the start again
  draw.gesture = static_cast<GESTURES>(random.Range(0, static_cast<int>(GESTURES::COUNT)));
  return draw;
}

}  // namespace LineKnightGame
