#include "request_limits.h"

#include "json_answer.h"

#include <malloc.h>

namespace apiserver {

void ApplyRequestLimits(httplib::Server& server) {
  // Bodies up to the limits are large blocks; glibc would keep a freed one in the
  // arena of each of the many workers that read one (raising its threshold for
  // mapping blocks as they are freed), so a stream of refused bombs would hold
  // the limit once per worker. A fixed threshold maps them and gives them back.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  server.set_payload_max_length(kMaxBodyBytes);
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
  server.set_read_timeout(kReadTimeout);
  server.set_keep_alive_timeout(kReadTimeout.count());
}

bool AnswerOversizedHeaders(const httplib::Request& request, httplib::Response& response) {
  size_t bytes = 0;
  for (const auto& [name, value] : request.headers) bytes += name.size() + value.size() + 4;
  if (request.headers.size() <= kMaxHeaderCount && bytes <= kMaxHeaderBytes) return false;
  AnswerMessage(response, 431,
                "request headers too large: " + std::to_string(request.headers.size()) + " headers, " +
                    std::to_string(bytes) + " bytes (at most " + std::to_string(kMaxHeaderCount) + " and " +
                    std::to_string(kMaxHeaderBytes) + ")");
  CloseAfterAnswer(response);
  return true;
}

std::optional<std::string> ReadBody(const httplib::ContentReader& reader, httplib::Response& response) {
  std::string body;
  bool tooLarge = false;
  const bool read = reader([&](const char* data, size_t length) {
    tooLarge = body.size() + length > kMaxInflatedBodyBytes;
    if (!tooLarge) body.append(data, length);
    return !tooLarge;
  });
  if (read) return body;
  // The library sets 413 itself for a Content-Length over kMaxBodyBytes.
  if (tooLarge || response.status == 413)
    AnswerMessage(response, 413,
                  "body too large: at most " + std::to_string(kMaxBodyBytes) + " bytes sent and " +
                      std::to_string(kMaxInflatedBodyBytes) + " bytes decompressed");
  else AnswerMessage(response, 400, "body cut off or badly encoded");
  CloseAfterAnswer(response);
  return std::nullopt;
}

void CloseAfterAnswer(httplib::Response& response) { response.set_header("Connection", "close"); }

}  // namespace apiserver
