/*
 * Brings up a gesture level and drives it directly, without the input queue. The constructor
 * registers the types, loads the scene, lets the caller adjust the game and only then begins it.
 * After that, ClearRow hands gesture names to the game, while Draw replays a point list as press,
 * drags and release; GestureStroke makes such lists from the template shapes.
 */
#include "tests/games/gesturedance/level_fixture.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "games/gesturedance/RegisterGestureDanceTypes.h"
#include "games/props/RegisterPropTypes.h"

namespace gesturedance_test {

using level_test::PointerAt;

Level::Level(const std::string& scene, double fps, const std::function<void(GestureDanceGame::Game&)>& beforeBegin)
    : fps_(fps), level_(fps, [] {
        RegisterPropTypes();
        RegisterGestureDanceTypes();
      }) {
  game_ = &level_.LoadGame<GestureDanceGame::Game>(scene);
  if (beforeBegin) beforeBegin(*game_);
  game_->BeginGame(false);
}

void Level::ClearRow() {
  // The front icon is read afresh on each pass, so the loop relies on ProcessGesture taking the
  // matched icon out of gestureItems.
  while (!game_->gestureItems.empty())
    game_->ProcessGesture(GestureDanceGame::GestureName(game_->gestureItems.front()->Gesture()));
}

void Level::Draw(const std::vector<glm::vec2>& points) {
  engine::PointerEventData down = PointerAt(points.front());
  game_->OnPointerDown(&down);
  for (size_t i = 1; i < points.size(); ++i) {
    engine::PointerEventData drag = PointerAt(points[i]);
    game_->OnDrag(&drag);
  }
  engine::PointerEventData up = PointerAt(points.back());
  game_->OnPointerUp(&up);
}

float Level::Level_dB(const char* parameter) {
  float decibels = 0;
  EXPECT_TRUE(engine::AudioSystem::Get().mixer().GetFloat(parameter, decibels)) << parameter;
  return decibels;
}

std::vector<glm::vec2> GestureStroke(GESTURES gesture, int count, float size) {
  static const std::vector<gesturegen::Shape> shapes = gesturegen::GestureShapes();
  const auto shape = std::find_if(shapes.begin(), shapes.end(), [gesture](const gesturegen::Shape& s) {
    return s.name == GestureDanceGame::GestureName(gesture);
  });
  EXPECT_NE(shape, shapes.end());
  const std::vector<glm::vec2>& path = shape->variants.front().path;
  std::vector<float> lengths{0};
  for (size_t i = 1; i < path.size(); ++i) lengths.push_back(lengths.back() + glm::distance(path[i - 1], path[i]));
  std::vector<glm::vec2> points;
  for (int k = 0; k < count; ++k) {
    // Spacing goes by arc length, not by path vertex: a path 6 long with count 4 is sampled at 0,
    // 2, 4 and 6. The division needs a count of at least 2.
    const float at = lengths.back() * static_cast<float>(k) / static_cast<float>(count - 1);
    // At distance 0 the search returns index 0, which has no segment before it, hence the lower
    // bound of 1.
    const size_t i =
        std::clamp<size_t>(std::lower_bound(lengths.begin(), lengths.end(), at) - lengths.begin(), 1, path.size() - 1);
    const float span = lengths[i] - lengths[i - 1];
    // Repeated path vertices give a zero span, where the blend stays at 0 instead of dividing by
    // it.
    points.push_back(size * glm::mix(path[i - 1], path[i], span > 0 ? (at - lengths[i - 1]) / span : 0.0f));
  }
  return points;
}

}  // namespace gesturedance_test
