#pragma once
// The DrawAI overlay ("UI/HUD/DrawAI"): the eraser button, the target word
// and the machine's latest guess (its guess and bingo texts).
#include <functional>
#include <string>

#include "engine/ui/graphic.h"
#include "ui/UIView.h"

namespace DrawAI {

class HUD : public UIView {
 public:
  static constexpr const char* PATH = "UI/HUD/DrawAI";

  // Run by the eraser button; set by the game while it runs, may be empty.
  std::function<void()> EraserButtonAction;
  // Labels, each may be absent.
  engine::Ref<engine::Text> targetText;  // the word to draw
  engine::Ref<engine::Text> guessText;   // what the machine says about the drawing

  // The eraser button's handler: runs EraserButtonAction when set.
  void OnEraserButtonPressed();
  void SetTarget(const std::string& text);
  void SetGuess(const std::string& text);
};

}  // namespace DrawAI
