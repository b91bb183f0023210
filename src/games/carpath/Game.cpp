/*
 * Lets the player draw one path per car, then drives all cars together and judges the result. A
 * press picks a car, drags add to both its path and the picture on the canvas, and the release
 * checks whether each car now has a path. If so, the state moves from DRAWING to CAR_RUNNING and
 * the frame update takes over. The handlers share the selected car, the last position and two
 * flags for drawing and being inside the area.
 */
#include "games/carpath/Game.h"

#include "games/carpath/Car.h"
#include "games/carpath/DrawCanvas.h"
#include "play/GeneralHUD.h"
#include "play/LevelHUD.h"

namespace CarPathGame {

namespace {

// The pointer record of the first finger or the mouse; nullptr for anything else.
engine::PointerEventData* PrimaryPointer(engine::BaseEventData* data) {
  auto* pointer = dynamic_cast<engine::PointerEventData*>(data);
  return pointer && pointer->pointerId <= 0 ? pointer : nullptr;
}

}  // namespace

void Game::BeginGame(bool isRefresh) {
  Base::BeginGame(isRefresh);
  // The view may load after the game is gone, so the callback tests a Ref before storing it.
  LevelHUD::Open(GeneralHUD::PATH, isRefresh, [self = engine::Ref<Game>(this)](UIView* view) {
    if (self) self->hud = engine::Ref<UIView>(view);
  });
}

void Game::EndGame(bool isRefresh) {
  Base::EndGame(isRefresh);
  hud.Reset();
  LevelHUD::Close(isRefresh);
}

void Game::UpdateGame(float dt) {
  Base::UpdateGame(dt);
  if (gameState == GameState::CAR_RUNNING) DriveCars(dt);
}

void Game::DriveCars(float dt) {
  size_t done = 0, parked = 0;
  for (const engine::Ref<Car>& car : cars) {
    if (!car) continue;
    // Booleans are added as 0 or 1. With three cars, two parked and one crashed, done is 3 and
    // parked is 2, so the level is lost; while done is below 3 nothing is decided.
    done += car->Run(dt);
    parked += car->HitGoal();
  }
  if (done < cars.size()) return;
  if (parked == cars.size()) SetWin();
  else SetLose();
}

// Cars must be put into RUN here, because Car::Run does nothing in any other state.
void Game::SetState(GameState state) {
  gameState = state;
  if (state == GameState::DRAWING) Clear();
  if (state == GameState::CAR_RUNNING)
    for (const engine::Ref<Car>& car : cars)
      if (car) car->SetState(Car::STATE::RUN);
}

void Game::Clear() {
  if (canvasRenderer) canvasRenderer->ClearImage();
}

void Game::SpawnExplosion(const engine::Vec3& position) {
  if (!explosion) return;
  engine::GameObject* puff = engine::GameObject::Instantiate(*explosion, &transform());
  // Placed before it is activated, so the effect does not start at the template's position.
  puff->transform().SetPosition(position);
  puff->SetActive(true);
}

Car* Game::PickCar(const engine::Vec3& position) const {
  // The first car in list order within hitDistance is taken, not the nearest, so order matters
  // where cars stand close together.
  for (const engine::Ref<Car>& car : cars)
    if (car && glm::distance(car->transform().position(), position) <= hitDistance) return car.Get();
  return nullptr;
}

bool Game::EveryCarHasAPath() const {
  for (const engine::Ref<Car>& car : cars)
    if (car && !car->HasPath()) return false;
  return true;
}

// --- pointer handlers ---

void Game::OnTouchDown(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (!pointer || gameState != GameState::DRAWING) return;
  Car* car = PickCar(pointer->pointerCurrentRaycast.worldPosition);
  if (!car) return;
  selectedCar = car;
  // HasPath has to be asked before ResetPath below empties the path; a car with no path yet leaves
  // the canvas alone.
  if (car->HasPath()) Clear();
  if (canvasRenderer) canvasRenderer->SetPathColor(car->pathColor);
  isDrawing = isTouchInside = true;
  car->ResetPath();
  lastPosition = car->transform().position();
  // A piece of zero length marks the start at the car itself.
  if (canvasRenderer) canvasRenderer->Draw(lastPosition, lastPosition);
}

void Game::OnTouchDrag(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  // Moves outside the area are skipped. On return, the next piece runs straight from the last
  // position inside, and AddPoint fills in the points between.
  if (!pointer || gameState != GameState::DRAWING || !selectedCar || !isDrawing || !isTouchInside) return;
  const engine::Vec3 p = pointer->pointerCurrentRaycast.worldPosition;
  if (canvasRenderer) canvasRenderer->Draw(lastPosition, p);
  selectedCar->AddPoint(p);
  lastPosition = p;
}

void Game::OnTouchUp(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (!pointer || gameState != GameState::DRAWING || !selectedCar) return;
  // Released outside, the path keeps the points it has and gains no last one. A press and release
  // without a drag still stores one point, which is enough to count as a path.
  if (isDrawing && isTouchInside) {
    const engine::Vec3 p = pointer->pointerCurrentRaycast.worldPosition;
    if (canvasRenderer) canvasRenderer->Draw(lastPosition, p);
    selectedCar->AddPoint(p);
  }
  isDrawing = isTouchInside = false;
  // Runs after the last point is added, so the car just drawn is included in the check.
  if (EveryCarHasAPath()) SetState(GameState::CAR_RUNNING);
  selectedCar.Reset();
}

void Game::OnTouchEnter(engine::BaseEventData* data) {
  // Only the flag changes here; drawing resumes if isDrawing is still set from the press.
  if (PrimaryPointer(data)) isTouchInside = true;
}

void Game::OnTouchExit(engine::BaseEventData* data) {
  if (PrimaryPointer(data)) isTouchInside = false;
}

}  // namespace CarPathGame
