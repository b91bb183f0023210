// apiserver: the maker's API server for local play and integration tests.
// Prints "apiserver listening on http(s)://HOST:PORT" once it accepts connections and
// one line per request; stops on SIGINT or SIGTERM.

#include "api_server.h"
#include "command_line.h"

#include <csignal>
#include <iostream>
#include <mutex>

int main(int argc, char* argv[]) {
  std::string error;
  auto settings = apiserver::ParseCommandLine(argc, argv, error);
  if (!settings && !error.empty()) {
    std::cerr << "apiserver: " << error << "\n" << apiserver::Usage();
    return 2;
  }
  if (!settings) {
    std::cout << apiserver::Usage();
    return 0;
  }
  auto logMutex = std::make_shared<std::mutex>();
  settings->log = [logMutex](std::string_view line) {
    std::lock_guard lock(*logMutex);
    std::cout << line << std::endl;
  };

  // The serving threads inherit this mask, so the stop signals reach only sigwait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  try {
    apiserver::ApiServer server(*settings);
    server.Start();
    std::string url = server.BaseUrl();
    url.pop_back();  // no trailing "/" in the ready line
    settings->log("apiserver listening on " + url);
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
  } catch (const std::exception& failure) {
    std::cerr << "apiserver: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
