#pragma once
// What one request may hold and how long a client may take to send it, so that
// no client can exhaust the server's memory or its workers:
//   - a body of at most kMaxBodyBytes on the wire (413 before it is read, from
//     its Content-Length) and kMaxInflatedBodyBytes once decompressed (413 as
//     soon as inflating passes it: a gzip bomb stops there);
//   - at most kMaxHeaderCount headers of kMaxHeaderBytes in all (431);
//   - bodies are read only after the handler has checked the token;
//   - many workers, short read time-outs, and a watchdog that closes
//     connections that have not sent a whole request head in kHeaderTimeout
//     (slow_clients.h), so slow clients cannot hold the workers normal
//     requests and the admin routes need.

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace apiserver {

inline constexpr size_t kMaxBodyBytes = 2u << 20;
inline constexpr size_t kMaxInflatedBodyBytes = 8u << 20;
inline constexpr size_t kMaxHeaderCount = 100;
inline constexpr size_t kMaxHeaderBytes = 32u << 10;
inline constexpr int kWorkerCount = 128;
inline constexpr std::chrono::seconds kReadTimeout{2};
inline constexpr std::chrono::seconds kHeaderTimeout{3};

// Sets the body cap, the worker pool and the time-outs on `server`.
void ApplyRequestLimits(httplib::Server& server);

// Answers 431 (and true) when `request` has too many or too large headers.
bool AnswerOversizedHeaders(const httplib::Request& request, httplib::Response& response);

// The body read through `reader` within the limits; nothing after answering
// 413 (too large) or 400 (cut off or badly encoded).
std::optional<std::string> ReadBody(const httplib::ContentReader& reader, httplib::Response& response);

// Marks an answer given without reading the body: the connection closes after
// it, since the unread body would otherwise be taken for the next request.
void CloseAfterAnswer(httplib::Response& response);

}  // namespace apiserver
