#pragma once
// DrawAI: the player draws the level's target word and the machine guesses.
// Each finger lift (at most once a second) crops the whole drawing, scales
// it to 64 x 64 and asks the sketch classifier. A wrong guess is said in the
// dialog bubble (and the HUD), and the level's title comes back 3 s later; a
// right guess cheers and wins the level 2 s later. There is no losing: the
// eraser clears the canvas for a new try.
//
// The drawing area's pointer events are bound in the scene to OnTouchDown,
// OnTouchDrag, OnTouchUp, OnTouchEnter and OnTouchExit. Only the first
// finger (or the mouse) draws.
#include <memory>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/math.h"
#include "engine/render/render_texture.h"
#include "games/drawai/DrawCanvas.h"
#include "games/drawai/GameItem.h"
#include "games/drawai/HUD.h"
#include "recognition/sketch/TensorModel.h"

namespace engine {
struct BaseEventData;
}

namespace DrawAI {

class Game : public BaseGame::Game<Game, GameItem> {
  using Base = ::BaseGame::Game<Game, GameItem>;

 public:
  static constexpr int MAX_AI_GUESS_TEXT = 18;       // "AI_TEXT_01" ... "AI_TEXT_18"
  static constexpr int MAX_BINGO_TEXT = 2;           // "AI_TEXT_BINGO_01", "AI_TEXT_BINGO_02"
  static constexpr float WIN_TIMER = 2.0f;           // seconds from the right guess to the win
  static constexpr float COUNT_DOWN_PREDICT = 1.0f;  // least seconds between two predictions
  static constexpr float TITLE_TIMER = 3.0f;         // seconds from a wrong guess to the title

  // --- scene settings ---
  std::string itemName = "Apple";  // the target word, compared case-insensitively
  engine::Ref<DrawCanvas> canvasRenderer;
  // Scene data of the classifier-sized target; the image is now worked out
  // from the canvas stamps straight at predefinedRect's size, so it stays unused.
  std::shared_ptr<engine::RenderTexture> predictTexture;
  engine::Ref<TensorModel> tensorModel;
  // The classifier's input image; made on creation when absent (64 x 64, one channel).
  std::shared_ptr<engine::Texture> predefinedPredictTex;
  engine::Rect predefinedRect{0, 0, 64, 64};  // the classifier image's size

  // --- state ---
  engine::Vec2 lastPosition{0};  // last world point painted
  bool isTouchInside = false;
  bool isDrawing = false;
  engine::PixelRect lastCrop{};  // the canvas rectangle of the last prediction
  // World bounding box of everything drawn since the last clear, valid
  // while hasBounds (an explicit flag: a box corner may well be (0, 0)).
  engine::Vec2 minVector{0}, maxVector{0};
  bool hasBounds = false;
  engine::Ref<engine::AudioSource> drawingAmb;  // the drawing sound of the stroke in progress
  engine::Ref<HUD> hud;
  float titleTicker = TITLE_TIMER;  // runs from 0 to TITLE_TIMER after a wrong guess
  bool isCorrect = false;
  float tickerWin = WIN_TIMER;  // runs from 0 to WIN_TIMER after the right guess
  float ticker = 0;             // prediction cool-down, seconds left

  void Awake() override;
  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void OnTouchDown(engine::BaseEventData* data);
  void OnTouchDrag(engine::BaseEventData* data);
  void OnTouchUp(engine::BaseEventData* data);
  void OnTouchEnter(engine::BaseEventData* data);
  void OnTouchExit(engine::BaseEventData* data);

  // The eraser: forgets the bounding box and empties the canvas.
  void Clear();
  // Crops the drawing, scales it to 64 x 64 and asks the classifier
  // (nothing after the right answer, or before anything is drawn).
  void RaisePrediction();
  // The classifier's answer: `word` is the word it reports.
  void OnPredictionResponse(const std::string& word, bool correct);
  // Shows the level's task text again (not after the right answer).
  void ShowTitle();

 private:
  void OnHUDLoaded(UIView* view);
  void OnHUDUnloaded();
  void UpdateRect(engine::Vec2 position);
  // The crop rectangle of the drawing so far (empty before anything is drawn).
  engine::PixelRect CropRect() const;
  void ShowDialog(const std::string& text);
  void StopDrawingSound();

  engine::Event<const std::string&, bool>::Id predictionListener = 0;
};

// "ITEM_{WORD}": the word in upper case with spaces as "_" (the text id of a catalogue word).
std::string ItemTextId(const std::string& word);

}  // namespace DrawAI
