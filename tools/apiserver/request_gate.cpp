// What runs around every request: the watch on slow clients and the header limits,
// admin requests only from loopback, injected faults, and the request log.

#include "api_paths.h"
#include "connection_drop.h"
#include "json_answer.h"
#include "request_limits.h"
#include "server_context.h"
#include "tables.h"

#include <chrono>
#include <thread>

namespace apiserver {

namespace {

using HandlerResponse = httplib::Server::HandlerResponse;

// Tells the request log which fault answered (also visible to the client, which is harmless).
constexpr const char* kFaultHeader = "X-Apiserver-Fault";

std::string_view PathOf(const httplib::Request& request) {
  std::string_view path = request.path;
  return path.starts_with('/') ? path.substr(1) : path;
}

bool IsAdmin(const httplib::Request& request) { return PathOf(request).starts_with(kAdminPrefix); }

bool IsLoopback(std::string_view address) {
  return address.starts_with("127.") || address == "::1" || address.starts_with("::ffff:127.");
}

bool MayHaveBody(int status) { return status >= 200 && status != 204 && status != 304; }

HandlerResponse ApplyFault(ServerContext& context, const Fault& fault, const httplib::Request& request,
                           httplib::Response& response) {
  if (fault.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
  response.set_header(kFaultHeader, Describe(fault));
  if (fault.close) {
    if (DropConnection(request)) {
      response.status = 0;  // logged as "no answer"; nothing reaches the client
    } else {
      context.Log("fault close: the connection's socket was not found; answering 500");
      AnswerMessage(response, 500, "injected close failed");
    }
    return HandlerResponse::Handled;
  }
  if (!fault.malformed && !fault.status) return HandlerResponse::Unhandled;  // only delayed
  response.status = fault.status.value_or(200);
  if (!MayHaveBody(response.status)) return HandlerResponse::Handled;
  // Cut-off JSON: neither valid JSON nor a picture.
  response.set_content(fault.malformed ? R"({"message":"trunc)" : R"({"message":"injected fault"})",
                       "application/json");
  return HandlerResponse::Handled;
}

void RecordRequest(ServerContext& context, const httplib::Request& request, const httplib::Response& response) {
  auto queryStart = request.target.find('?');
  std::string query = queryStart == std::string::npos ? "" : request.target.substr(queryStart + 1);
  std::string fault = response.get_header_value(kFaultHeader);
  std::string path(PathOf(request));
  context.Log(request.method + " /" + path + " " + std::to_string(response.status) +
              (fault.empty() ? "" : " [fault " + fault + "]"));
  try {
    context.store.Insert(
        kRequestsTable,
        {{"method", request.method}, {"path", path}, {"query", query}, {"status", response.status}, {"fault", fault}});
  } catch (const std::exception& error) {
    context.Log(std::string("request log not stored: ") + error.what());
  }
}

}  // namespace

void InstallRequestGate(httplib::Server& server, ServerContext& context) {
  server.set_pre_routing_handler([&context](const httplib::Request& request, httplib::Response& response) {
    context.slowClients.RequestBegan(request);
    if (AnswerOversizedHeaders(request, response)) return HandlerResponse::Handled;
    if (IsAdmin(request)) {
      if (IsLoopback(request.remote_addr)) return HandlerResponse::Unhandled;
      AnswerMessage(response, 403, "admin requests are answered on loopback only");
      return HandlerResponse::Handled;
    }
    auto fault = context.faults.Take(PathOf(request));
    return fault ? ApplyFault(context, *fault, request, response) : HandlerResponse::Unhandled;
  });
  // Recorded just before the answer is written (not in the logger, which runs after it),
  // so a client that got its answer finds the request in the log.
  server.set_post_routing_handler([&context](const httplib::Request& request, httplib::Response& response) {
    if (!IsAdmin(request)) RecordRequest(context, request, response);
  });
  // The logger runs once the answer is written.
  server.set_logger([&context](const httplib::Request& request, const httplib::Response&) {
    context.slowClients.RequestEnded(request);
  });
  server.set_exception_handler(
      [&context](const httplib::Request& request, httplib::Response& response, std::exception_ptr thrown) {
        std::string what = "unknown error";
        try {
          std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
          what = error.what();
        } catch (...) {
        }
        context.Log(request.method + " " + request.path + " failed: " + what);
        AnswerMessage(response, 500, what);
      });
}

}  // namespace apiserver
