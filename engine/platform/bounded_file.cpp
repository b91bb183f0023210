/*
 * Opens files by path and hands back their contents or an append stream, refusing whatever is not
 * a regular file. Both readers share one template that opens the file, checks its type, compares
 * its size with the cap and only then allocates and reads. The type and size are taken from the
 * open descriptor, not the path, so the file checked is the file used even if the path is replaced
 * meanwhile.
 */
#include "engine/platform/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Closes the descriptor when the read ends, whichever way.
struct FileDescriptor {
  int fd;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

template <class Bytes>
std::optional<Bytes> ReadCapped(const std::filesystem::path& path, size_t maxBytes, std::string& error) {
  const std::string name = path.string();
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  FileDescriptor file{::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (file.fd < 0) {
    error = name + ": cannot be opened (" + std::strerror(errno) + ")";
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = name + ": not a regular file";
    return std::nullopt;
  }
  if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
    error = name + ": " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes) +
            " this file may hold";
    return std::nullopt;
  }
  // The size taken at the check fixes the buffer, so bytes appended during the read are left out
  // and the cap holds for a growing file too.
  Bytes bytes(static_cast<size_t>(info.st_size), 0);
  size_t done = 0;
  while (done < bytes.size()) {
    // One read may return less than asked: for 10 bytes, reads of 4 and 6 move `done` to 4, then
    // 10.
    const ssize_t got = ::read(file.fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = name + ": cannot be read (" + std::strerror(errno) + ")";
      return std::nullopt;
    }
    if (got == 0) break;  // shrank while being read: keep what is there
    done += static_cast<size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadRegularFile(const std::filesystem::path& path, size_t maxBytes,
                                                    std::string& error) {
  return ReadCapped<std::vector<uint8_t>>(path, maxBytes, error);
}

std::optional<std::string> ReadRegularTextFile(const std::filesystem::path& path, size_t maxBytes, std::string& error) {
  return ReadCapped<std::string>(path, maxBytes, error);
}

std::FILE* OpenRegularFileForAppend(const std::filesystem::path& path, std::string& error) {
  const std::string name = path.string();
  // O_NONBLOCK: opening a FIFO for writing would otherwise wait for a reader.
  FileDescriptor file{::open(name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644)};
  if (file.fd < 0) {
    error = name + ": cannot be opened (" + std::strerror(errno) + ")";
    return nullptr;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = name + ": not a regular file";
    return nullptr;
  }
  std::FILE* stream = ::fdopen(file.fd, "a");
  // Without this the destructor would close the descriptor under the returned stream; when fdopen
  // fails, it still closes it.
  if (stream) file.fd = -1;  // the stream owns it now
  else error = name + ": cannot be opened (" + std::strerror(errno) + ")";
  return stream;
}

}  // namespace engine
