/*
 * Spawns the API server program, learns its port by polling the text it prints, and reads its
 * tables over HTTP. Both constructors prepare the folder and hand over to Spawn, which sets pid_
 * and port_. A port of 0 means no ready line was seen, so rule that out before using BaseUrl or
 * Rows. Stop signals and reaps the child, and the destructor goes through it too.
 */
#include "tests/program_support/ApiServerProcess.h"

#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The port of the ready line "apiserver listening on http://127.0.0.1:PORT", 0 until it is there.
int ReadyPort(const fs::path& output) {
  std::ifstream in(output);
  const std::string text(std::istreambuf_iterator<char>(in), {});
  std::smatch match;
  static const std::regex ready(R"(apiserver listening on http://127\.0\.0\.1:([0-9]+))");
  return std::regex_search(text, match, ready) ? std::stoi(match[1].str()) : 0;
}

}  // namespace

ApiServerProcess::ApiServerProcess(const fs::path& folder, const fs::path& configFile) {
  fs::create_directories(folder / "data");
  // Port 0 lets the system pick a free port, so the real number can only come from the ready line.
  std::vector<std::string> args = {"--port", "0", "--data", (folder / "data").string()};
  if (!configFile.empty()) args.insert(args.end(), {"--config", configFile.string()});
  Spawn(folder, args, false);
}

ApiServerProcess::ApiServerProcess(const fs::path& folder, NoOptions) {
  fs::create_directories(folder);
  Spawn(folder, {}, true);
}

void ApiServerProcess::Spawn(const fs::path& folder, const std::vector<std::string>& args, bool inFolder) {
  const fs::path output = folder / "apiserver.txt";
  const std::string program = std::string(DG_BINARY_DIR) + "/bin/apiserver";
  std::vector<const char*> argv = {program.c_str()};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (inFolder) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // File actions run in the order added: stderr is duplicated from stdout after that points at the
  // file, so both share one file and offset.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, const_cast<char**>(argv.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) {
    pid_ = -1;
    return;
  }
  // 200 tries of 50 ms make the 10 s limit.
  for (int tries = 0; tries < 200 && port_ == 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    port_ = ReadyPort(output);
  }
}

ApiServerProcess::~ApiServerProcess() { Stop(); }

std::string ApiServerProcess::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

nlohmann::json ApiServerProcess::Rows(const std::string& table, const std::string& query) const {
  httplib::Client client("127.0.0.1", port_);
  const auto answer = client.Get("/admin/" + table + query);
  if (!answer || answer->status != 200) return nlohmann::json::array();
  // With exceptions off, a malformed body gives a discarded JSON value, whereas a failed request
  // gives an empty array.
  return nlohmann::json::parse(answer->body, nullptr, false);
}

int ApiServerProcess::Stop() {
  if (pid_ <= 0) return -1;
  ::kill(pid_, SIGTERM);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  // Forgetting the reaped pid makes a second Stop, such as the destructor's, return -1 instead of
  // signalling a number the system may have reused.
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
