#include "BotScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "GestureShapes.h"
#include "ShapePoints.h"
#include "engine/core/random.h"
#include "games/gesturedance/Game.h"
#include "games/gesturedance/GestureRow.h"

namespace gesturedancebot {

namespace {

using GestureDanceGame::Game;

// Stroke timing (seconds). The first row appears WAIT_TIME after the begin,
// each cleared row dances WAIT_TIME before the next; MARGIN keeps every
// press a few frames clear of a state change.
constexpr double MARGIN = 0.5;
constexpr double STROKE_SECONDS = 0.6;
constexpr double STROKE_GAP = 0.3;
constexpr int STROKE_POINTS = 36;  // about one drag event per frame at 60 fps

// Where strokes are drawn: a square on the drawing area below the row.
constexpr float BOX_LEFT = 200, BOX_BOTTOM = 420, BOX_SIZE = 320;  // pixels

// The first way of drawing each gesture, as the template files know it.
const std::vector<glm::vec2>& IdealPath(GestureDanceGame::GESTURES gesture) {
  static const std::vector<gesturegen::Shape> shapes = gesturegen::GestureShapes();
  return gesturegen::FirstVariant(shapes, std::string(GestureDanceGame::GestureName(gesture))).path;
}

nlohmann::json StrokeEvent(double time, GestureDanceGame::GESTURES gesture) {
  nlohmann::json points = nlohmann::json::array();
  for (const glm::vec2& p : gesturegen::EvenlySpaced(IdealPath(gesture), STROKE_POINTS))
    points.push_back({std::lround(BOX_LEFT + p.x * BOX_SIZE), std::lround(BOX_BOTTOM + p.y * BOX_SIZE)});
  return {{"t", std::round(time * 1000) / 1000},
          {"gesture", GestureDanceGame::GestureName(gesture)},
          {"stroke", points},
          {"duration", STROKE_SECONDS}};
}

}  // namespace

LevelRows ReadLevelRows(const std::string& scenePath) {
  std::ifstream in(scenePath);
  if (!in) throw std::runtime_error(scenePath + ": cannot be read");
  const nlohmann::json scene = nlohmann::json::parse(in);
  for (const nlohmann::json& object : scene.value("objects", nlohmann::json::array()))
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
      if (component.value("type", "") == "GestureDanceGame.Game")
        return {component.value("MaxRounds", 3), component.value("MaxItemsOnOneRound", 3),
                component.value("randomSeed", 1)};
  throw std::runtime_error(scenePath + ": no GestureDanceGame.Game at the top level");
}

std::vector<std::vector<GestureDanceGame::GESTURES>> DrawRows(const LevelRows& level) {
  engine::Random random(static_cast<uint64_t>(level.randomSeed));
  std::vector<std::vector<GestureDanceGame::GESTURES>> rows;
  for (int round = 0; round < std::max(1, level.maxRounds); ++round)
    rows.push_back(GestureDanceGame::DrawGestureRow(random, std::max(1, level.maxItemsOnOneRound)));
  return rows;
}

nlohmann::json BotEvents(const std::vector<std::vector<GestureDanceGame::GESTURES>>& rows) {
  nlohmann::json events = nlohmann::json::array();
  double rowShown = Game::WAIT_TIME;
  for (const std::vector<GestureDanceGame::GESTURES>& row : rows) {
    double t = rowShown + MARGIN;
    for (GestureDanceGame::GESTURES gesture : row) {
      events.push_back(StrokeEvent(t, gesture));
      t += STROKE_SECONDS + STROKE_GAP;
    }
    rowShown = t - STROKE_GAP + Game::WAIT_TIME;
  }
  return {{"events", events}};
}

std::string BotText(const nlohmann::json& document) {
  std::string text = "{\"events\": [\n";
  const nlohmann::json& events = document.at("events");
  for (size_t i = 0; i < events.size(); ++i) text += "  " + events[i].dump() + (i + 1 < events.size() ? ",\n" : "\n");
  return text + "]}\n";
}

}  // namespace gesturedancebot
