#pragma once
// Runs a program of the build or of the system and captures what it printed.
#include <filesystem>
#include <string>

namespace serialtest {

struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs `commandLine` through the shell, with stdout and stderr captured.
ProgramRun RunProgram(const std::string& commandLine);
// Runs build/bin/nrbf with `arguments` (already quoted for the shell).
ProgramRun RunNrbf(const std::string& arguments);
// True when every one of the space-separated `programs` is on PATH.
bool OnPath(const std::string& programs);
// A fresh empty folder for one test.
std::filesystem::path MakeTempFolder(const std::string& name);

}  // namespace serialtest
