/*
 * Drives a drawn console from the input system once a frame. Update either toggles the console or
 * takes typed text into line_, then Refresh copies the console's state into the panel and labels.
 * The console is held through a Ref and fetched again after a command has run, since that command
 * can destroy it.
 */
#include "engine/ui/console_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

// The toggle key also arrives as typed text; it never goes into the line.
constexpr char kToggleCharacter = '`';

// Drops the last UTF-8 character of `text`.
void PopCharacter(std::string& text) {
  while (!text.empty()) {
    const unsigned char last = static_cast<unsigned char>(text.back());
    text.pop_back();
    // For "é", bytes C3 A9, the first pass drops A9, a continuation byte, and goes on; the second
    // drops C3 and stops.
    if ((last & 0xC0) != 0x80) return;  // not a continuation byte: a whole character is gone
  }
}

}  // namespace

void ConsoleView::Bind(Console* console) { console_ = Ref<Console>(console); }

void ConsoleView::Start() {
  if (!console_) Bind(GetComponent<Console>());
  Refresh();
}

void ConsoleView::Update() {
  Console* console = console_.Get();
  if (!console) return;
  const Input& input = Input::Get();
  if (input.GetKeyDown(toggleKey)) Toggle();
  else if (console->IsOpen()) TakeTypedText();
  Refresh();
}

void ConsoleView::Toggle() {
  Console& console = *console_;
  if (console.IsOpen()) console.Close();
  else console.Open(ConsoleState::OpenSmall);
}

void ConsoleView::TakeTypedText() {
  const Input& input = Input::Get();
  for (char c : input.inputString())
    if (c != kToggleCharacter && c != '\n' && c != '\r') line_ += c;
  if (input.GetKeyDown("backspace")) PopCharacter(line_);
  if (input.GetKeyDown("return") && !line_.empty()) {
    const std::string typed = std::move(line_);
    // A moved-from string has unspecified contents, so it is emptied before the command runs.
    line_.clear();
    console_->Execute(typed);  // may destroy or close the console
  }
}

void ConsoleView::Refresh() {
  const Console* console = console_.Get();
  const bool open = console && console->IsOpen();
  if (panel) panel->SetActive(open);
  if (!open) return;
  if (logText) {
    // At least one line is asked for even if visibleLines is 0 or negative; 14 gives 14, or 28 in
    // the full form.
    const size_t shown =
        static_cast<size_t>(std::max(visibleLines, 1)) * (console->state() == ConsoleState::OpenFull ? 2 : 1);
    const auto& lines = console->lines();
    std::string joined;
    for (size_t i = lines.size() > shown ? lines.size() - shown : 0; i < lines.size(); ++i) {
      if (!joined.empty()) joined += '\n';
      joined += lines[i];
    }
    logText->text = joined;
  }
  if (inputText) inputText->text = "> " + line_ + "_";
}

}  // namespace engine
