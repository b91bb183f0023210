// The reference API server for 20 s under 200 parallel clients uploading
// event batches while, at the same time (argument 1), a gzip bomb, 60 slow
// clients and a 50 MB body arrive, and a probe sends a normal request every
// 100 ms.
// Counters: events accepted and stored (every accepted event must be
// stored exactly once), the probe's worst and median delay, and the peak
// memory (VmHWM) of the process, which holds the server and every client
// (the clients hold little: a few kilobytes each).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "tools/apiserver/api_paths.h"
#include "tools/apiserver/api_server.h"
#include "tools/apiserver/server_settings.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

constexpr auto kRunTime = std::chrono::seconds(20);
constexpr int kClients = 200;
constexpr int kSlowClients = 60;

double PeakMemoryMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

int Connect(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  return fd;
}

// `size` blank bytes gzipped, deflated from a small buffer so that making the
// bomb does not itself raise the process's peak memory.
std::string GzippedBlanks(size_t size) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  const std::string blanks(1 << 16, ' ');
  std::string out;
  char buffer[1 << 16];
  for (size_t left = size; left > 0 || stream.avail_in > 0;) {
    if (stream.avail_in == 0) {
      const size_t take = std::min(left, blanks.size());
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(blanks.data()));
      stream.avail_in = static_cast<uInt>(take);
      left -= take;
    }
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
    if (left == 0 && stream.avail_in == 0) {
      int rc;
      do {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        rc = deflate(&stream, Z_FINISH);
        out.append(buffer, sizeof buffer - stream.avail_out);
      } while (rc != Z_STREAM_END);
      break;
    }
  }
  deflateEnd(&stream);
  return out;
}

json Upload(const std::vector<std::string>& ids) {
  json events = json::array();
  for (const std::string& id : ids)
    events.push_back({{"eId", id},
                      {"eventName", "load"},
                      {"value", nullptr},
                      {"timeInMs", 1},
                      {"id", "u"},
                      {"cfgId", "c"},
                      {"appVersion", "1"},
                      {"level", nullptr}});
  return {{"bundleId", "b"},
          {"country", "VN"},
          {"device", "d"},
          {"platform", "Android"},
          {"lmUid", "0f8fad5b-d9cb-469f-a165-70867728950e"},
          {"osVersion", "14"},
          {"lmSdkVersion", "1"},
          {"subMessages", events}};
}

const httplib::Headers& TokenHeaders() {
  static const httplib::Headers headers{{"Lumetta-Token", std::string(apiserver::kDefaultToken)}};
  return headers;
}

// One client: batches of three events, each batch sent once; the ids of the
// batches answered 200 are the accepted events.
void UploadUntil(int port, int client, Clock::time_point end, std::vector<std::string>& accepted,
                 std::atomic<int>& unanswered) {
  httplib::Client http("127.0.0.1", port);
  http.set_connection_timeout(10);
  http.set_read_timeout(10);
  for (int batch = 0; Clock::now() < end; ++batch) {
    std::vector<std::string> ids;
    for (int i = 0; i < 3; ++i)
      ids.push_back(std::to_string(client) + "-" + std::to_string(batch) + "-" + std::to_string(i));
    auto result =
        http.Post("/" + std::string(apiserver::kEventsPath), TokenHeaders(), Upload(ids).dump(), "application/json");
    if (!result) ++unanswered;
    else if (result->status == 200) accepted.insert(accepted.end(), ids.begin(), ids.end());
  }
}

// The attacks, until `end`: a gzip bomb and a 50 MB body sent again and
// again, and slow clients trickling a request head a byte at a time.
void Attack(int port, Clock::time_point end) {
  const std::string bomb = GzippedBlanks(64u << 20);
  const std::string token = "Lumetta-Token: " + std::string(apiserver::kDefaultToken) + "\r\n";
  const std::string post = "POST /" + std::string(apiserver::kEventsPath) + " HTTP/1.1\r\nHost: x\r\n" + token;
  std::vector<std::thread> threads;
  threads.emplace_back([&] {
    while (Clock::now() < end) {
      const int fd = Connect(port);
      const std::string head =
          post + "Content-Encoding: gzip\r\nContent-Length: " + std::to_string(bomb.size()) + "\r\n\r\n";
      send(fd, head.data(), head.size(), MSG_NOSIGNAL);
      send(fd, bomb.data(), bomb.size(), MSG_NOSIGNAL);
      char answer[256];
      recv(fd, answer, sizeof answer, 0);
      close(fd);
    }
  });
  threads.emplace_back([&] {
    const std::string chunk(64 << 10, 'x');
    while (Clock::now() < end) {
      const int fd = Connect(port);
      const std::string head = post + "Content-Length: 52428800\r\n\r\n";
      send(fd, head.data(), head.size(), MSG_NOSIGNAL);
      for (size_t sent = 0; sent < (50u << 20) && Clock::now() < end; sent += chunk.size())
        if (send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL) <= 0) break;
      close(fd);
    }
  });
  threads.emplace_back([&] {
    std::vector<int> slow;
    while (Clock::now() < end) {
      while (slow.size() < kSlowClients) {
        slow.push_back(Connect(port));
        send(slow.back(), post.data(), post.size(), MSG_NOSIGNAL);
      }
      for (size_t i = 0; i < slow.size();) {
        if (send(slow[i], "X", 1, MSG_NOSIGNAL) <= 0) {
          close(slow[i]);
          slow.erase(slow.begin() + static_cast<long>(i));  // closed by the server: a new one takes its place
        } else {
          ++i;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    for (int fd : slow) close(fd);
  });
  for (auto& thread : threads) thread.join();
}

// Seconds of delay of a normal request, one every 100 ms until `end`.
std::vector<double> Probe(int port, Clock::time_point end) {
  std::vector<double> delays;
  for (int i = 0; Clock::now() < end; ++i) {
    httplib::Client http("127.0.0.1", port);
    http.set_read_timeout(30);
    const auto start = Clock::now();
    auto result = http.Post("/" + std::string(apiserver::kEventsPath), TokenHeaders(),
                            Upload({"probe-" + std::to_string(i)}).dump(), "application/json");
    delays.push_back(result && result->status == 200 ? std::chrono::duration<double>(Clock::now() - start).count()
                                                     : 1e9);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return delays;
}

// The stored eIds of the "load" events and how many rows each has.
std::unordered_map<std::string, int> StoredLoadEvents(const std::filesystem::path& database) {
  std::unordered_map<std::string, int> stored;
  sqlite3* db = nullptr;
  sqlite3_open(database.c_str(), &db);
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(db, "SELECT eId FROM events WHERE eventName = 'load'", -1, &select, nullptr);
  while (sqlite3_step(select) == SQLITE_ROW) ++stored[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))];
  sqlite3_finalize(select);
  sqlite3_close(db);
  return stored;
}

void BM_ServerUnderLoadAndAttack(benchmark::State& state) {
  for (auto _ : state) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("apiserver-load-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::vector<std::vector<std::string>> accepted(kClients);
    std::atomic<int> unanswered = 0;
    std::vector<double> delays;
    {
      apiserver::ServerSettings settings;
      settings.dataDir = data.string();
      apiserver::ApiServer server(settings);
      const int port = server.Start();
      const auto end = Clock::now() + kRunTime;
      std::vector<std::thread> clients;
      for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] { UploadUntil(port, c, end, accepted[c], unanswered); });
      std::thread attack([&] {
        if (state.range(0)) Attack(port, end);
      });
      delays = Probe(port, end);
      for (auto& client : clients) client.join();
      attack.join();
      server.Stop();
    }
    const auto stored = StoredLoadEvents(data / "apiserver.db");
    size_t acceptedCount = 0, storedOnce = 0;
    for (const auto& ids : accepted)
      for (const std::string& id : ids) {
        ++acceptedCount;
        const auto row = stored.find(id);
        storedOnce += row != stored.end() && row->second == 1 ? 1 : 0;
      }
    std::sort(delays.begin(), delays.end());
    state.counters["accepted_events"] = static_cast<double>(acceptedCount);
    state.counters["accepted_stored_once"] = static_cast<double>(storedOnce);
    size_t storedRows = 0;
    for (const auto& [id, rows] : stored) storedRows += static_cast<size_t>(rows);
    state.counters["stored_rows"] = static_cast<double>(storedRows);
    state.counters["unanswered_uploads"] = unanswered.load();
    state.counters["probe_count"] = static_cast<double>(delays.size());
    state.counters["probe_median_s"] = delays.empty() ? 0 : delays[delays.size() / 2];
    state.counters["probe_worst_s"] = delays.empty() ? 0 : delays.back();
    state.counters["peak_memory_mb"] = PeakMemoryMb();
    std::filesystem::remove_all(data);
  }
}
// Argument 1: with the attacks; 0: the clients and the probe alone, for comparison.
BENCHMARK(BM_ServerUnderLoadAndAttack)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
