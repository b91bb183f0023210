#pragma once
// The bot strokes of a LineKnight level: the enemies' signs as the level's
// spawn source draws them (SpawnDraw.h, with the engine seed of headless
// runs), one digit stroke per enemy in spawn order, each drawn after the
// enemy appears and early enough that the weapon lands before it arrives.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "SceneFile.h"
#include "games/lineknight/SpawnDraw.h"

namespace digitbot {

// Seconds from the level's begin to the first spawn tick's start (the HUD
// comes up within a few frames), and the least time a weapon must land
// before its enemy would reach the knight.
constexpr double KNIGHT_PLAY_START = 0.25;
constexpr double KNIGHT_SAFETY = 0.5;

struct Enemy {
  double spawnTime = 0;  // seconds after the level's begin
  double arrivalTime = 0;
  LineKnightGame::GESTURES sign = LineKnightGame::GESTURES::ZERO;
};

// The enemies of a level in spawn order, for an engine seeded with `engineSeed`.
std::vector<Enemy> LineKnightEnemies(const SceneFile& scene, uint64_t engineSeed);

// One stroke per enemy; throws std::runtime_error naming the level when a
// stroke cannot land in time (the level is too fast to be played).
nlohmann::json LineKnightEvents(const SceneFile& scene, uint64_t engineSeed);

}  // namespace digitbot
