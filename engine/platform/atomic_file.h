#pragma once
// Replacing a file so that a crash or a killed process at any moment leaves
// either the old content or the new one, never a mix or an empty file: the
// bytes go to "<name>.tmp" beside it, are flushed to disk (fsync), renamed
// over the old file, and the folder is flushed so the rename itself lasts.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

// True on success; otherwise false with `error` naming the file and the
// cause, the old file untouched and no ".tmp" file left behind.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string& error);

}  // namespace engine
