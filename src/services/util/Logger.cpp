/*
 * Builds log lines and sends each one to the console, a size-limited file and the listeners.
 * Important and Error both go through Write, which formats the line once and hands the same text
 * to all three. The LMUID source, the event, the file and the echo flag live in one shared
 * LoggerState.
 */
#include "services/util/Logger.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/platform/bounded_file.h"
#include "engine/platform/data_paths.h"

namespace Lumetta::Utilities {

namespace {

// Lets unique_ptr close the handle; unique_ptr does not call it for a null pointer.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The log file, reopened when the data folder changes.
class LogFile {
 public:
  void Append(const std::string& line) {
    // One open attempt per generation: if it fails, file_ stays null and lines skip the file until
    // the data folder changes again.
    if (generation_ != engine::DataPathsGeneration()) Reopen();
    const long bytes = static_cast<long>(line.size()) + 1;
    // The size_ > 0 test lets a line longer than the limit into an empty file, where rotating
    // would gain nothing. With 1048570 bytes in the file, a 5-byte line plus its newline lands
    // exactly on 1048576 and stays; a 6-byte line rotates first.
    if (file_ && size_ > 0 && size_ + bytes > Logger::MAX_LOG_FILE_BYTES) Rotate();
    if (!file_) return;
    std::fputs(line.c_str(), file_.get());
    std::fputc('\n', file_.get());
    std::fflush(file_.get());
    size_ += bytes;
  }

 private:
  static std::filesystem::path Path(const char* name) { return engine::PersistentDataPath() / name; }

  void Reopen() {
    generation_ = engine::DataPathsGeneration();
    const auto path = Path(Logger::LOG_FILE_NAME);
    std::string error;
    file_.reset(engine::OpenRegularFileForAppend(path, error));
    std::error_code sizeError;
    const auto bytes = file_ ? std::filesystem::file_size(path, sizeError) : 0;
    // On failure file_size returns the largest unsigned value, which must not reach size_.
    size_ = sizeError ? 0 : static_cast<long>(bytes);
    if (!file_) std::fprintf(stderr, "cannot open the log file %s\n", error.c_str());
  }
  // The full file becomes the old one; the next lines start a new file.
  void Rotate() {
    // Closed before the rename, since some platforms refuse to move an open file.
    file_.reset();
    std::error_code error;
    std::filesystem::rename(Path(Logger::LOG_FILE_NAME), Path(Logger::OLD_LOG_FILE_NAME), error);
    if (error) std::fprintf(stderr, "cannot keep the old log file: %s\n", error.message().c_str());
    const auto path = Path(Logger::LOG_FILE_NAME);
    if (error) std::filesystem::resize_file(path, 0, error);  // a file that could not move is emptied
    std::string openError;
    file_.reset(engine::OpenRegularFileForAppend(path, openError));
    size_ = 0;
    if (!file_) std::fprintf(stderr, "cannot open the log file %s\n", openError.c_str());
  }

  std::unique_ptr<std::FILE, FileCloser> file_;
  long size_ = 0;  // bytes in the current file
  unsigned generation_ = 0;
};

struct LoggerState {
  std::function<std::string()> lmuidSource;
  engine::Event<LogChannel, const std::string&, const engine::Object*> lineWritten;
  LogFile file;
  bool echo = true;
};

// The static is built on the first call, so logging also works from static initialisers that run
// before main.
LoggerState& State() {
  static LoggerState state;
  return state;
}

}  // namespace

// Returns before any formatting, so the LMUID source is not called for these levels.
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
  // Asked again for every line, so the id shows up as soon as it is known. Tag "[Lumetta]" and
  // message "x" give "[Lumetta]x" without an id and "[Lumetta][42]x" with id 42.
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
  // The file comes before the listeners, so a listener that throws cannot keep the line out of it.
  state.file.Append(line);
  state.lineWritten.Invoke(channel, line, context);
}

}  // namespace Lumetta::Utilities
