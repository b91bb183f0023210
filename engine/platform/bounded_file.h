#pragma once
// Reading files that come from outside the program (saved files, scripts,
// configuration) so that no file can block, exhaust memory or throw: only a
// regular file is opened (a folder, a device or a FIFO is refused, and the
// open never waits for a FIFO's writer), and a file larger than the cap its
// format allows is refused before it is read.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The bytes of the regular file at `path`, at most `maxBytes` of them; nothing,
// with `error` naming the file and the cause, when it is missing, not a
// regular file, unreadable or larger than `maxBytes`.
std::optional<std::vector<uint8_t>> ReadRegularFile(const std::filesystem::path& path, size_t maxBytes,
                                                    std::string& error);

// As ReadRegularFile, as text.
std::optional<std::string> ReadRegularTextFile(const std::filesystem::path& path, size_t maxBytes, std::string& error);

// `path` opened for appending (created if missing) when it is a regular file;
// null, with `error` set, for a FIFO, a device, a folder or an open failure.
// Never waits for a FIFO's reader. The caller closes the stream.
std::FILE* OpenRegularFileForAppend(const std::filesystem::path& path, std::string& error);

}  // namespace engine
