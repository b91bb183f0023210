#pragma once
// The engine's own diagnostics: bad data, missing files, exceptions caught in
// tasks. A sink can be set (tests capture lines; the game's logger forwards).
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, const std::string& message);
inline void LogInfo(const std::string& m) { Log(LogLevel::Info, m); }
inline void LogWarning(const std::string& m) { Log(LogLevel::Warning, m); }
inline void LogError(const std::string& m) { Log(LogLevel::Error, m); }

// Replaces where log lines go; an empty function restores the default
// (warnings and errors to stderr, info dropped unless verbose).
using LogSink = std::function<void(LogLevel, const std::string&)>;
void SetLogSink(LogSink sink);
void SetLogVerbose(bool verbose);

}  // namespace engine
