// The admin requests tests use (loopback only, see request_gate.cpp):
//   GET  /admin/counts                     {"<table>": rows, ...}
//   GET  /admin/<table>?<column>=<value>   matching rows, oldest first (tables.h), e.g.
//                                          /admin/events?eId=...  /admin/events?eventName=open
//   GET  /admin/faults                     {"<path>": "<rule>", ...}
//   POST /admin/fault                      {"path": "tracking/events", "rule": "status=503,first=2"}
//                                          ("rule": "none" removes the fault)
//   GET  /admin/settings, POST /admin/settings   the answer settings (answer_settings.h)
//   POST /admin/config-file                {"name": "v2.json", "config": {...}} adds a configuration file
//   POST /admin/campaigns                  [campaign entries] replaces the campaign list
//   POST /admin/reset                      empties the database, removes faults, default settings

#include "json_answer.h"
#include "request_limits.h"
#include "server_context.h"

namespace apiserver {

namespace {

using nlohmann::json;

// Runs `apply` on a JSON body; its "" means done (200 {"message":"ok"}), else 400 with it.
template <typename Apply>
httplib::Server::HandlerWithContentReader WithBody(Apply apply) {
  return [apply](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& reader) {
    auto text = ReadBody(reader, response);
    if (!text) return;
    auto body = ParseBody(*text, response);
    if (!body) return;
    std::string problem = apply(*body);
    AnswerMessage(response, problem.empty() ? 200 : 400, problem.empty() ? "ok" : problem);
  };
}

std::string SetFault(ServerContext& context, const json& body) {
  if (!body.is_object() || !body.value("path", json()).is_string() || !body.value("rule", json()).is_string())
    return "fault: expected {\"path\": string, \"rule\": string}";
  std::string path = body["path"];
  if (path.starts_with('/')) path.erase(0, 1);
  try {
    context.faults.Set(path, ParseFault(body["rule"].get<std::string>()));
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
  return {};
}

std::string AddConfigFile(ServerContext& context, const json& body) {
  if (!body.is_object() || !body.value("name", json()).is_string() || !body.contains("config"))
    return "config-file: expected {\"name\": string, \"config\": object}";
  return context.data.WriteConfigFile(body["name"].get<std::string>(), body["config"]);
}

void AnswerRows(ServerContext& context, const httplib::Request& request, httplib::Response& response) {
  Filters filters(request.params.begin(), request.params.end());
  try {
    AnswerJson(response, 200, context.store.Find(request.matches[1].str(), filters));
  } catch (const std::invalid_argument& error) {
    AnswerMessage(response, 404, error.what());
  }
}

}  // namespace

void AddAdminRoutes(httplib::Server& server, ServerContext& context) {
  server.Get("/admin/counts", [&context](const httplib::Request&, httplib::Response& response) {
    AnswerJson(response, 200, context.store.Counts());
  });
  server.Get("/admin/faults", [&context](const httplib::Request&, httplib::Response& response) {
    AnswerJson(response, 200, context.faults.List());
  });
  server.Get("/admin/settings", [&context](const httplib::Request&, httplib::Response& response) {
    AnswerJson(response, 200, context.answers.ToJson());
  });
  server.Get("/admin/([a-z_]+)", [&context](const httplib::Request& request, httplib::Response& response) {
    AnswerRows(context, request, response);
  });

  server.Post("/admin/fault", WithBody([&context](const json& body) { return SetFault(context, body); }));
  server.Post("/admin/settings", WithBody([&context](const json& body) { return context.answers.Update(body); }));
  server.Post("/admin/config-file", WithBody([&context](const json& body) { return AddConfigFile(context, body); }));
  server.Post("/admin/campaigns", WithBody([&context](const json& body) { return context.data.WriteCampaigns(body); }));
  server.Post("/admin/reset", [&context](const httplib::Request&, httplib::Response& response) {
    context.store.Clear();
    context.faults.Clear();
    context.answers.Reset();
    AnswerMessage(response, 200, "ok");
  });
}

}  // namespace apiserver
