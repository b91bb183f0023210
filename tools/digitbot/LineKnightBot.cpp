/*
 * Predicts when each enemy of a level spawns, arrives and which sign it carries, then schedules
 * one digit stroke for each. LineKnightEnemies reads the scene and replays the seeded random
 * draws; LineKnightEvents walks that list in order, letting no stroke start before the previous
 * one and its pause are over.
 */
#include "LineKnightBot.h"

#include <algorithm>
#include <stdexcept>

#include "DigitStroke.h"
#include "games/lineknight/Game.h"

namespace digitbot {

namespace {

constexpr double SPAWN_MARGIN = 0.2;  // a stroke starts this long after its enemy appears

// The Speed of each ObstacleItem under the enemies' parent, in child order.
std::vector<float> EnemySpeeds(const SceneFile& scene, const nlohmann::json& game) {
  std::vector<float> speeds;
  const nlohmann::json& parent = scene.Referenced(game.at("ObstaclesParent"));
  for (const nlohmann::json& child : parent.value("children", nlohmann::json::array()))
    for (const nlohmann::json& component : child.value("components", nlohmann::json::array()))
      if (component.value("type", "") == "LineKnightGame.ObstacleItem")
        speeds.push_back(component.value("Speed", 1.0f));
  if (speeds.empty()) throw std::runtime_error(scene.path + ": no enemies");
  return speeds;
}

}  // namespace

std::vector<Enemy> LineKnightEnemies(const SceneFile& scene, uint64_t engineSeed) {
  const nlohmann::json& game = scene.Component("LineKnightGame.Game");
  const double spawnTime = game.value("spawnTime", 0.5);
  // At least 1, because the enemy index is divided by it below.
  const int numSpawn = std::max(1, game.value("numSpawn", 1));
  const double radius = game.value("Radius", 10.0);
  engine::Random random(LineKnightGame::SpawnSeed(engineSeed, game.value("randomSeed", 1)));
  std::vector<Enemy> enemies;
  const std::vector<float> speeds = EnemySpeeds(scene, game);
  for (size_t k = 0; k < speeds.size(); ++k) {
    Enemy enemy;
    // Integer division groups enemies into ticks: with spawnTime 0.5 and numSpawn 2, enemies 0 and
    // 1 appear at 0.75 s, enemy 2 at 1.25 s.
    enemy.spawnTime = KNIGHT_PLAY_START + spawnTime * static_cast<double>(k / numSpawn + 1);
    enemy.arrivalTime = enemy.spawnTime + radius / speeds[k];
    // Exactly one draw per enemy, in spawn order; an extra or skipped draw would shift every later
    // sign.
    enemy.sign = LineKnightGame::DrawSpawn(random).gesture;
    enemies.push_back(enemy);
  }
  return enemies;
}

nlohmann::json LineKnightEvents(const SceneFile& scene, uint64_t engineSeed) {
  nlohmann::json events = nlohmann::json::array();
  double free = 0;  // when the previous stroke and its pause are over
  for (const Enemy& enemy : LineKnightEnemies(scene, engineSeed)) {
    // Two enemies spawning at 0.75 s get strokes at 0.95 s and 1.85 s, as the first occupies 0.6 s
    // plus a 0.3 s pause.
    const double start = std::max(enemy.spawnTime + SPAWN_MARGIN, free);
    const double lands = start + STROKE_SECONDS + LineKnightGame::WeaponItem::FLYING_TIME;
    if (lands > enemy.arrivalTime - KNIGHT_SAFETY)
      throw std::runtime_error(scene.path + ": enemy " + std::to_string(events.size()) + " arrives at " +
                               std::to_string(enemy.arrivalTime) + " s, before a stroke can stop it");
    events.push_back(DigitStrokeEvent(start, static_cast<int>(enemy.sign)));
    free = start + STROKE_SECONDS + STROKE_GAP;
  }
  return events;
}

}  // namespace digitbot
