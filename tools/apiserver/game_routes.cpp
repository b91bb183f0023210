// The requests the game makes, answered with the bodies and status codes it expects.

#include "api_paths.h"
#include "json_answer.h"
#include "record_shapes.h"
#include "request_limits.h"
#include "server_context.h"
#include "tables.h"

#include <functional>

namespace apiserver {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using BodyHandler = std::function<void(const json& body, const httplib::Request&, httplib::Response&)>;

std::string Route(std::string_view path) { return "/" + std::string(path); }

// Compares in a time that does not depend on where the texts differ.
bool SameSecret(std::string_view given, std::string_view expected) {
  if (given.size() != expected.size()) return false;
  unsigned char difference = 0;
  for (size_t i = 0; i < given.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
  return difference == 0;
}

// An API request: POST, the right "Lumetta-Token", a JSON body of `shape`; then `handle`.
// The token is checked before a byte of the body is read.
void AddApiRoute(httplib::Server& server, ServerContext& context, std::string_view path, const RecordShape& shape,
                 BodyHandler handle) {
  server.Post(Route(path), [&context, &shape, handle](const httplib::Request& request, httplib::Response& response,
                                                      const httplib::ContentReader& reader) {
    if (!SameSecret(request.get_header_value("Lumetta-Token"), context.settings.token)) {
      CloseAfterAnswer(response);
      return AnswerMessage(response, 401, "missing or wrong Lumetta-Token");
    }
    auto text = ReadBody(reader, response);
    if (!text) return;
    auto body = ParseBody(*text, response);
    if (!body) return;
    if (std::string problem = CheckRecord(*body, shape); !problem.empty()) return AnswerMessage(response, 400, problem);
    handle(*body, request, response);
  });
}

json RowOf(const json& body, const RecordShape& shape) {
  json row = json::object();
  CopyFields(body, shape, row);
  return row;
}

// The id the server keeps for a device is the one of its first registration, so a
// forced registration hands a reinstalled game its old id back.
std::string RegisteredId(ServerContext& context, const json& body) {
  const std::string& deviceId = body["developerDeviceId"].get_ref<const std::string&>();
  if (!deviceId.empty()) {
    json earlier =
        context.store.Find(kRegistrationsTable, {{"developerDeviceId", deviceId}, {"bundleId", body["bundleId"]}});
    if (!earlier.empty()) return earlier[0]["answeredLmUid"];
  }
  return body["lmUid"];
}

void HandleAuth(ServerContext& context, const json& body, httplib::Response& response) {
  std::string lmUid = RegisteredId(context, body);
  json row = RowOf(body, kAuthenInfo);
  row["answeredLmUid"] = lmUid;
  context.store.Insert(kRegistrationsTable, row);
  // The game reads a forced answer as text: without braces and quotes, split at colons,
  // piece 4 must be "lmUid" and piece 5 the id. So the id is the last member, nested
  // two objects deep after two plain members, and no other text holds a colon.
  AnswerJson(response, 200, {{"code", 200}, {"message", "OK"}, {"data", {{"player", {{"lmUid", lmUid}}}}}});
}

// An upload of events: stored one row per event, all as one batch. An upload without
// events has nothing to keep and is answered 204, which the game takes as dropped.
void HandleEvents(ServerContext& context, std::string_view table, const json& body, httplib::Response& response) {
  auto events = body.find("subMessages");
  if (events == body.end() || !events->is_array())
    return AnswerMessage(response, 400, "TrackingMessage: member \"subMessages\" must be an array");
  std::vector<json> rows;
  for (size_t i = 0; i < events->size(); ++i) {
    const json& event = (*events)[i];
    std::string problem = CheckRecord(event, kTrackingEvent, "subMessages[" + std::to_string(i) + "]");
    if (!problem.empty()) return AnswerMessage(response, 400, problem);
    json row = RowOf(body, kTrackingMessage);
    CopyFields(event, kTrackingEvent, row);
    rows.push_back(std::move(row));
  }
  if (rows.empty()) {
    response.status = 204;
    return;
  }
  context.store.InsertBatch(table, rows);
  AnswerMessage(response, 200, "ok");
}

void HandleConfigRequest(ServerContext& context, const json& body, const httplib::Request& request,
                         httplib::Response& response) {
  Answers answers = context.answers.Get();
  std::string message =
      answers.configMessage.value_or(context.BaseUrlFor(request) + std::string(kConfigFilesPath) + answers.configFile);
  json row = RowOf(body, kRemoteConfigRequestInfo);
  row["message"] = message;
  context.store.Insert(kConfigRequestsTable, row);
  AnswerMessage(response, 200, message);
}

ordered_json CampaignAnswer(const json& campaign, const std::string& base) {
  const std::string& id = campaign["campaignId"].get_ref<const std::string&>();
  const std::string& image = campaign["image"].get_ref<const std::string&>();
  std::string track = base + std::string(kPromoTrackPath);
  return {{"imageLink", IsPlainFileName(image) ? base + std::string(kPicturesPath) + image : ""},
          {"clickedLink", httplib::append_query_params(track + "click", {{"campaignId", id}})},
          {"name", campaign["name"]},
          {"impressionLink", httplib::append_query_params(track + "impression", {{"campaignId", id}})},
          {"campaignId", id},
          {"bundleId", campaign["bundleId"]},
          {"appId", campaign["appId"]},
          {"resolution", campaign["resolution"]}};
}

// Every campaign of the data folder except the asking game itself, in file order.
void HandlePromoFetch(ServerContext& context, const json& body, const httplib::Request& request,
                      httplib::Response& response) {
  context.store.Insert(kPromoFetchesTable, RowOf(body, kCrossPromoRequest));
  std::string base = context.BaseUrlFor(request);
  ordered_json answer = ordered_json::array();
  for (const json& campaign : context.data.Campaigns())
    if (campaign["bundleId"] != body["bundleId"]) answer.push_back(CampaignAnswer(campaign, base));
  AnswerJson(response, 200, answer);
}

// A request that is only stored and acknowledged.
BodyHandler StoreAndAcknowledge(ServerContext& context, std::string_view table, const RecordShape& shape) {
  return [&context, table, &shape](const json& body, const httplib::Request&, httplib::Response& response) {
    context.store.Insert(table, RowOf(body, shape));
    AnswerMessage(response, 200, "ok");
  };
}

void AnswerFile(httplib::Response& response, const std::optional<std::string>& content, const std::string& contentType,
                std::string_view what) {
  if (!content) return AnswerMessage(response, 404, "no such " + std::string(what));
  response.status = 200;
  response.set_content(*content, contentType);
}

std::string PictureType(std::string_view name) {
  bool jpeg = name.ends_with(".jpg") || name.ends_with(".jpeg");
  return jpeg ? "image/jpeg" : "image/png";
}

// The proxy mirrors this server's configuration files: the link (taken raw, since the
// game does not encode it) is answered when its path names one of them. It never fetches
// other addresses, so it cannot be used to reach hosts on the server's behalf.
void HandleProxy(ServerContext& context, const httplib::Request& request, httplib::Response& response) {
  constexpr std::string_view key = "link=";
  auto at = request.target.find(key);
  if (at == std::string::npos) return AnswerMessage(response, 400, "game/proxy: query \"link\" is missing");
  std::string link = request.target.substr(at + key.size());
  auto scheme = link.find("://");
  auto pathStart = scheme == std::string::npos ? std::string::npos : link.find('/', scheme + 3);
  std::string path = pathStart == std::string::npos ? "" : link.substr(pathStart + 1);
  path = path.substr(0, path.find_first_of("?#"));
  if (!path.starts_with(kConfigFilesPath))
    return AnswerMessage(response, 403, "game/proxy relays only this server's configuration files");
  AnswerFile(response, context.data.ReadConfigFile(path.substr(kConfigFilesPath.size())), "application/json",
             "configuration file");
}

}  // namespace

void AddGameRoutes(httplib::Server& server, ServerContext& context) {
  AddApiRoute(server, context, kAuthPath, kAuthenInfo,
              [&context](const json& body, const httplib::Request&, httplib::Response& response) {
                HandleAuth(context, body, response);
              });
  for (auto [path, table] : {std::pair{kEventsPath, kEventsTable}, std::pair{kXPromoEventsPath, kXPromoEventsTable}})
    AddApiRoute(server, context, path, kTrackingMessage,
                [&context, table](const json& body, const httplib::Request&, httplib::Response& response) {
                  HandleEvents(context, table, body, response);
                });
  AddApiRoute(server, context, kImpressionPath, kTrackingImpressionEvent,
              StoreAndAcknowledge(context, kImpressionsTable, kTrackingImpressionEvent));
  AddApiRoute(server, context, kPushPath, kPushRegisterParams,
              StoreAndAcknowledge(context, kPushTable, kPushRegisterParams));
  AddApiRoute(server, context, kConfigPath, kRemoteConfigRequestInfo,
              [&context](const json& body, const httplib::Request& request, httplib::Response& response) {
                HandleConfigRequest(context, body, request, response);
              });
  AddApiRoute(server, context, kBuildPath, kVersionData,
              [&context](const json& body, const httplib::Request&, httplib::Response& response) {
                context.store.Insert(kBuildChecksTable, RowOf(body, kVersionData));
                AnswerMessage(response, 200, context.answers.Get().latestBuild);
              });
  AddApiRoute(server, context, kPromoFetchPath, kCrossPromoRequest,
              [&context](const json& body, const httplib::Request& request, httplib::Response& response) {
                HandlePromoFetch(context, body, request, response);
              });

  server.Get(Route(kConfigFilesPath) + "([^/]+)",
             [&context](const httplib::Request& request, httplib::Response& response) {
               AnswerFile(response, context.data.ReadConfigFile(request.matches[1].str()), "application/json",
                          "configuration file");
             });
  server.Get(Route(kProxyPath), [&context](const httplib::Request& request, httplib::Response& response) {
    HandleProxy(context, request, response);
  });
  server.Get(Route(kPicturesPath) + "([^/]+)",
             [&context](const httplib::Request& request, httplib::Response& response) {
               std::string name = request.matches[1].str();
               AnswerFile(response, context.data.ReadPicture(name), PictureType(name), "picture");
             });
  // Campaign tracking links: the hit itself is what counts (kept in the request log).
  server.Get(Route(kPromoTrackPath) + "(impression|click)",
             [](const httplib::Request&, httplib::Response& response) { AnswerMessage(response, 200, "ok"); });
}

}  // namespace apiserver
