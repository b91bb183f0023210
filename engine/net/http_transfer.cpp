#include "engine/net/http_transfer.h"

#include <strings.h>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

constexpr long kMaxRedirects = 8;
// Where Debian keeps the system's trusted roots, kept in use next to an
// extra CA file (CURLOPT_CAINFO alone would replace them).
constexpr const char* kSystemCaPath = "/etc/ssl/certs";

std::string Trim(std::string s) {
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
  s.erase(std::find_if_not(s.rbegin(), s.rend(), blank).base(), s.end());
  return s;
}

}  // namespace

HttpTransfer::HttpTransfer(const HttpRequest& request, const std::filesystem::path& extraCaFile, CURLM* multi)
    : request_(request), easy_(curl_easy_init()), multi_(multi) {
  curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
  curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  ConfigureRedirects();
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!extraCaFile.empty()) {
    curl_easy_setopt(easy_, CURLOPT_CAINFO, extraCaFile.c_str());
    curl_easy_setopt(easy_, CURLOPT_CAPATH, kSystemCaPath);
  }
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutSeconds * 1000));
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
  curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
  bool hasContentType = false;
  for (const auto& [name, value] : request_.headers) {
    headerList_ = curl_slist_append(headerList_, (name + ": " + value).c_str());
    hasContentType = hasContentType || strcasecmp(name.c_str(), "Content-Type") == 0;
  }
  // No "Expect: 100-continue" round trip before larger bodies, and no
  // content type the caller did not ask for (curl would add a form type).
  headerList_ = curl_slist_append(headerList_, "Expect:");
  if (!hasContentType) headerList_ = curl_slist_append(headerList_, "Content-Type:");
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_);
  ConfigureMethodAndBody();
  if (!request_.downloadPath.empty()) sink_ = std::make_unique<DownloadSink>(request_.downloadPath);
}

void HttpTransfer::ConfigureRedirects() {
  // libcurl sends the caller's headers (the API token among them) and a
  // 307/308 body to wherever a redirect points, another host or plain HTTP
  // included; such requests get the redirect answer itself instead.
  if (!request_.headers.empty() || !request_.body.empty()) {
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    return;
  }
  // A plain download may move, but never from HTTPS down to HTTP.
  const bool secure = strncasecmp(request_.url.c_str(), "https:", 6) == 0;
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
}

void HttpTransfer::ConfigureMethodAndBody() {
  const std::string& method = request_.method;
  // On a reused connection that the server has closed, libcurl silently
  // sends the request again on a new one. A POST the server may already
  // have acted on must not go twice, so it always gets its own connection.
  if (method == "POST" || method == "PATCH") curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
  if (!request_.body.empty() || method == "POST") {
    // POSTFIELDS does not copy: the body lives in request_ until the end.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS,
                     request_.body.empty() ? "" : reinterpret_cast<const char*>(request_.body.data()));
    if (method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str());
  } else if (method == "HEAD") {
    curl_easy_setopt(easy_, CURLOPT_NOBODY, 1L);
  } else if (method != "GET") {
    curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, method.c_str());
  }
}

HttpTransfer::~HttpTransfer() {
  Detach();
  curl_easy_cleanup(easy_);
  curl_slist_free_all(headerList_);
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  auto* t = static_cast<HttpTransfer*>(self);
  const size_t bytes = size * count;
  if (t->sink_) return t->sink_->Write(data, bytes) ? bytes : 0;  // 0 ends the transfer
  t->response_.body.insert(t->response_.body.end(), data, data + bytes);
  return bytes;
}

size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
  auto* t = static_cast<HttpTransfer*>(self);
  const size_t bytes = size * count;
  const std::string line(data, bytes);
  if (line.rfind("HTTP/", 0) == 0) {
    t->response_.headers.clear();  // a new response (after a redirect or 100)
    return bytes;
  }
  const auto colon = line.find(':');
  if (colon == std::string::npos) return bytes;
  std::string name = line.substr(0, colon);
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  t->response_.headers.emplace_back(std::move(name), Trim(line.substr(colon + 1)));
  return bytes;
}

void HttpTransfer::Detach() {
  if (multi_) curl_multi_remove_handle(multi_, easy_);
  multi_ = nullptr;
}

void HttpTransfer::Complete(CURLcode result) {
  Detach();
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response_.status);
  if (result != CURLE_OK) {
    const std::string detail = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(result);
    response_.error = sink_ && !sink_->error().empty() ? sink_->error() : detail;
  }
  if (sink_ && response_.IsSuccess()) {
    // Done once the file is in place; the transfer may be dropped meanwhile.
    const bool queued = sink_->Commit([weak = weak_from_this()](const std::string& error) {
      if (auto self = weak.lock(); self && !self->done_) {
        self->response_.error = error;
        self->Finish();
      }
    });
    if (queued) return;
    response_.error = sink_->error();
  }
  Finish();
}

void HttpTransfer::Cancel(const std::string& reason) {
  if (done_) return;
  Detach();
  response_.error = reason;
  Finish();
}

void HttpTransfer::Finish() {
  sink_.reset();  // discards the part file unless it was committed
  done_ = true;
}

}  // namespace engine
