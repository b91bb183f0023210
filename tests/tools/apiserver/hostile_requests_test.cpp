// Requests an attacker or a broken client sends: hostile bodies, oversized bodies and
// headers, and clients too slow to finish their request. Each is refused with the status
// HTTP gives it, nothing of it is stored, and the server keeps answering others.

#include "test_server.h"
#include "tools/apiserver/api_paths.h"
#include "tools/apiserver/request_limits.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace apiserver::testing {
namespace {

// A raw loopback connection, for requests no well-behaved client would send.
class RawConnection {
 public:
  explicit RawConnection(int port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawConnection() { close(fd_); }
  bool Connected() const { return connected_; }
  bool Send(std::string_view bytes) const {
    return send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  // The head of the server's answer, or what came of it before it closed or went
  // quiet for `timeout`.
  std::string ReceiveHead(std::chrono::milliseconds timeout) const {
    std::string text;
    pollfd waiting{fd_, POLLIN, 0};
    char buffer[4096];
    while (text.find("\r\n\r\n") == std::string::npos && poll(&waiting, 1, static_cast<int>(timeout.count())) > 0) {
      const ssize_t length = recv(fd_, buffer, sizeof buffer, 0);
      if (length <= 0) break;
      text.append(buffer, static_cast<size_t>(length));
    }
    return text;
  }
  // Whether the server has closed the connection (a read gives end of file or an error).
  bool ClosedByServer() const {
    pollfd waiting{fd_, POLLIN, 0};
    char byte;
    return poll(&waiting, 1, 0) > 0 && recv(fd_, &byte, 1, MSG_DONTWAIT) <= 0;
  }

 private:
  int fd_;
  bool connected_ = false;
};

std::string Gzip(const std::string& text) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&stream, text.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string StatusLine(const std::string& answer) { return answer.substr(0, answer.find("\r\n")); }

httplib::Headers TokenHeader() { return {{"Lumetta-Token", std::string(kDefaultToken)}}; }

TEST(ApiServerHostileRequests, BodiesThatAreNotUsableJsonAre400sNamingTheProblem) {
  json huge = TrackingUpload({TrackingEvent("e-1", "open")});
  huge["subMessages"][0]["timeInMs"] = uint64_t{9223372036854775808u};
  json largest = TrackingUpload({TrackingEvent("e-2", "open")});
  largest["subMessages"][0]["timeInMs"] = uint64_t{18446744073709551615u};
  const std::string upload = TrackingUpload({TrackingEvent("e-3", "open")}).dump();
  const std::string withBadUtf8 =
      upload.substr(0, upload.find("\"open\"")) + "\"op\xC3\x28n\"" + upload.substr(upload.find("\"open\"") + 6);
  const std::string withHugeNumber = upload.substr(0, upload.rfind('}')) + ",\"extra\":1e400}";
  struct Case {
    const char* name;
    std::string path;
    std::string body;
    std::string mention;
  };
  const std::vector<Case> cases = {
      {"timeInMs of 2^63", std::string(kEventsPath), huge.dump(), "timeInMs"},
      {"timeInMs of 2^64-1", std::string(kEventsPath), largest.dump(), "timeInMs"},
      {"invalid UTF-8", std::string(kEventsPath), withBadUtf8, "UTF-8"},
      {"number beyond double", std::string(kEventsPath), withHugeNumber, "number"},
      {"200,000 nested arrays", std::string(kAuthPath), Nested(200000), "nested deeper than 64"},
      {"nested member", std::string(kAuthPath), "{\"lmUid\":" + Nested(100000) + "}", "nested deeper than 64"},
      {"admin configuration", "admin/config-file", "{\"name\":\"x.json\",\"config\":{\"a\":" + Nested(200000) + "}}",
       "nested deeper than 64"},
      {"admin campaigns", "admin/campaigns", Nested(200000), "nested deeper than 64"},
  };
  TestServer server;
  for (const Case& c : cases) {
    auto result = server.Client().Post("/" + c.path, TokenHeader(), c.body, "application/json");
    ASSERT_TRUE(result) << c.name;
    EXPECT_EQ(result->status, 400) << c.name;
    const std::string message = json::parse(result->body)["message"];
    EXPECT_NE(message.find(c.mention), std::string::npos) << c.name << ": " << message;
    EXPECT_LT(message.size(), 400u) << c.name;
  }
  EXPECT_EQ(server.AdminGet("counts")["events"], 0);
}

TEST(ApiServerHostileRequests, OversizedBodiesAndHeadersAre413And431) {
  TestServer server;
  const std::string bomb = Gzip(std::string(64u << 20, ' '));  // 64 MB of blanks in about 64 KB
  ASSERT_LT(bomb.size(), kMaxBodyBytes);
  struct Case {
    const char* name;
    std::string request;
    const char* status;
  };
  std::string manyHeaders;
  for (int i = 0; i < 300; ++i) manyHeaders += "X-Filler-" + std::to_string(i) + ": x\r\n";
  const std::string token = "Lumetta-Token: " + std::string(kDefaultToken) + "\r\n";
  const std::string post = "POST /" + std::string(kEventsPath) + " HTTP/1.1\r\nHost: x\r\n";
  const std::vector<Case> cases = {
      {"a 50 MB body", post + token + "Content-Length: 52428800\r\n\r\n{", "413"},
      {"a gzip bomb",
       post + token + "Content-Encoding: gzip\r\nContent-Length: " + std::to_string(bomb.size()) + "\r\n\r\n" + bomb,
       "413"},
      {"a gzip bomb without the token",
       post + "Content-Encoding: gzip\r\nContent-Length: " + std::to_string(bomb.size()) + "\r\n\r\n" + bomb, "401"},
      {"300 headers", post + token + manyHeaders + "Content-Length: 2\r\n\r\n{}", "431"},
      {"a 40 KB header",
       post + token + "X-Big: " + std::string(8000, 'a') + "\r\nX-Big2: " + std::string(8000, 'a') +
           "\r\nX-Big3: " + std::string(8000, 'a') + "\r\nX-Big4: " + std::string(8000, 'a') +
           "\r\nX-Big5: " + std::string(8000, 'a') + "\r\nContent-Length: 2\r\n\r\n{}",
       "431"},
  };
  for (const Case& c : cases) {
    RawConnection connection(server.Port());
    ASSERT_TRUE(connection.Connected());
    connection.Send(c.request);
    const std::string answer = connection.ReceiveHead(std::chrono::seconds(5));
    EXPECT_EQ(StatusLine(answer).substr(0, 12), std::string("HTTP/1.1 ") + c.status)
        << c.name << ": " << StatusLine(answer);
  }
  EXPECT_EQ(server.AdminGet("counts")["events"], 0);
  // A body within the limits still arrives, compressed or not.
  const std::string upload = TrackingUpload({TrackingEvent("e-ok", "open")}).dump();
  httplib::Headers gzipped = TokenHeader();
  gzipped.emplace("Content-Encoding", "gzip");
  auto result = server.Client().Post("/" + std::string(kEventsPath), gzipped, Gzip(upload), "application/json");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200) << result->body;
  EXPECT_EQ(server.AdminGet("counts")["events"], 1);
}

// More slow clients than the library's default worker pool, each sending a byte of its
// request head now and then: normal requests and the admin routes are still answered,
// and the slow connections are closed once their time for a request head is over.
TEST(ApiServerHostileRequests, SlowClientsHoldNoWorkerForLong) {
  TestServer server;
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 60; ++i) {
    slow.push_back(std::make_unique<RawConnection>(server.Port()));
    slow.back()->Send("POST /" + std::string(kEventsPath) + " HTTP/1.1\r\nHost: x\r\n");
  }
  auto result = server.Post(std::string(kAuthPath), AuthBody("u-1", "d-1"));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  EXPECT_EQ(server.AdminGet("counts")["registrations"], 1);
  const auto deadline = std::chrono::steady_clock::now() + kHeaderTimeout * 4;
  size_t closed = 0;
  while (closed < slow.size() && std::chrono::steady_clock::now() < deadline) {
    closed = 0;
    for (const auto& connection : slow) {
      connection->Send("X");  // a trickle: each read is well within the read time-out
      closed += connection->ClosedByServer() ? 1 : 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  EXPECT_EQ(closed, slow.size());
}

}  // namespace
}  // namespace apiserver::testing
