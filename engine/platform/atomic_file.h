#pragma once
// Replacing a file so that a crash or a killed process at any moment leaves
// either the old content or the new one, never a mix or an empty file, in
// two steps so the slow one can run away from the frame (disk_writer.h):
//   1. the new bytes go to a temporary file of a unique name beside the
//      target ("<name>.XXXXXX.tmp"), written but not yet flushed;
//   2. the temporary file is flushed to storage (fsync), renamed over the
//      target, and the folder is flushed so the rename itself lasts.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

// A new, empty temporary file beside `path` ("<name>.XXXXXX<suffix>"),
// open for writing. On failure `fd` is -1 and `error` names the target and
// the cause.
struct TemporaryFile {
  int fd = -1;
  std::filesystem::path path;
};
TemporaryFile CreateTemporaryFile(const std::filesystem::path& path, std::string& error, const char* suffix = ".tmp");

// Step 1: the temporary file holding `bytes`, closed; empty with `error`
// set (and nothing left behind) when it cannot be written.
std::filesystem::path WriteTemporaryFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                                         std::string& error);

// Step 2: makes `temp` the content of `path`. False with `error` set when
// it fails; the old file is then untouched and `temp` removed.
bool CommitTemporaryFile(const std::filesystem::path& temp, const std::filesystem::path& path, std::string& error);

// Removes the temporary files ("<name>.XXXXXX.tmp") a killed process left in
// `folder`, so they do not pile up. Only while no replacement is in flight
// (after DiskWriter::WaitUntilIdle at start-up): a live one would be lost.
// Returns how many were removed.
size_t RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

}  // namespace engine
