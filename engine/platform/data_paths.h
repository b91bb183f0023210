#pragma once
// The two folders the program keeps files in:
//   persistent data: the application's private, writable folder (progress,
//     queues, the preference store, the log file);
//   package data: the read-only folder of files shipped with the application.
// Both are settable (command line, tests); the setters take effect at once.
#include <filesystem>

namespace engine {

// The writable data folder. Default: $XDG_DATA_HOME/drawgame, or
// ~/.local/share/drawgame when XDG_DATA_HOME is unset or empty. Created on
// first use (a failure is logged; the path is still returned).
const std::filesystem::path& PersistentDataPath();
void SetPersistentDataPath(const std::filesystem::path& path);

// The read-only package folder. Default: the built application package,
// build/content (the content folder as the content target completes it).
const std::filesystem::path& PackageDataPath();
void SetPackageDataPath(const std::filesystem::path& path);

// Bumped on every change of either folder, so caches tied to a folder (an
// open database, an open log file) know when to reopen.
unsigned DataPathsGeneration();

}  // namespace engine
