#pragma once
// Streams a download into a file through one fixed buffer, so a large body
// never sits in memory. The data goes to "<path>.part"; Commit renames it
// over `path` (a failed download never leaves a half file under the real
// name), Discard removes it.
#include <array>
#include <cstddef>
#include <filesystem>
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
  bool Commit();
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
