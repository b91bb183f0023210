/*
 * Collects a body in buffer_ and writes it to a part file whenever the buffer fills. An open fd_
 * means the sink still owns that file and Discard, also run by the destructor, will remove it. The
 * first error sticks, and Write and Commit refuse from then on.
 */
#include "engine/net/download_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/platform/atomic_file.h"
#include "engine/platform/disk_writer.h"

namespace engine {

DownloadSink::DownloadSink(std::filesystem::path path) : path_(std::move(path)) {
  const TemporaryFile part = CreateTemporaryFile(path_, error_, ".part");
  fd_ = part.fd;
  partPath_ = part.path;
}

DownloadSink::~DownloadSink() { Discard(); }

bool DownloadSink::Fail(const std::string& what) {
  if (error_.empty()) error_ = what + " " + partPath_.string() + ": " + std::strerror(errno);
  return false;
}

bool DownloadSink::Flush() {
  size_t done = 0;
  while (done < used_) {
    // write may take only part: 40000 of 65536 bytes leaves 25536 for the next round.
    const ssize_t n = ::write(fd_, buffer_.data() + done, used_ - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Fail("cannot write");
    done += static_cast<size_t>(n);
  }
  used_ = 0;
  return true;
}

bool DownloadSink::Write(const char* data, size_t size) {
  if (fd_ < 0 || !error_.empty()) return false;
  while (size > 0) {
    const size_t chunk = std::min(size, buffer_.size() - used_);
    std::memcpy(buffer_.data() + used_, data, chunk);
    used_ += chunk;
    data += chunk;
    size -= chunk;
    // Flushing as soon as the buffer is full leaves room for the next chunk, so the loop always
    // advances.
    if (used_ == buffer_.size() && !Flush()) return false;
  }
  return true;
}

bool DownloadSink::Commit(std::function<void(const std::string& error)> done) {
  if (fd_ < 0 || !error_.empty() || !Flush()) return false;
  ::close(fd_);
  // Gives up ownership, so that a later Discard does not delete the file before the disk writer
  // has moved it.
  fd_ = -1;
  DiskWriter::Shared().Post(
      [part = partPath_, path = path_] {
        std::string error;
        CommitTemporaryFile(part, path, error);
        return error;
      },
      std::move(done));
  return true;
}

void DownloadSink::Discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(partPath_.c_str());
}

}  // namespace engine
