/*
 * Passes each diagnostic line to the installed sink or, without one, to the standard streams.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {

static LogSink g_sink;
static bool g_verbose = false;

void Log(LogLevel level, const std::string& message) {
  // A sink receives info lines even when not verbose, because the filter below comes after this
  // return.
  if (g_sink) {
    g_sink(level, message);
    return;
  }
  if (level == LogLevel::Info && !g_verbose) return;
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(level == LogLevel::Info ? stdout : stderr, "%s%s\n", prefix, message.c_str());
}

void SetLogSink(LogSink sink) { g_sink = std::move(sink); }
void SetLogVerbose(bool verbose) { g_verbose = verbose; }

}  // namespace engine
