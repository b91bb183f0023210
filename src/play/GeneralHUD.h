#pragma once
// The HUD several mini-games push ("UI/HUD/General"): a target counter, a
// result icon that hides itself after playing, and an optional hint label.
// The counter belongs to the games that count targets: it stays hidden
// until a game gives it a target (SetTarget or NextTarget), so a game
// without targets never shows it.
#include <string>

#include "engine/ui/graphic.h"
#include "play/ResultIcon.h"
#include "play/TargetUpdater.h"
#include "ui/UIView.h"

class GeneralHUD : public UIView {
 public:
  static constexpr const char* PATH = "UI/HUD/General";

  engine::Ref<TargetUpdater> target;
  engine::Ref<ResultIcon> resultIcon;
  engine::Ref<engine::Text> hintText;  // may be absent

  // Hides the target counter; the result icon hides itself after playing.
  void OnLoaded() override;
  // Show the counter and forward to it.
  void NextTarget();
  void SetTarget(int value);
  // Forwards to the counter without showing it.
  void Reset();
  // Shows the hint label if hidden and sets its text; nothing without a label.
  void SetText(const std::string& text);
  void HideText();
  void ShowResult(bool isWin);
  void DeactiveResultIcon();

 private:
  void ShowTarget();
};
