/*
 * Runs a shell command with its two output streams redirected into files, then returns their text
 * with the exit code. The files live in a temporary folder that is made before the run and removed
 * once both are read. RunNrbf is the same path with the built program put in front of the
 * arguments.
 */
#include "run_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace serialtest {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

std::filesystem::path MakeTempFolder(const std::string& name) {
  // The process id keeps test processes running at the same time apart. Within one process the
  // same name gives the same folder, which is emptied again.
  auto folder = std::filesystem::temp_directory_path() / ("serial_tests_" + name + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

ProgramRun RunProgram(const std::string& commandLine) {
  // The calls of one process share this folder, so they must not overlap: a second call would
  // delete the first one's output.
  auto folder = MakeTempFolder("run");
  auto out = folder / "out.txt";
  auto err = folder / "err.txt";
  int status = std::system((commandLine + " >'" + out.string() + "' 2>'" + err.string() + "'").c_str());
  // A program ended by a signal has no exit code and reports -1. Both files must be read before
  // the folder is removed.
  ProgramRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(out), ReadText(err)};
  std::filesystem::remove_all(folder);
  return run;
}

ProgramRun RunNrbf(const std::string& arguments) {
  return RunProgram(std::string(DG_BINARY_DIR) + "/bin/nrbf " + arguments);
}

bool OnPath(const std::string& programs) {
  std::string check;
  std::istringstream names(programs);
  for (std::string name; names >> name;)
    check += (check.empty() ? "" : " && ") + ("command -v " + name + " >/dev/null");
  return std::system(check.c_str()) == 0;
}

}  // namespace serialtest
