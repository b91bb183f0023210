#pragma once
// The `apiserver` program's command line.

#include "server_settings.h"

#include <optional>
#include <string>

namespace apiserver {

// Usage text listing every option.
std::string Usage();

// Settings from the arguments (argv[0] is the program). nullopt with `error` set when an
// option is unknown, lacks its value or has a bad value; nullopt with `error` empty for --help.
std::optional<ServerSettings> ParseCommandLine(int argc, const char* const argv[], std::string& error);

}  // namespace apiserver
