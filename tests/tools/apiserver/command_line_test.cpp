// The program's command line, and the program as integration tests start it.

#include "test_server.h"

#include "tools/apiserver/command_line.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>

namespace apiserver::testing {
namespace {

// Checks how command line arguments become ServerSettings, then runs the server both as a separate
// process and inside the test. Parse puts a program name in front of the arguments, as a real argv
// has, and hands back either settings or an error text. RunningProgram starts the built binary
// with its standard output on a pipe, so a test reads the ready line first, takes the port from
// it, and only then sends requests. The last tests use TestServer and ApiServer directly for the
// base URL and for a port already in use.
std::optional<ServerSettings> Parse(std::vector<const char*> arguments, std::string& error) {
  arguments.insert(arguments.begin(), "apiserver");
  return ParseCommandLine(int(arguments.size()), arguments.data(), error);
}

TEST(CommandLine, EveryOptionLandsInTheSettings) {
  std::string error;
  auto settings = Parse(
      {"--port", "8080", "--host", "0.0.0.0", "--data", "/tmp/d", "--config", "c.json", "--cert", "c.pem", "--key",
       "k.pem", "--token", "t0k", "--fault", "tracking/events=status=503,first=2", "--fault", "rc/build=close"},
      error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->port, 8080);
  EXPECT_EQ(settings->host, "0.0.0.0");
  EXPECT_EQ(settings->dataDir, "/tmp/d");
  EXPECT_EQ(settings->configFile, "c.json");
  EXPECT_EQ(settings->certFile, "c.pem");
  EXPECT_EQ(settings->keyFile, "k.pem");
  EXPECT_EQ(settings->token, "t0k");
  // A repeated --fault adds an entry instead of replacing the one before, and the order is kept.
  // The split is at the first equals sign: "tracking/events=status=503,first=2" gives the path
  // "tracking/events" and the rule "status=503,first=2".
  ASSERT_EQ(settings->faults.size(), 2u);
  EXPECT_EQ(settings->faults[0].path, "tracking/events");
  EXPECT_EQ(settings->faults[0].rule, "status=503,first=2");
  EXPECT_EQ(settings->faults[1].rule, "close");

  // Port 0 is a valid value, and options left out fall back to the loopback host and the default
  // token.
  settings = Parse({"--port", "0"}, error);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->host, "127.0.0.1");
  EXPECT_EQ(settings->token, kDefaultToken);

  settings = Parse({}, error);
  ASSERT_TRUE(settings) << "no option is needed: " << error;
  EXPECT_EQ(settings->port, 8080);
  EXPECT_TRUE(settings->configFile.empty());
}

// A refused command line returns no settings and puts a text in error that contains the mention,
// so the user can see which option was wrong.
TEST(CommandLine, MistakesAreNamed) {
  struct Case {
    std::vector<const char*> arguments;
    std::string mention;
  };
  // 70000 lies above the highest port, 65535, and "80a" begins with digits, so the whole text has
  // to be a number. A certificate without a key is refused, and the error names the absent option
  // rather than the given one.
  const std::vector<Case> cases = {
      {{"--port", "70000"}, "--port"},
      {{"--port", "80a"}, "--port"},
      {{"--port"}, "missing value"},
      {{"--port", "0", "--cert", "c.pem"}, "--key"},
      {{"--port", "0", "--fault", "close"}, "PATH=RULE"},
      {{"--port", "0", "--token", ""}, "--token"},
      {{"--port", "0", "--verbose", "1"}, "--verbose"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.arguments, error));
    EXPECT_NE(error.find(c.mention), std::string::npos) << "error: " << error;
  }
  // The old text proves that --help clears error. A caller tells help from a mistake by this: both
  // return no settings, but only a mistake leaves a text.
  std::string error = "stale";
  EXPECT_FALSE(Parse({"--help"}, error));
  EXPECT_TRUE(error.empty()) << "--help is no error";
}

// The program started as integration tests start it: port 0, read the ready line.
class RunningProgram {
 public:
  // Port 0 lets the system choose a free port, so tests can run side by side. The constructor
  // returns once the process is spawned, which may be before it listens; read the ready line
  // before connecting.
  explicit RunningProgram(const std::string& dataDir) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe. The child has no use for the
    // read end, so it is closed there.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = std::string(DG_BINARY_DIR) + "/bin/apiserver";
    const char* argv[] = {program.c_str(), "--port", "0", "--data", dataDir.c_str(), nullptr};
    int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own copy of the write end. While it stays open, ReadLine would
    // never see the end of the output after the program exits and would block.
    close(out[1]);
    if (failed) throw std::runtime_error("cannot start " + program);
    output_ = fdopen(out[0], "r");
  }
  // Runs also when a failed assertion leaves the test early, so no server process outlives it. The
  // waitpid call reaps the killed child, which would otherwise stay as a zombie.
  ~RunningProgram() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (output_) fclose(output_);
  }

  // Blocks until a line arrives and keeps its newline, which the expected texts therefore include.
  // At the end of the output it returns an empty string.
  std::string ReadLine() {
    char line[512] = {};
    return fgets(line, sizeof line, output_) ? std::string(line) : "";
  }

  // Sends SIGTERM and returns the exit status.
  int Terminate() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    // The process is reaped, so its number may be given to another one. Clearing it keeps the
    // destructor from killing a stranger.
    pid_ = -1;
    // An exit status exists only after a normal exit. A program ended by the signal itself gives
    // -1, so expecting 0 proves that it handled SIGTERM.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
};

TEST(Program, PrintsTheReadyLineLogsRequestsAndStopsOnSigterm) {
  TemporaryFolder data;
  // Declared after the data folder and so destroyed before it: the program is gone before its
  // folder object is.
  RunningProgram program(data.Path().string());
  std::smatch match;
  std::string ready = program.ReadLine();
  // The pattern must match the whole line, newline included, and its one group captures the chosen
  // port.
  ASSERT_TRUE(std::regex_match(ready, match, std::regex(R"(apiserver listening on http://127\.0\.0\.1:(\d+)\n)")))
      << ready;
  httplib::Client client("127.0.0.1", std::stoi(match[1]));
  auto answer = client.Get("/config/files/default.json");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(program.ReadLine(), "GET /config/files/default.json 200\n");
  EXPECT_EQ(program.Terminate(), 0);
}

// An IPv6 address is bracketed in the address the server reports, so the
// address works as a URL.
TEST(Program, AnIpv6HostIsBracketedInTheBaseUrl) {
  ServerSettings settings;
  settings.host = "::1";
  TestServer server(settings);
  EXPECT_EQ(server.Server().BaseUrl(), "http://[::1]:" + std::to_string(server.Port()) + "/");
  httplib::Client client(server.Server().BaseUrl().substr(0, server.Server().BaseUrl().size() - 1));
  auto answer = client.Get("/config/files/default.json");
  ASSERT_TRUE(answer) << "nothing listens on ::1";
  EXPECT_EQ(answer->status, 200);
}

TEST(Program, APortInUseIsReportedByStart) {
  // This server holds its port until the test ends. The second one gets a data folder of its own,
  // so the port is the only thing they compete for.
  TestServer first;
  TemporaryFolder data;
  ServerSettings settings;
  settings.dataDir = data.Path().string();
  settings.port = first.Port();
  ApiServer second(settings);
  EXPECT_THROW(second.Start(), std::runtime_error);
  // After a failed start the port reads 0, not the number that was asked for.
  EXPECT_EQ(second.Port(), 0);
}

}  // namespace
}  // namespace apiserver::testing
