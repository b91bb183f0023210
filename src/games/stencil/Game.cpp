/*
 * Runs the layer cycle as a state machine: UpdateGame decides when a state is over, and SetState
 * does the work of entering the next one. The pointer handlers feed positions to CheckDrawAt,
 * which moves the brush and passes stroke pieces to the canvas. The canvas's filled share in turn
 * ends the DRAW state. paintStep selects the layer in both paintLayers and paintMasks, so the two
 * lists must keep the same order and length.
 */
#include "games/stencil/Game.h"

#include "games/paint/BlockMask.h"
#include "games/stencil/Brush.h"
#include "games/stencil/DrawCanvas.h"
#include "games/stencil/StencilMask.h"
#include "play/GeneralHUD.h"
#include "play/LevelHUD.h"
#include "services/util/Logger.h"
#include "sound/HapticFeedback.h"
#include "sound/SoundSystem.h"

namespace StencilGame {

namespace {

// The pointer record of the first finger or the mouse; nullptr for anything else.
engine::PointerEventData* PrimaryPointer(engine::BaseEventData* data) {
  // The cast gives nullptr for null data and for other event types. Ids of 0 and below pass; a
  // second finger with id 1 is dropped.
  auto* pointer = dynamic_cast<engine::PointerEventData*>(data);
  return pointer && pointer->pointerId <= 0 ? pointer : nullptr;
}

}  // namespace

void Game::Awake() {
  Base::Awake();
  // Taken once here, like the block masks: layers added to paintLayers later are not played unless
  // both are brought up to date.
  numPaintSteps = static_cast<int>(paintLayers.size());
  BuildPaintMasks();
}

void Game::BuildPaintMasks() {
  paintMasks.clear();
  for (const PaintLayer& layer : paintLayers)
    paintMasks.push_back(layer.mask ? Paint::BuildBlockMask(*layer.mask) : Paint::BlockMask{});
}

void Game::BeginGame(bool isRefresh) {
  Base::BeginGame(isRefresh);
  LevelHUD::Open(GeneralHUD::PATH, isRefresh, [self = engine::Ref<Game>(this)](UIView* view) {
    if (self) self->hud = engine::Ref<UIView>(view);
  });
  // Set directly, not through SetState, whose IDLE entry would count a layer as done and start the
  // game at the second one.
  state = State::IDLE;
  isDrawing = isTouchInside = false;
  idleTimer = 0;
  paintStep = 0;
  if (progressBar) progressBar->SetProgress(0);
  // A mask that does not fit the canvas cannot be measured right: say which.
  const int col = drawCanvas ? drawCanvas->canvasCol() : 0, row = drawCanvas ? drawCanvas->canvasRow() : 0;
  for (const PaintLayer& layer : paintLayers) {
    // A mismatch is only reported; the game still starts. Without a canvas, masks are compared
    // with 0 x 0.
    const std::string error = layer.mask ? Paint::MaskSizeError(*layer.mask, col, row) : "a layer has no mask";
    if (!error.empty())
      Lumetta::Utilities::Logger::Error("StencilGame.Game on \"" + gameObject().name + "\": " + error, "[Stencil]");
  }
}

void Game::EndGame(bool isRefresh) {
  Base::EndGame(isRefresh);
  hud.Reset();
  LevelHUD::Close(isRefresh);
}

void Game::UpdateGame(float dt) {
  Base::UpdateGame(dt);
  switch (state) {
    case State::IDLE:
      idleTimer += dt;
      // The wait also comes before the first layer. With 3 layers, steps 0, 1 and 2 are painted;
      // after the third, paintStep is 3 and the game is won.
      if (idleTimer >= IDLE_WAIT_TIME) SetState(paintStep < numPaintSteps ? State::ADD_MASK : State::WIN);
      break;
    case State::ADD_MASK:
      // PlayIn raised the flag on entering this state, and the clip's call of FinishPlaying clears
      // it. Without a stencil the next update moves on.
      if (!stencilMask || !stencilMask->IsPlayingAnimation()) SetState(State::DRAW);
      break;
    case State::DRAW:
      if (progressBar && drawCanvas) progressBar->SetProgress(drawCanvas->FilledRatio());
      if (drawCanvas && drawCanvas->HasFinishedDrawing()) SetState(State::REMOVE_MASK);
      break;
    case State::REMOVE_MASK:
      if (!stencilMask || !stencilMask->IsPlayingAnimation()) SetState(State::IDLE);
      break;
    case State::WIN: break;
  }
}

void Game::SetState(State newState) {
  if (newState == state) return;
  state = newState;
  switch (newState) {
    case State::IDLE:
      // The stencil gives up its mask only now, after sliding out, since it still has to show the
      // mask on the way.
      if (stencilMask) stencilMask->EndDraw();
      idleTimer = 0;
      // Counted here and not in LeaveLayer, which still needs the index of the layer just painted.
      ++paintStep;
      break;
    case State::ADD_MASK: EnterLayer(); break;
    case State::DRAW:
      // A finger held since the previous layer leaves isDrawing set, so the brush LeaveLayer
      // raised comes down again without a new press.
      if (StrokeHeldInside() && BrushModel) BrushModel->BrushDown();
      break;
    case State::REMOVE_MASK: LeaveLayer(); break;
    case State::WIN: SetWin(); break;
  }
}

void Game::EnterLayer() {
  // The index is in range because UpdateGame enters ADD_MASK only while paintStep is below
  // numPaintSteps.
  const PaintLayer& layer = paintLayers[paintStep];
  if (drawCanvas) drawCanvas->BeginDraw(layer.color, layer.mask, paintMasks[paintStep]);
  if (stencilMask) {
    stencilMask->BeginDraw(layer.color, layer.mask);
    stencilMask->PlayIn();
  }
  if (BrushModel) BrushModel->SetColor(layer.color);
  if (progressBar) progressBar->SetProgress(0);
  PlayStencilFeedback();
}

void Game::LeaveLayer() {
  const PaintLayer& layer = paintLayers[paintStep];
  if (drawCanvas) {
    drawCanvas->AddBackgroundLayer(layer.mask, layer.color);
    drawCanvas->EndDraw();
  }
  if (stencilMask) stencilMask->PlayOut();
  if (StrokeHeldInside() && BrushModel) BrushModel->BrushUp();
  // The layer ends before full coverage, so the bar is filled up here.
  if (progressBar) progressBar->SetProgress(1);
  PlayStencilFeedback();
}

void Game::PlayStencilFeedback() {
  HapticFeedback::Generate(UIFeedbackType::ImpactLight);
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(ExSoundIDs::SFX_WHOOP_SMALL_1, ExSoundIDs::SFX_WHOOP_SMALL_4);
}

void Game::CheckDrawAt(const engine::Vec3& position) {
  if (!BrushModel) return;
  // Read before SetPos, which may move the brush; afterwards the start of this stroke piece would
  // be lost.
  lastDrawPosition = BrushModel->transform().position();
  BrushModel->SetPos(position);
  if (!BrushModel->CanDrawing) return;
  BrushModel->UpdateBrushAngle(lastDrawPosition, position);
  if (drawCanvas) drawCanvas->Draw(lastDrawPosition, position);
}

// --- pointer handlers ---

void Game::OnPointerDown(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  // A press outside DRAW is not remembered, so a finger put down while the stencil slides in has
  // to press again.
  if (!pointer || state != State::DRAW) return;
  isDrawing = isTouchInside = true;
  if (BrushModel) BrushModel->StartDrawing();
  CheckDrawAt(pointer->pointerPressRaycast.worldPosition + offset);
}

void Game::OnDrag(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (!pointer || !StrokeHeldInside()) return;
  CheckDrawAt(pointer->pointerCurrentRaycast.worldPosition + offset);
}

void Game::OnPointerUp(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (!pointer) return;
  // The last piece is painted before the flags are cleared, because StrokeHeldInside depends on
  // them.
  if (StrokeHeldInside()) CheckDrawAt(pointer->pointerCurrentRaycast.worldPosition + offset);
  isDrawing = isTouchInside = false;
  if (BrushModel) BrushModel->StopDrawing();
}

void Game::OnPointerEnter(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (!pointer) return;
  isTouchInside = true;
  if (!isDrawing) return;
  if (BrushModel) BrushModel->BrushDown();
  CheckDrawAt(pointer->pointerCurrentRaycast.worldPosition + offset);
}

void Game::OnPointerExit(engine::BaseEventData* data) {
  // isDrawing stays set, so a finger that comes back in resumes its stroke through OnPointerEnter.
  if (PrimaryPointer(data)) isTouchInside = false;
}

}  // namespace StencilGame
