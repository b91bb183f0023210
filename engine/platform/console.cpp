/*
 * Runs typed lines as commands and keeps the log they write to. Execute splits the line, finds the
 * command by its first word, checks the argument count and calls the handler; its echo, its
 * complaints and the help text all pass through Log, which raises LineAdded for listening views.
 */
#include "engine/platform/console.h"

#include <algorithm>
#include <cassert>

#include "engine/core/type_registry.h"
#include "engine/platform/command_line.h"

namespace engine {

Console::Console() {
  RegisterCommand(
      "help", [this](const ConsoleArgs& a) { ShowHelp(a); }, 0, 1, "List commands, or show one");
  RegisterCommand(
      "clear", [this](const ConsoleArgs&) { ClearLog(); }, 0, 0, "Clear the log");
}

void Console::RegisterCommand(const std::string& name, std::function<void(const ConsoleArgs&)> handler, int minArgs,
                              int maxArgs, const std::string& help) {
  // Splitting the name must give the name back: one with a blank or a quote could not match the
  // first word of a line typed as is.
  assert(!name.empty() && SplitCommandLine(name).size() == 1 && SplitCommandLine(name)[0] == name);
  assert(minArgs >= 0 && (maxArgs == -1 || maxArgs >= minArgs));
  assert(handler);
  commands_[name] = ConsoleCommand{name, std::move(handler), minArgs, maxArgs, help};
}

const ConsoleCommand* Console::FindCommand(const std::string& name) const {
  auto it = commands_.find(name);
  return it == commands_.end() ? nullptr : &it->second;
}

std::string Console::Usage(const ConsoleCommand& c) {
  // With limits 1 and -1 the text reads "(1-any args)".
  const std::string max = c.maxArgs < 0 ? "any" : std::to_string(c.maxArgs);
  return c.name + " (" + std::to_string(c.minArgs) + "-" + max + " args): " + c.help;
}

bool Console::Execute(const std::string& line) {
  ConsoleArgs words = SplitCommandLine(line);
  // A blank line returns before the echo and leaves the log unchanged.
  if (words.empty()) return false;
  Log("> " + line);
  const ConsoleCommand* command = FindCommand(words.front());
  if (!command) {
    Log("Unknown command \"" + words.front() + "\"; type help for the list");
    return false;
  }
  // Only arguments remain from here on, so "goto 3 4" counts as 2.
  words.erase(words.begin());
  const int count = static_cast<int>(words.size());
  if (count < command->minArgs || (command->maxArgs >= 0 && count > command->maxArgs)) {
    Log("Wrong number of arguments (" + std::to_string(count) + ") for " + Usage(*command));
    return false;
  }
  // Copied: the handler may replace its own command.
  const auto handler = command->handler;
  handler(words);
  return true;
}

void Console::ShowHelp(const ConsoleArgs& args) {
  if (!args.empty()) {
    const ConsoleCommand* command = FindCommand(args[0]);
    Log(command ? Usage(*command) : "Unknown command \"" + args[0] + "\"");
    return;
  }
  // The map is sorted, so commands are listed by name.
  for (const auto& [name, command] : commands_) Log(Usage(command));
}

void Console::Log(const std::string& line) {
  lines_.push_back(line);
  if (lines_.size() > MAX_LOG_LINES) lines_.pop_front();
  // Raised after trimming, so a listener reading lines() sees at most MAX_LOG_LINES; a dropped
  // line has no event of its own.
  LineAdded.Invoke(line);
}

void Console::ClearLog() {
  lines_.clear();
  LogCleared.Invoke();
}

void Console::Open(ConsoleState size) {
  // Asking for the current state again raises no event.
  if (state_ == size) return;
  state_ = size;
  StateChanged.Invoke(state_);
}

void RegisterPlatformTypes() {
  RegisterComponent<Console>("engine.Console")
      .Field("showButtons", &Console::showButtons)
      .Field("rightAlignButtons", &Console::rightAlignButtons);
}

}  // namespace engine
