/*
 * Passes the eraser press to the game's callback and writes the labels, skipping whichever of them
 * is absent.
 */
#include "games/drawai/HUD.h"

namespace DrawAI {

void HUD::OnEraserButtonPressed() {
  if (EraserButtonAction) EraserButtonAction();
}

void HUD::SetTarget(const std::string& text) {
  if (targetText) targetText->text = text;
}

void HUD::SetGuess(const std::string& text) {
  if (guessText) guessText->text = text;
}

}  // namespace DrawAI
