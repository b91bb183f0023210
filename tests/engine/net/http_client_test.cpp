#include "engine/net/http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/setup/engine_systems.h"
#include "tests/appcore_support/local_server.h"
#include "tests/appcore_support/temp_data_dir.h"

namespace {

using appcore_test::LocalServer;
using appcore_test::TestCertificate;

engine::HttpRequest Get(const std::string& url, double timeoutSeconds = 30, std::filesystem::path download = {}) {
  engine::HttpRequest request;
  request.url = url;
  request.timeoutSeconds = timeoutSeconds;
  request.downloadPath = std::move(download);
  return request;
}

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  return names;
}

// Runs frames until the call is done; the real-time guard only stops a hung
// test, it measures nothing.
void RunUntilDone(engine::Engine& engine, const engine::HttpCall& call) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!call.IsDone() && std::chrono::steady_clock::now() < giveUp) {
    engine.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(call.IsDone()) << "request never finished";
}

class HttpClientTest : public ::testing::Test {
 protected:
  engine::HttpResponse Exchange(const engine::HttpRequest& request) {
    engine::HttpCall call = engine::HttpClient::Current().Send(request);
    RunUntilDone(engine, call);
    return call.response();
  }
  // The server outlives the engine, whose client closes its kept-alive
  // connections first.
  LocalServer server;
  engine::EngineWithSystems engine;
};

TEST_F(HttpClientTest, MethodHeadersAndBodyReachTheServer) {
  const struct {
    std::string method, body;
  } cases[] = {{"GET", ""}, {"POST", "{\"a\":1}"}, {"POST", ""}, {"PUT", "xyz"}};
  for (const auto& c : cases) {
    engine::HttpRequest request;
    request.url = server.base() + "/echo";
    request.method = c.method;
    request.headers = {{"Lumetta-Token", "t0ken"}, {"X-Two", "a b"}};
    request.body.assign(c.body.begin(), c.body.end());
    const engine::HttpResponse response = Exchange(request);
    ASSERT_TRUE(response.IsSuccess()) << response.error;
    EXPECT_EQ(response.status, 200);
    const std::string text = response.text();
    EXPECT_EQ(text.substr(0, text.find('\n')), c.method);
    EXPECT_NE(text.find("Lumetta-Token: t0ken\n"), std::string::npos);
    EXPECT_NE(text.find("X-Two: a b\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.find("\n\n") + 2), c.body) << c.method;
    EXPECT_EQ(text.find("Expect:"), std::string::npos);
  }
}

TEST_F(HttpClientTest, StatusAndFailureKinds) {
  const struct {
    std::string path;
    long status;
    bool success, transportError;
  } cases[] = {
      {"/status/200", 200, true, false},  {"/status/302", 302, true, false},  {"/status/399", 399, true, false},
      {"/status/400", 400, false, false}, {"/status/404", 404, false, false}, {"/status/503", 503, false, false},
  };
  for (const auto& c : cases) {
    const engine::HttpResponse r = Exchange(Get(server.base() + c.path));
    EXPECT_EQ(r.status, c.status) << c.path;
    EXPECT_EQ(r.IsSuccess(), c.success) << c.path;
    EXPECT_EQ(r.IsTransportError(), c.transportError) << c.path;
  }
}

// A TCP socket bound to a free loopback port; returns the port (0 on failure).
int BindLoopback(int fd) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0) return 0;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

// A loopback port bound but never listened on: connecting is refused, and
// nobody else can take the port while the socket is held.
class UnlistenedPort {
 public:
  UnlistenedPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)), port_(BindLoopback(fd_)) {}
  ~UnlistenedPort() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

TEST_F(HttpClientTest, RefusedConnectionIsATransportError) {
  UnlistenedPort port;
  ASSERT_NE(port.port(), 0);
  const engine::HttpResponse r = Exchange(Get("http://127.0.0.1:" + std::to_string(port.port()) + "/echo"));
  EXPECT_TRUE(r.IsTransportError());
  EXPECT_FALSE(r.IsSuccess());
  EXPECT_EQ(r.status, 0);
}

// A bare HTTP/1.1 server on loopback that answers GETs on a kept-alive
// connection and hangs up on every POST without an answer, as a server
// that dies mid-request does; it counts the POSTs that reached it.
class HangUpOnPostServer {
 public:
  HangUpOnPostServer() : listener_(socket(AF_INET, SOCK_STREAM, 0)), port_(BindLoopback(listener_)) {
    listen(listener_, 4);
    thread_ = std::thread([this] {
      for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0;) {
        std::lock_guard lock(mutex_);
        clients_.push_back(client);
        servers_.emplace_back([this, client] { Serve(client); });
      }
    });
  }
  ~HangUpOnPostServer() {
    shutdown(listener_, SHUT_RDWR);  // ends accept
    thread_.join();
    for (int client : clients_) shutdown(client, SHUT_RDWR);  // ends kept-alive reads
    for (std::thread& server : servers_) server.join();
    for (int client : clients_) close(client);
    close(listener_);
  }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  int postsReceived() const { return posts_; }

 private:
  void Serve(int client) {
    std::string pending;
    char chunk[4096];
    for (;;) {
      const size_t end = pending.find("\r\n\r\n");
      if (end == std::string::npos) {
        const ssize_t n = read(client, chunk, sizeof chunk);
        if (n <= 0) return;
        pending.append(chunk, static_cast<size_t>(n));
        continue;
      }
      const bool post = pending.rfind("POST ", 0) == 0;
      pending.erase(0, end + 4);  // the tests' POSTs have no body
      if (post) {
        ++posts_;
        shutdown(client, SHUT_RDWR);  // hang up without an answer
        return;
      }
      const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
      if (write(client, answer.data(), answer.size()) != static_cast<ssize_t>(answer.size())) return;
    }
  }

  int listener_;
  int port_ = 0;
  std::atomic<int> posts_{0};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<int> clients_;
  std::vector<std::thread> servers_;
};

// libcurl resends a request by itself when a reused connection turns out
// to be closed; for a POST that the server may already have acted on, that
// is a second delivery the caller never asked for (an event stored twice).
TEST_F(HttpClientTest, APostIsSentOnceEvenOnAConnectionTheServerDrops) {
  HangUpOnPostServer hangUp;
  ASSERT_TRUE(Exchange(Get(hangUp.base() + "/warm-up")).IsSuccess()) << "leaves a kept-alive connection";
  engine::HttpRequest post;
  post.url = hangUp.base() + "/events";
  post.method = "POST";
  const engine::HttpResponse r = Exchange(post);
  EXPECT_TRUE(r.IsTransportError());
  EXPECT_EQ(hangUp.postsReceived(), 1);
}

TEST_F(HttpClientTest, TimeOutEndsTheRequestWhileFramesGoOn) {
  engine::HttpCall call = engine::HttpClient::Current().Send(Get(server.base() + "/slow", 0.3));
  engine.Frame();
  EXPECT_FALSE(call.IsDone());  // the frame returned without waiting for the answer
  RunUntilDone(engine, call);
  EXPECT_TRUE(call.response().IsTransportError());
  EXPECT_NE(call.response().error.find("timed out"), std::string::npos) << call.response().error;
}

// On the virtual clock a frame lasts microseconds; while a request is out it
// lasts up to a real frame, so a 1.5 s answer arrives after about 90 frames
// (1.5 s of game time) as on a phone, not after thousands.
TEST_F(HttpClientTest, FramesWaitingForTheNetworkPassInRealTime) {
  engine::HttpCall call = engine::HttpClient::Current().Send(Get(server.base() + "/slow"));
  const int64_t firstFrame = engine.time().frameCount;
  RunUntilDone(engine, call);
  const int64_t frames = engine.time().frameCount - firstFrame;
  EXPECT_GE(frames, 30) << "each frame waits for the network at most one real frame";
  EXPECT_LE(frames, 200) << "frames waiting for the network pass in real time";
  EXPECT_EQ(call.response().text(), "late");
}

// A redirect is followed only by a request that carries nothing but its
// address, and never from HTTPS to HTTP: headers (the API token) and bodies
// are not re-sent to wherever a server points.
TEST(HttpRedirects, FollowedOnlyWithoutHeadersOrBodyAndNeverToPlainHttp) {
  TestCertificate certificate;
  ASSERT_TRUE(certificate.ok);
  LocalServer plain, secure(&certificate);
  engine::EngineWithSystems engine;
  engine::HttpClient::Current().SetExtraCaFile(certificate.cert);
  const std::string echo = plain.base() + "/echo";
  engine::HttpRequest withToken = Get(plain.base() + "/redirect/307?to=" + echo);
  withToken.headers = {{"Lumetta-Token", "secret"}};
  engine::HttpRequest withBody = Get(plain.base() + "/redirect/307?to=" + echo);
  withBody.method = "POST";
  withBody.body = {'{', '}'};
  const struct {
    const char* name;
    engine::HttpRequest request;
    bool followed;
  } cases[] = {
      {"plain GET", Get(plain.base() + "/redirect/302?to=" + echo), true},
      {"with a header", withToken, false},
      {"with a body", withBody, false},
      {"https to http", Get(secure.base() + "/redirect/302?to=" + echo), false},
      {"https to https", Get(secure.base() + "/redirect/302?to=" + secure.base() + "/echo"), true},
  };
  for (const auto& c : cases) {
    engine::HttpCall call = engine::HttpClient::Current().Send(c.request);
    RunUntilDone(engine, call);
    const engine::HttpResponse& r = call.response();
    EXPECT_EQ(r.status, c.followed ? 200 : std::stol(c.request.url.substr(c.request.url.find("/redirect/") + 10, 3)))
        << c.name << ": " << r.error;
    EXPECT_EQ(r.text().rfind("GET\n", 0) == 0, c.followed) << c.name << ": " << r.text();
  }
}

TEST_F(HttpClientTest, OnlyHttpSchemesAreSpoken) {
  const engine::HttpResponse r = Exchange(Get("file:///etc/hostname"));
  EXPECT_TRUE(r.IsTransportError());
  EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpClientTest, DownloadStreamsIntoTheFile) {
  appcore_test::TempDataDir dir;
  const auto file = dir.path() / "big.bin";
  const engine::HttpResponse r = Exchange(Get(server.base() + "/big", 30, file));
  ASSERT_TRUE(r.IsSuccess()) << r.error;
  EXPECT_TRUE(r.body.empty());
  std::ifstream in(file, std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, appcore_test::BigBody());
  EXPECT_EQ(FileNames(dir.path()), std::vector<std::string>{"big.bin"}) << "no part file is left";
}

TEST_F(HttpClientTest, FailedDownloadLeavesNoFile) {
  appcore_test::TempDataDir dir;
  const auto file = dir.path() / "missing.bin";
  const engine::HttpResponse r = Exchange(Get(server.base() + "/status/404", 30, file));
  EXPECT_FALSE(r.IsSuccess());
  EXPECT_TRUE(FileNames(dir.path()).empty()) << "neither the file nor a part file";
}

// A component whose task awaits a request, as game services do.
struct Fetcher : engine::Component {
  engine::HttpResponse response;
  bool finished = false;
  engine::Task Fetch(std::string url) {
    response = co_await engine::HttpClient::Current().Send(Get(url));
    finished = true;
  }
};

TEST_F(HttpClientTest, TaskAwaitsTheResponse) {
  auto* fetcher = engine::GameObject::Create("Fetcher")->AddComponent<Fetcher>();
  fetcher->StartTask(fetcher->Fetch(server.base() + "/status/201"));
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fetcher->finished && std::chrono::steady_clock::now() < giveUp) engine.Frame();
  ASSERT_TRUE(fetcher->finished);
  EXPECT_EQ(fetcher->response.status, 201);
  EXPECT_EQ(fetcher->response.text(), "status body");
}

TEST_F(HttpClientTest, AbortEndsTheCall) {
  engine::HttpCall call = engine::HttpClient::Current().Send(Get(server.base() + "/slow"));
  call.Abort();
  EXPECT_TRUE(call.IsDone());
  EXPECT_EQ(call.response().error, "aborted");
  engine.Frame();
  EXPECT_EQ(engine::HttpClient::Current().ActiveCount(), 0u);
}

// TLS peers are always verified: a self-signed server is refused until its
// certificate is given as the extra CA file.
TEST(HttpsVerification, SelfSignedServerNeedsTheExtraCaFile) {
  TestCertificate certificate;
  ASSERT_TRUE(certificate.ok) << "openssl could not make a certificate";
  LocalServer server(&certificate);
  engine::EngineWithSystems engine;  // destroyed before the server
  auto exchange = [&] {
    engine::HttpCall call = engine::HttpClient::Current().Send(Get(server.base() + "/echo"));
    RunUntilDone(engine, call);
    return call.response();
  };
  const engine::HttpResponse refused = exchange();
  EXPECT_TRUE(refused.IsTransportError());
  EXPECT_NE(refused.error.find("certificate"), std::string::npos) << refused.error;

  engine::HttpClient::Current().SetExtraCaFile(certificate.cert);
  const engine::HttpResponse accepted = exchange();
  EXPECT_TRUE(accepted.IsSuccess()) << accepted.error;
  EXPECT_EQ(accepted.status, 200);
}

}  // namespace
