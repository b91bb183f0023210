#pragma once
// MCGesture: a quiz answered by drawing a digit. The level shows up to three
// answer options, each with its answer text (from the language files) and
// the digit that picks it; a stroke recognised on "numbers.dat" as digit n
// picks the option in slot n. The right pick plays a reward, zooms the
// result picture out over a second and wins; a wrong pick loses at once.
// Strokes that do not read as a digit of a slot change nothing: the
// "unread" mark shows for UNREAD_SHOW_TIME seconds so the player draws again.
//
// The drawing area's pointer events are bound in the scene to
// OnPointerDown, OnDrag and OnPointerUp (every finger draws).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"
#include "engine/ui/event_data.h"
#include "games/mcgesture/GameItem.h"
#include "games/mcgesture/Gestures.h"
#include "games/mcgesture/OptionItem.h"
#include "games/mcgesture/ResultItem.h"
#include "input/TrailedStroke.h"
#include "recognition/gesture/DollarRecognizer.h"
#include "recognition/gesture/RecognizerData.h"

namespace MCGestureGame {

class Game : public BaseGame::Game<Game, GameItem> {
  using Framework = ::BaseGame::Game<Game, GameItem>;

 public:
  enum class STATE : int { CHECKING = 0, RESULT = 1 };

  static constexpr int MIN_CHECK_POINTS = StrokeCapture::MIN_CHECK_POINTS;
  static constexpr const char* FILE_NAME = "numbers.dat";
  static constexpr float UNREAD_SHOW_TIME = 1.0f;  // seconds the "unread" mark stays

  // --- scene settings ---
  engine::Ref<ResultItem> resultItem;
  engine::Ref<engine::ParticleSystem> trailObject;             // follows the finger
  std::vector<engine::Ref<OptionItem>> items;                  // in display order: slot 0, 1, 2
  std::vector<std::shared_ptr<engine::Texture>> gestureIcons;  // sign per GESTURES value
  GESTURES correctGesture = GESTURES::ZERO;
  engine::Ref<engine::GameObject> unreadMark;  // may be empty

  // --- state ---
  STATE state = STATE::CHECKING;
  TrailedStroke stroke;
  Lumetta::DollarRecognizer Recognizer;
  float unreadTicker = 0;  // seconds the mark has still to show

  // The options and the picture are driven by this game alone (the picture
  // only in RESULT), not by the framework's item list.
  Game() { autoAddItems = false; }

  void BeginGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void OnPointerDown(engine::BaseEventData* data);
  void OnDrag(engine::BaseEventData* data);
  void OnPointerUp(engine::BaseEventData* data);

  void OnDataLoaded(const Lumetta::RecognizerData& data);
  // Labels the slots (answer texts, signs) by the slot rule of OptionSlots.
  void InitOptions();
  // Picks the option in the slot `gestureName` reads as; other names only
  // show the "unread" mark.
  void ProcessGesture(std::string_view gestureName);

 private:
  void ShowUnread();
  std::string LevelName() const;
};

}  // namespace MCGestureGame
