/*
 * Runs HTTP transfers on one libcurl multi handle, moved on by Poll once a frame. Send puts a
 * transfer in `running`, Perform completes it when libcurl reports its end and drops it once it is
 * done. An HttpCall shares the transfer, so the response outlives its place in the map.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <cassert>
#include <unordered_map>

#include "engine/core/required_system.h"
#include "engine/net/http_transfer.h"

namespace engine {

struct HttpClient::Multi {
  CURLM* handle = curl_multi_init();
  std::unordered_map<CURL*, std::shared_ptr<HttpTransfer>> running;
  ~Multi() {
    // Cancel takes each easy handle off the multi, which must happen before the multi is cleaned
    // up. Calls still held elsewhere then see a finished transfer with this error.
    for (auto& [easy, transfer] : running) transfer->Cancel("the HTTP client was shut down");
    running.clear();
    curl_multi_cleanup(handle);
  }
};

HttpClient& HttpClient::Current() { return RequiredSystem<HttpClient>("HttpClient"); }

HttpClient::HttpClient() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  assert(initialised && "libcurl could not be initialised");
  (void)initialised;
  multi_ = std::make_unique<Multi>();
}

HttpClient::~HttpClient() = default;

HttpCall HttpClient::Send(const HttpRequest& request) {
  auto transfer = std::make_shared<HttpTransfer>(request, extraCaFile_, multi_->handle);
  // The map's share keeps the transfer alive even when the caller drops the HttpCall.
  multi_->running.emplace(transfer->easy(), transfer);
  curl_multi_add_handle(multi_->handle, transfer->easy());
  return HttpCall(transfer);
}

size_t HttpClient::ActiveCount() const { return multi_->running.size(); }

void HttpClient::Poll() {
  if (multi_->running.empty()) return;
  Perform();
  if (frameWaitMs_ > 0 && !multi_->running.empty()) {
    curl_multi_poll(multi_->handle, nullptr, 0, frameWaitMs_, nullptr);
    // Takes in what arrived during the wait, so it counts in this frame.
    Perform();
  }
}

void HttpClient::Perform() {
  int stillRunning = 0;
  curl_multi_perform(multi_->handle, &stillRunning);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi_->handle, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = multi_->running.find(msg->easy_handle);
    if (it == multi_->running.end()) continue;
    // Complete removes the handle from the multi, after which msg must not be read; the result is
    // passed by value before that.
    it->second->Complete(msg->data.result);
  }
  // Also sweeps out aborted transfers. A file download stays until its file is in place, so
  // ActiveCount still includes it.
  std::erase_if(multi_->running, [](const auto& entry) { return entry.second->IsDone(); });
}

// --- HttpCall ---

bool HttpCall::IsDone() const { return transfer_ && transfer_->IsDone(); }

const HttpResponse& HttpCall::response() const {
  assert(transfer_ && "an empty HttpCall has no response");
  return transfer_->response();
}

void HttpCall::Abort() {
  if (transfer_) transfer_->Cancel("aborted");
}

// An empty call is ready at once, and await_resume then answers with the error "no request".
bool HttpCall::Awaiter::await_ready() const noexcept { return !transfer || transfer->IsDone(); }

HttpResponse HttpCall::Awaiter::await_resume() const {
  if (transfer) return transfer->response();
  HttpResponse none;
  none.error = "no request";
  return none;
}

HttpCall::Awaiter HttpCall::operator co_await() const {
  Awaiter awaiter;
  awaiter.transfer = transfer_;
  awaiter.wait.kind = TaskWait::Kind::Until;
  awaiter.wait.until = [t = transfer_] { return !t || t->IsDone(); };
  return awaiter;
}

}  // namespace engine
