/*
 * Replaces files so that a reader finds either the old content or the new under the final name.
 * The bytes go to a temporary file beside the target, which a separate commit flushes and renames
 * over it. A failed write or commit deletes the temporary file and reports through `error`; a
 * sweep by name removes those left by an interrupted run.
 */
#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Closes a descriptor when the scope ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// write() may accept only part of the data, so the loop continues from what was taken and retries
// when a signal interrupts it.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Reads errno, so call it before any cleanup that could overwrite it.
std::string Failure(const char* what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

}  // namespace

TemporaryFile CreateTemporaryFile(const std::filesystem::path& path, std::string& error, const char* suffix) {
  // Same folder as the target, because rename() cannot cross file systems. mkostemps fills in the
  // X's in place and needs the suffix length to find them.
  std::string pattern = path.string() + ".XXXXXX" + suffix;
  const int fd = ::mkostemps(pattern.data(), static_cast<int>(std::strlen(suffix)), O_CLOEXEC);
  if (fd < 0) {
    error = Failure("cannot create a temporary file for", path);
    return {};
  }
  ::fchmod(fd, 0644);  // mkstemp makes it private to the owner; saved files are ordinary ones
  // The caller now owns the open descriptor and must close it.
  return {fd, pattern};
}

std::filesystem::path WriteTemporaryFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                         std::string& error) {
  const TemporaryFile temp = CreateTemporaryFile(path, error);
  if (temp.fd < 0) return {};
  Descriptor file{temp.fd};
  if (WriteAll(file.fd, bytes)) return temp.path;
  error = Failure("cannot write", path);
  ::unlink(temp.path.c_str());
  return {};
}

bool CommitTemporaryFile(const std::filesystem::path& temp, const std::filesystem::path& path, std::string& error) {
  auto fail = [&](const char* what) {
    error = Failure(what, path);
    ::unlink(temp.c_str());
    return false;
  };
  {
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    Descriptor file{::open(temp.c_str(), O_WRONLY | O_CLOEXEC)};
    if (file.fd < 0 || ::fsync(file.fd) != 0) return fail("cannot flush");
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace");
  // A bare file name has no parent path, so the current folder is used.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // Syncing the folder makes the rename itself durable.
  Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (dir.fd >= 0) ::fsync(dir.fd);  // best effort: some file systems refuse it
  return true;
}

namespace {

// Whether `name` has the shape CreateTemporaryFile gives: "<base>.XXXXXX.tmp".
bool IsTemporaryName(const std::string& name) {
  constexpr std::string_view kSuffix = ".tmp";
  constexpr size_t kUnique = 6;  // the characters mkstemp fills in
  // At least one character must precede the first dot: "a.abcdef.tmp" has 12 characters and
  // passes, with its dot at 12 - 4 - 6 - 1 = 1.
  if (name.size() <= kSuffix.size() + kUnique + 1 || !name.ends_with(kSuffix)) return false;
  return name[name.size() - kSuffix.size() - kUnique - 1] == '.';
}

}  // namespace

// Looks at regular files directly in the folder, not in subfolders. A folder that cannot be opened
// yields 0.
size_t RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
  size_t removed = 0;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec) || !IsTemporaryName(entry.path().filename().string())) continue;
    if (std::filesystem::remove(entry.path(), ec)) ++removed;
  }
  return removed;
}

}  // namespace engine
