#pragma once
// One libcurl easy transfer with its request, response and optional file
// sink. Internal to engine/net: game code uses HttpClient and HttpCall.
#include <curl/curl.h>

#include <filesystem>
#include <memory>

#include "engine/net/download_sink.h"
#include "engine/net/http_types.h"

namespace engine {

class HttpTransfer : public std::enable_shared_from_this<HttpTransfer> {
 public:
  // Prepares the easy handle; the caller adds it to `multi`.
  HttpTransfer(const HttpRequest& request, const std::filesystem::path& extraCaFile, CURLM* multi);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  CURL* easy() const { return easy_; }
  bool IsDone() const { return done_; }
  const HttpResponse& response() const { return response_; }

  // The multi handle reported the end of the transfer with `result`. A
  // download to a file is done once the file is in place (a later frame).
  void Complete(CURLcode result);
  // Ends the transfer now with `reason` as its transport error.
  void Cancel(const std::string& reason);

 private:
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static size_t OnHeader(char* data, size_t size, size_t count, void* self);
  void ConfigureRedirects();
  void ConfigureMethodAndBody();
  void Detach();
  void Finish();

  HttpRequest request_;
  HttpResponse response_;
  CURL* easy_ = nullptr;
  CURLM* multi_ = nullptr;
  curl_slist* headerList_ = nullptr;
  std::unique_ptr<DownloadSink> sink_;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
  bool done_ = false;
};

}  // namespace engine
