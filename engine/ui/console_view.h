#pragma once
// The drawn developer console: a panel with the console's latest log lines
// and a text field. The toggle key ("backquote") opens and closes it; while
// it is open, typed text goes into the field, "backspace" removes the last
// character and "return" runs the line through Console::Execute.
//
// A view of a Console on the same object or set with Bind; it draws
// nothing (its panel is hidden) while the console is closed.
#include <string>

#include "engine/core/component.h"
#include "engine/platform/console.h"

namespace engine {

class GameObject;
class Text;

class ConsoleView final : public Component {
 public:
  Ref<GameObject> panel;  // shown while the console is open
  Ref<Text> logText;      // the latest lines, oldest first
  Ref<Text> inputText;    // "> " + the line being typed
  std::string toggleKey = "backquote";
  int visibleLines = 14;  // log lines shown in the small form; twice as many in the full form

  // Shows `console` (nothing bound: the Console on this object).
  void Bind(Console* console);
  Console* console() const { return console_.Get(); }
  const std::string& line() const { return line_; }

  void Start() override;
  void Update() override;

 private:
  void Toggle();
  void TakeTypedText();
  void Refresh();

  Ref<Console> console_;
  std::string line_;
};

}  // namespace engine
