#pragma once
// HTTP(S) through libcurl's multi interface, driven by the frame loop: the
// client is an engine System that moves every transfer on a little each
// frame and never blocks one.
//
//   engine::Task Fetch() {
//     engine::HttpRequest req;
//     req.url = "https://example.org/x";
//     engine::HttpResponse res = co_await engine::HttpClient::Current().Send(req);
//     if (res.IsSuccess()) ...
//   }
//
// Only http and https are spoken. Redirects (at most 8) are followed by
// requests without headers and body only, never from https to http; a
// request with either gets the 3xx answer. TLS peers are
// always verified against the system's roots; SetExtraCaFile adds one more
// trusted file (a local test server's certificate).
#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/task.h"
#include "engine/net/http_types.h"

namespace engine {

class HttpTransfer;

// A request in flight; shared by the client and whoever waits for it.
class HttpCall {
 public:
  HttpCall() = default;
  explicit HttpCall(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}

  bool IsDone() const;
  // The response; complete once IsDone().
  const HttpResponse& response() const;
  // Stops the transfer; it ends with the error "aborted".
  void Abort();

  // co_await gives the finished response (by value).
  struct Awaiter : WaitAwaiter {
    std::shared_ptr<HttpTransfer> transfer;
    bool await_ready() const noexcept;
    HttpResponse await_resume() const;
  };
  Awaiter operator co_await() const;

 private:
  std::shared_ptr<HttpTransfer> transfer_;
};

class HttpClient : public System {
 public:
  // The client of the current engine (made at set-up, else throws).
  static HttpClient& Current();

  HttpClient();
  ~HttpClient() override;

  // Starts a request; it progresses on every frame from now on.
  HttpCall Send(const HttpRequest& request);

  // Trusts the certificates in `pemFile` in addition to the system's roots
  // (empty path: system roots only). Applies to requests sent afterwards.
  void SetExtraCaFile(const std::filesystem::path& pemFile) { extraCaFile_ = pemFile; }

  // Transfers still running.
  size_t ActiveCount() const;

  // On a virtual clock the frames fly by in microseconds while a request
  // takes real milliseconds: a network wait of 300 ms would pass as minutes
  // of game time. With a frame wait set, every Poll with transfers running
  // waits up to `seconds` of real time for network activity, so those
  // frames last about as long as they would on a phone; the wait ends at
  // once when the transfers have news. 0 (the default) never waits.
  // The engine's set-up sets one frame of a virtual clock.
  void SetFrameWait(double seconds) { frameWaitMs_ = static_cast<int>(seconds * 1000 + 0.5); }

  // Moves every transfer on (waiting up to the frame wait, see above);
  // finished ones complete here.
  void Poll();

  void BeginFrame() override { Poll(); }

 private:
  struct Multi;
  // One step of every transfer; completes the finished ones.
  void Perform();

  std::unique_ptr<Multi> multi_;
  int frameWaitMs_ = 0;
  std::filesystem::path extraCaFile_;
};

}  // namespace engine
