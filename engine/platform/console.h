#pragma once
// The developer console: named commands with argument counts and help text,
// and the log of lines it shows. This component holds the state only; the
// drawn text field and log view (UI) read it and listen to its events.
//
//   console->RegisterCommand("goto", [](const ConsoleArgs& a) { ... }, 1, 2, "Go to level");
//   console->Execute("goto \"Level 3\" 4");
//
// Built in: "help" lists every command with its argument counts and help
// text ("help NAME" shows one); "clear" empties the log.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

// The parsed words after the command name.
using ConsoleArgs = std::vector<std::string>;

struct ConsoleCommand {
  std::string name;
  std::function<void(const ConsoleArgs&)> handler;
  int minArgs = 0;
  int maxArgs = 0;  // -1: no upper limit
  std::string help;
};

enum class ConsoleState { Closed, OpenSmall, OpenFull };

class Console : public Component {
 public:
  // The log keeps this many of the latest lines.
  static constexpr size_t MAX_LOG_LINES = 500;

  // Layout hints for the view: show the on-screen command buttons, and put
  // them on the right edge.
  bool showButtons = false;
  bool rightAlignButtons = false;

  Console();

  // Adds or replaces a command. Rules: name not empty and without blanks,
  // 0 <= minArgs, and maxArgs == -1 or maxArgs >= minArgs (asserted).
  void RegisterCommand(const std::string& name, std::function<void(const ConsoleArgs&)> handler, int minArgs,
                       int maxArgs, const std::string& help);
  const ConsoleCommand* FindCommand(const std::string& name) const;
  const std::map<std::string, ConsoleCommand>& commands() const { return commands_; }

  // Echoes "> line" to the log, then runs the command with the line's
  // words. An unknown command or a wrong number of arguments is reported
  // in the log and runs nothing. Returns whether a command ran.
  bool Execute(const std::string& line);

  // Appends a line to the log (oldest lines drop beyond MAX_LOG_LINES).
  void Log(const std::string& line);
  void ClearLog();
  const std::deque<std::string>& lines() const { return lines_; }

  void Open(ConsoleState size = ConsoleState::OpenSmall);
  void Close() { Open(ConsoleState::Closed); }
  ConsoleState state() const { return state_; }
  bool IsOpen() const { return state_ != ConsoleState::Closed; }

  Event<const std::string&> LineAdded;
  Event<> LogCleared;
  Event<ConsoleState> StateChanged;

 private:
  static std::string Usage(const ConsoleCommand& command);
  void ShowHelp(const ConsoleArgs& args);

  std::map<std::string, ConsoleCommand> commands_;
  std::deque<std::string> lines_;
  ConsoleState state_ = ConsoleState::Closed;
};

// Registers the engine's own types (Console) with the type registry.
void RegisterPlatformTypes();

}  // namespace engine
