#pragma once
// The game's log. One line = tag + "[" + LMUID + "]" + message, no spaces
// between the parts; the LMUID part only once the device id is known.
//
// Routing by level:
//   Info, Warning -> nothing;
//   Important     -> the plain log: stdout and the log file;
//   Error         -> the error log: stderr and the log file.
// The log file is "lumetta.log" in the persistent data folder, appended to
// and flushed after every line so a crash keeps what came before it. It
// never grows past MAX_LOG_FILE_BYTES: the line that would pass it first
// moves the file to "lumetta.log.1" (replacing the older one) and starts a
// new one, so the folder holds at most the current and one older file.
#include <functional>
#include <string>

#include "engine/core/event.h"

namespace engine {
class Object;
}

namespace Lumetta::Utilities {

enum class LogChannel { Plain, Error };

class Logger {
 public:
  // The maker's default tag.
  static constexpr const char* TAG = "[Lumetta]";
  static constexpr const char* LOG_FILE_NAME = "lumetta.log";
  static constexpr const char* OLD_LOG_FILE_NAME = "lumetta.log.1";
  static constexpr long MAX_LOG_FILE_BYTES = 1 << 20;

  static void Info(const std::string& mess, const std::string& tag = TAG, const engine::Object* context = nullptr);
  static void Warning(const std::string& mess, const std::string& tag = TAG, const engine::Object* context = nullptr);
  static void Important(const std::string& mess, const std::string& tag = TAG, const engine::Object* context = nullptr);
  static void Error(const std::string& message, const std::string& tag = TAG, const engine::Object* context = nullptr);

  // The line as Important and Error write it, with the current LMUID.
  static std::string FormatLine(const std::string& message, const std::string& tag);

  // Where the LMUID comes from: the device identity sets this while it
  // exists and clears it (empty function) when it goes. An empty answer
  // means "not known yet".
  static void SetLmuidSource(std::function<std::string()> source);

  // Every written line with its channel and context object (nullptr when
  // none was given): the console view and tests listen here.
  static engine::Event<LogChannel, const std::string&, const engine::Object*>& LineWritten();

  // Turns the stdout/stderr copies on or off (default on); the log file
  // and LineWritten always get the line.
  static void SetEchoToConsole(bool echo);

 private:
  static void Write(LogChannel channel, const std::string& message, const std::string& tag,
                    const engine::Object* context);
};

}  // namespace Lumetta::Utilities
