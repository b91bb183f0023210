#pragma once
// Stencil: the player paints a picture layer by layer through stencils.
// For each layer the stencil slides in (ADD_MASK), the player paints
// (DRAW) until 95 % of the layer's open area is covered, the painted layer
// becomes a flat colour and the stencil slides out (REMOVE_MASK), and the
// next layer follows after half a second (IDLE). Won after the last layer;
// there is no lose rule.
//
// The picture area's pointer events are bound in the scene to
// OnPointerDown, OnDrag, OnPointerUp, OnPointerEnter and OnPointerExit.
// Only the first finger (or the mouse) paints.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/event_data.h"
#include "games/stencil/GameItem.h"
#include "games/stencil/ProgressFill.h"
#include "ui/UIView.h"

namespace StencilGame {

class Brush;
class DrawCanvas;
class StencilMask;

class Game : public BaseGame::Game<Game, GameItem> {
 public:
  using Base = ::BaseGame::Game<Game, GameItem>;

  enum class State : int32_t { IDLE = 0, ADD_MASK = 1, DRAW = 2, REMOVE_MASK = 3, WIN = 4 };

  struct PaintLayer {
    engine::Color color{1, 1, 1, 1};
    std::shared_ptr<engine::Texture> mask;  // red 255: paintable; the canvas's size
  };

  static constexpr float IDLE_WAIT_TIME = 0.5f;  // pause between layers, seconds

  // --- scene settings ---
  engine::Ref<DrawCanvas> drawCanvas;
  engine::Ref<StencilMask> stencilMask;
  engine::Ref<Brush> BrushModel;
  std::vector<PaintLayer> paintLayers;    // in painting order
  engine::Vec3 offset{0};                 // added to every pointer position
  engine::Ref<ProgressFill> progressBar;  // the current layer's coverage; may be absent

  // --- state ---
  State state = State::IDLE;
  bool isDrawing = false, isTouchInside = false;
  engine::Vec3 lastDrawPosition{0};
  int paintStep = 0;
  int numPaintSteps = 0;
  std::vector<std::vector<uint64_t>> paintMasks;  // block masks of the layers
  float idleTimer = 0;

  // On creation: the layers' block masks.
  void Awake() override;
  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void OnPointerDown(engine::BaseEventData* data);
  void OnDrag(engine::BaseEventData* data);
  void OnPointerUp(engine::BaseEventData* data);
  void OnPointerEnter(engine::BaseEventData* data);
  void OnPointerExit(engine::BaseEventData* data);

  // Moves the brush towards `position` and, once it touches the picture,
  // paints from where the brush is to `position`.
  void CheckDrawAt(const engine::Vec3& position);
  void SetState(State newState);

 private:
  void BuildPaintMasks();
  void EnterLayer();
  void LeaveLayer();
  void PlayStencilFeedback();
  bool StrokeHeldInside() const { return isDrawing && isTouchInside; }

  engine::Ref<UIView> hud;
};

}  // namespace StencilGame

template <>
struct engine::EnumNames<StencilGame::Game::State> {
  using S = StencilGame::Game::State;
  static constexpr std::pair<const char*, S> values[] = {{"IDLE", S::IDLE},
                                                         {"ADD_MASK", S::ADD_MASK},
                                                         {"DRAW", S::DRAW},
                                                         {"REMOVE_MASK", S::REMOVE_MASK},
                                                         {"WIN", S::WIN}};
};
