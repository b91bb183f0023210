#include "services/util/Logger.h"

#include <cstdio>
#include <memory>

#include "engine/platform/bounded_file.h"
#include "engine/platform/data_paths.h"

namespace Lumetta::Utilities {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The log file, reopened when the data folder changes.
class LogFile {
 public:
  void Append(const std::string& line) {
    if (generation_ != engine::DataPathsGeneration()) Reopen();
    if (!file_) return;
    std::fputs(line.c_str(), file_.get());
    std::fputc('\n', file_.get());
    std::fflush(file_.get());
  }

 private:
  void Reopen() {
    generation_ = engine::DataPathsGeneration();
    const auto path = engine::PersistentDataPath() / Logger::LOG_FILE_NAME;
    std::string error;
    file_.reset(engine::OpenRegularFileForAppend(path, error));
    if (!file_) std::fprintf(stderr, "cannot open the log file %s\n", error.c_str());
  }
  std::unique_ptr<std::FILE, FileCloser> file_;
  unsigned generation_ = 0;
};

struct LoggerState {
  std::function<std::string()> lmuidSource;
  engine::Event<LogChannel, const std::string&, const engine::Object*> lineWritten;
  LogFile file;
  bool echo = true;
};

LoggerState& State() {
  static LoggerState state;
  return state;
}

}  // namespace

void Logger::Info(const std::string&, const std::string&, const engine::Object*) {}
void Logger::Warning(const std::string&, const std::string&, const engine::Object*) {}

void Logger::Important(const std::string& mess, const std::string& tag, const engine::Object* context) {
  Write(LogChannel::Plain, mess, tag, context);
}

void Logger::Error(const std::string& message, const std::string& tag, const engine::Object* context) {
  Write(LogChannel::Error, message, tag, context);
}

std::string Logger::FormatLine(const std::string& message, const std::string& tag) {
  const auto& source = State().lmuidSource;
  const std::string lmuid = source ? source() : std::string();
  if (lmuid.empty()) return tag + message;
  return tag + "[" + lmuid + "]" + message;
}

void Logger::SetLmuidSource(std::function<std::string()> source) { State().lmuidSource = std::move(source); }

engine::Event<LogChannel, const std::string&, const engine::Object*>& Logger::LineWritten() {
  return State().lineWritten;
}

void Logger::SetEchoToConsole(bool echo) { State().echo = echo; }

void Logger::Write(LogChannel channel, const std::string& message, const std::string& tag,
                   const engine::Object* context) {
  LoggerState& state = State();
  const std::string line = FormatLine(message, tag);
  if (state.echo) {
    std::FILE* out = channel == LogChannel::Error ? stderr : stdout;
    std::fputs(line.c_str(), out);
    std::fputc('\n', out);
  }
  state.file.Append(line);
  state.lineWritten.Invoke(channel, line, context);
}

}  // namespace Lumetta::Utilities
