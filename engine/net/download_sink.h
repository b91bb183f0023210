#pragma once
// Streams a download into a file through one fixed buffer, so a large body
// never sits in memory. The data goes to a part file beside the target
// ("<name>.XXXXXX.part"); Commit hands it to the disk writer, which flushes
// it and renames it over the target away from the frame (a failed download
// never leaves a half file under the real name); Discard removes it.
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class DownloadSink {
 public:
  static constexpr size_t BUFFER_SIZE = 64 * 1024;

  explicit DownloadSink(std::filesystem::path path);
  ~DownloadSink();  // discards unless committed
  DownloadSink(const DownloadSink&) = delete;
  DownloadSink& operator=(const DownloadSink&) = delete;

  // False (with error() set) when the file cannot be written.
  bool Write(const char* data, size_t size);
  // Writes what is buffered and queues the move into place; `done` runs on
  // the main thread once the file is in place ("" on success, else the
  // error). False (with error() set, `done` never called) when the part
  // file cannot be finished.
  bool Commit(std::function<void(const std::string& error)> done);
  void Discard();
  const std::string& error() const { return error_; }

 private:
  bool Flush();
  bool Fail(const std::string& what);

  std::filesystem::path path_, partPath_;
  int fd_ = -1;
  std::array<char, BUFFER_SIZE> buffer_;
  size_t used_ = 0;
  std::string error_;
};

}  // namespace engine
