#pragma once
// CarPath: the player draws, for every car, a path from the car to its own
// parking spot on the ground (world x and z). The release that leaves every
// car with a path starts them all; each drives its path one point per
// frame. Won when every car has parked on its own spot; lost once every car
// has stopped and any has not. A car that touches an obstacle or drives
// into another car's spot is blown away and stops.
//
// The touch area over the ground sends its pointer events to OnTouchDown,
// OnTouchDrag, OnTouchUp, OnTouchEnter and OnTouchExit; their hit positions
// lie on the ground. Only the first finger (or the mouse) draws.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/event_data.h"
#include "games/carpath/GameItem.h"
#include "ui/UIView.h"

namespace CarPathGame {

class Car;
class DrawCanvas;

class Game : public BaseGame::Game<Game, GameItem> {
 public:
  using Base = ::BaseGame::Game<Game, GameItem>;

  enum class GameState : int32_t { DRAWING = 0, CAR_RUNNING = 1, CRASHING = 2 };

  // --- scene settings ---
  engine::Ref<DrawCanvas> canvasRenderer;
  std::vector<engine::Ref<Car>> cars;         // in pick order
  float hitDistance = 0.5f;                   // how close a press must be to a car to pick it
  engine::Ref<engine::GameObject> explosion;  // inactive template spawned where a car is blown away

  // --- state ---
  engine::Ref<Car> selectedCar;
  bool isDrawing = false, isTouchInside = false;
  engine::Vec3 lastPosition{0};
  GameState gameState = GameState::DRAWING;

  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  // In CAR_RUNNING: the driving step.
  void UpdateGame(float dt) override;

  void OnTouchDown(engine::BaseEventData* data);
  void OnTouchDrag(engine::BaseEventData* data);
  void OnTouchUp(engine::BaseEventData* data);
  void OnTouchEnter(engine::BaseEventData* data);
  void OnTouchExit(engine::BaseEventData* data);
  // Empties the canvas (the recorded paths stay).
  void Clear();

  void SetState(GameState state);
  void SpawnExplosion(const engine::Vec3& position);

 private:
  Car* PickCar(const engine::Vec3& position) const;
  bool EveryCarHasAPath() const;
  void DriveCars(float dt);

  engine::Ref<UIView> hud;
};

}  // namespace CarPathGame

template <>
struct engine::EnumNames<CarPathGame::Game::GameState> {
  using S = CarPathGame::Game::GameState;
  static constexpr std::pair<const char*, S> values[] = {
      {"DRAWING", S::DRAWING}, {"CAR_RUNNING", S::CAR_RUNNING}, {"CRASHING", S::CRASHING}};
};
