// The answers of the game's API requests: shapes, status codes, token and body checks.

#include "test_server.h"

#include "tools/apiserver/api_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace apiserver::testing {
namespace {

// Sends the game's API requests to a test server and checks the status, the answer and what was
// stored. AllApiRequests pairs the paths with valid bodies for the checks that concern all of
// them, the token above all; the other tests take one path each and vary its body. Results are
// read back through the admin tables, so a test sees both what the client was told and what the
// server kept. ForcedParse stands in for the game's own reader of the registration answer.
struct ApiRequest {
  std::string_view path;
  json body;
};

// Every API request of the game with a valid body.
std::vector<ApiRequest> AllApiRequests() {
  // Each request is recorded in a table of its own, and the count check of the token test depends
  // on that: one accepted request per path must leave exactly one row per table.
  return {{kAuthPath, AuthBody("0f8fad5b-d9cb-469f-a165-70867728950e", "dev-1")},
          {kEventsPath, TrackingUpload({TrackingEvent("e-1", "open")})},
          {kXPromoEventsPath, TrackingUpload({TrackingEvent("x-1", "impression_cross_promo")})},
          {kImpressionPath, ImpressionBody("i-1")},
          {kConfigPath, ConfigRequestBody()},
          {kBuildPath, VersionBody()},
          {kPromoFetchPath, PromoRequestBody("com.lumetta.drawgame")},
          {kPushPath, PushBody("fcm-token")}};
}

TEST(ApiServerEndpoints, EveryApiRequestNeedsTheRightTokenAndStoresNothingWithoutIt) {
  TestServer server;
  for (const auto& request : AllApiRequests()) {
    std::string path(request.path);
    // The third token is the right one with a letter added, so a comparison that looked at the
    // beginning alone would be caught.
    for (const std::string& token : std::vector<std::string>{"", "wrong-token", std::string(kDefaultToken) + "x"}) {
      auto refused = server.Post(path, request.body, token);
      ASSERT_TRUE(refused) << path;
      EXPECT_EQ(refused->status, 401) << path << " with token '" << token << "'";
    }
    auto accepted = server.Post(path, request.body);
    ASSERT_TRUE(accepted) << path;
    EXPECT_EQ(accepted->status, 200) << path << ": " << accepted->body;
  }
  json counts = server.AdminGet("counts");
  // Three refused requests and one accepted were sent to each path, so a count above 1 would mean
  // that a refused request was stored.
  for (const char* table : {"registrations", "events", "xpromo_events", "impressions", "config_requests",
                            "build_checks", "promo_fetches", "push_registrations"})
    EXPECT_EQ(counts[table], 1) << table << " must hold only the accepted request";
}

TEST(ApiServerEndpoints, ATokenSetOnTheCommandLineReplacesTheDefault) {
  ServerSettings settings;
  settings.token = "other-token";
  TestServer server(settings);
  // A token from the settings replaces the default one instead of being accepted beside it.
  EXPECT_EQ(server.Post(std::string(kBuildPath), VersionBody())->status, 401);
  EXPECT_EQ(server.Post(std::string(kBuildPath), VersionBody(), "other-token")->status, 200);
}

TEST(ApiServerEndpoints, TheTokenNeverReachesTheLog) {
  TestServer server;
  for (const auto& request : AllApiRequests()) server.Post(std::string(request.path), request.body);
  server.Post(std::string(kAuthPath), AuthBody("u", "d"), "a-wrong-token");
  auto lines = server.LogLines();
  // At least one line per request is needed, or the search below would pass on an empty log.
  EXPECT_GE(lines.size(), AllApiRequests().size());
  for (const auto& line : lines) {
    EXPECT_EQ(line.find(kDefaultToken), std::string::npos) << line;
    EXPECT_EQ(line.find("a-wrong-token"), std::string::npos) << line;
  }
}

// A body can fail as a whole, by not being JSON or not being an object, or by a single member that
// is absent or has the wrong type. The answer is itself JSON, and its message names the culprit.
TEST(ApiServerEndpoints, BadBodiesAreRefusedWith400NamingTheMember) {
  struct Case {
    std::string_view path;
    std::string body;
    std::string mention;
  };
  json withoutLmUid = AuthBody("u", "d");
  withoutLmUid.erase("lmUid");
  json numericCountry = PushBody("t");
  numericCountry["country"] = 84;
  // The first event is valid and the second is not. This gives the index 1 in the expected text
  // and lets the count at the end show that the valid one was not stored either.
  json badEvent = TrackingUpload({TrackingEvent("e-1", "open"), TrackingEvent("e-2", "open")});
  badEvent["subMessages"][1]["timeInMs"] = "soon";
  json floatBuild = ConfigRequestBody();
  // The number 7.5 is a JSON number but no integer, so a check for numbers alone would let it
  // through.
  floatBuild["buildNumber"] = 7.5;
  const std::vector<Case> cases = {
      {kAuthPath, "not json", "not JSON"},
      {kAuthPath, withoutLmUid.dump(), "\"lmUid\""},
      {kPushPath, numericCountry.dump(), "\"country\""},
      {kEventsPath, badEvent.dump(), "subMessages[1]"},
      {kEventsPath, json{{"bundleId", "b"}}.dump(), "\"country\""},
      {kConfigPath, floatBuild.dump(), "\"buildNumber\""},
      {kImpressionPath, "[1, 2]", "object"},
  };
  TestServer server;
  for (const auto& c : cases) {
    httplib::Headers headers{{"Lumetta-Token", std::string(kDefaultToken)}};
    // The request goes through the raw client because the test server's Post takes a json value,
    // and "not json" could not be sent that way.
    auto result = server.Client().Post("/" + std::string(c.path), headers, c.body, "application/json");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 400) << c.path << " " << c.body;
    std::string message = json::parse(result->body)["message"];
    EXPECT_NE(message.find(c.mention), std::string::npos) << message;
  }
  json counts = server.AdminGet("counts");
  // No upload in this test was valid, so both tables must still be empty.
  EXPECT_EQ(counts["events"], 0) << "a batch with one bad event is refused whole";
  EXPECT_EQ(counts["registrations"], 0);
}

// The game's reading of a forced registration answer: drop braces and quotes, split at
// colons, piece 4 must say "lmuid" and piece 5 is the id.
std::string ForcedParse(std::string text) {
  // Only braces and quotes are dropped; commas stay in their piece. A text such as
  // {"a":"b:c:d:lmUid:X"} becomes a:b:c:d:lmUid:X, whose piece 4 is lmUid and piece 5 is X. A
  // member after the id would end up in piece 5 with it, so the id has to come last.
  std::erase_if(text, [](char c) { return c == '{' || c == '}' || c == '"'; });
  std::vector<std::string> pieces;
  size_t start = 0;
  // Each round cuts the text before the next colon and moves start past it. The text after the
  // last colon has no colon to end it and is added after the loop.
  for (size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1)
    pieces.push_back(text.substr(start, colon - start));
  pieces.push_back(text.substr(start));
  // Six pieces are needed before pieces[4] and pieces[5] may be read. An empty return means that
  // the game would find no id.
  if (pieces.size() < 6) return "";
  std::string key = pieces[4];
  // The character is taken as unsigned because tolower is undefined for negative values, which a
  // plain char may have.
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  return key == "lmuid" ? pieces[5] : "";
}

// The id is bound to the device: the first id registered for a device id is answered from then on.
// An empty device id binds nothing, so unrelated devices without one do not share an id.
TEST(ApiServerEndpoints, RegistrationAnswersTheDevicesFirstIdInTheFormTheGameParses) {
  TestServer server;
  const std::string first = "0f8fad5b-d9cb-469f-a165-70867728950e";
  const std::string second = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
  auto answer = server.Post(std::string(kAuthPath), AuthBody(first, "device-A"));
  ASSERT_EQ(answer->status, 200);
  EXPECT_EQ(ForcedParse(answer->body), first);

  // A reinstall made a new id on the same device: the server keeps the first one.
  EXPECT_EQ(ForcedParse(server.Post(std::string(kAuthPath), AuthBody(second, "device-A"))->body), first);
  // Another device, or a device without an id, keeps its own.
  EXPECT_EQ(ForcedParse(server.Post(std::string(kAuthPath), AuthBody(second, "device-B"))->body), second);
  EXPECT_EQ(ForcedParse(server.Post(std::string(kAuthPath), AuthBody(second, ""))->body), second);

  // Both registrations of the device are kept, in order. The second row holds the id that was sent
  // next to the one that was answered, so a reinstall can be seen in the table.
  json rows = server.AdminGet("registrations?developerDeviceId=device-A");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]["lmUid"], second);
  EXPECT_EQ(rows[1]["answeredLmUid"], first);
  EXPECT_EQ(rows[1]["facebookId"], "");
}

// An upload is one batch, numbered from 1 in the order of arrival. Five events in the first upload
// and one in the second give six rows, the last with batch 2.
TEST(ApiServerEndpoints, EventUploadsAreStoredAsOneBatchAndAnEmptyUploadIsAnswered204) {
  TestServer server;
  std::vector<json> five;
  for (int i = 0; i < 5; ++i)
    five.push_back(TrackingEvent("e-" + std::to_string(i), "level_attempts_" + std::to_string(i)));
  EXPECT_EQ(server.Post(std::string(kEventsPath), TrackingUpload(five))->status, 200);
  EXPECT_EQ(server.Post(std::string(kEventsPath), TrackingUpload({TrackingEvent("e-5", "open")}))->status, 200);

  // An upload without events is valid and not an error, but there is nothing to store. The row
  // count of 6 below shows that it added none.
  auto empty = server.Post(std::string(kEventsPath), TrackingUpload({}));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->status, 204);
  EXPECT_TRUE(empty->body.empty());

  json rows = server.AdminGet("events");
  ASSERT_EQ(rows.size(), 6u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(rows[i]["eId"], "e-" + std::to_string(i)) << "events keep their upload order";
    EXPECT_EQ(rows[i]["batch"], 1);
  }
  EXPECT_EQ(rows[5]["batch"], 2);
  EXPECT_EQ(rows[0]["value"], "12.5");
  EXPECT_TRUE(rows[0]["level"].is_null());
  // This time needs more than 32 bits, so the column and the parsing have to keep a 64-bit
  // integer.
  EXPECT_EQ(rows[0]["timeInMs"], 1700000000123);
  EXPECT_EQ(rows[0]["lmSdkVersion"], "0.7.9_sub");
  EXPECT_EQ(rows[0]["id"], "5f2b1c3e-8a4d-4e6f-9b0a-1c2d3e4f5a6b");
}

// An absent member is stored as null, so a reader of the table cannot tell it from one sent as
// null. The level may also be a text that is no number, here an id.
TEST(ApiServerEndpoints, EventValueAndLevelMayBeAbsentNullOrText) {
  TestServer server;
  json absent = TrackingEvent("a", "open");
  absent.erase("value");
  absent.erase("level");
  json text = TrackingEvent("t", "sound_mode");
  text["level"] = "0f8fad5b-d9cb-469f-a165-70867728950e";
  ASSERT_EQ(server.Post(std::string(kEventsPath), TrackingUpload({absent, text}))->status, 200);
  json rows = server.AdminGet("events");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0]["value"].is_null());
  EXPECT_TRUE(rows[0]["level"].is_null());
  EXPECT_EQ(rows[1]["level"], "0f8fad5b-d9cb-469f-a165-70867728950e");
}

TEST(ApiServerEndpoints, NewBuildCheckAnswersTheLatestBuildAsMessage) {
  TestServer server;
  // Before any setting the latest build is "0". It is a string in the answer, as is the 120 set
  // below.
  EXPECT_EQ(json::parse(server.Post(std::string(kBuildPath), VersionBody())->body), json({{"message", "0"}}));
  server.AdminPost("settings", {{"latestBuild", "120"}});
  EXPECT_EQ(json::parse(server.Post(std::string(kBuildPath), VersionBody())->body), json({{"message", "120"}}));
  EXPECT_EQ(server.AdminGet("build_checks")[0]["platform"], "android");
}

TEST(ApiServerEndpoints, AcknowledgedRequestsKeepEveryMember) {
  TestServer server;
  ASSERT_EQ(server.Post(std::string(kImpressionPath), ImpressionBody("imp-1"))->status, 200);
  ASSERT_EQ(server.Post(std::string(kPushPath), PushBody("fcm-123"))->status, 200);
  json impression = server.AdminGet("impressions?eId=imp-1");
  ASSERT_EQ(impression.size(), 1u);
  // The body needs a name of its own: items() only refers to the object, and a temporary could be
  // gone while the loop still reads it.
  json sent = ImpressionBody("imp-1");
  for (const auto& [member, value] : sent.items()) EXPECT_EQ(impression[0][member], value) << member;
  json push = server.AdminGet("push_registrations?token=fcm-123");
  ASSERT_EQ(push.size(), 1u);
  EXPECT_EQ(push[0]["platform"], "FCM");
}

TEST(ApiServerEndpoints, AdminQueriesNameTheirMistakes) {
  TestServer server;
  auto unknownTable = server.Get("admin/nothing");
  EXPECT_EQ(unknownTable->status, 404);
  // A query parameter names a column to filter by. An unknown column is refused by name, because
  // ignoring it would return rows that were never filtered.
  auto unknownColumn = server.Get("admin/events?colour=red");
  EXPECT_EQ(unknownColumn->status, 404);
  EXPECT_NE(unknownColumn->body.find("colour"), std::string::npos);
  // The number 12 is refused since latestBuild has to be a string, as in the build check test
  // above.
  auto badSetting = server.Client().Post("/admin/settings", R"({"latestBuild": 12})", "application/json");
  EXPECT_EQ(badSetting->status, 400);
  EXPECT_NE(badSetting->body.find("latestBuild"), std::string::npos);
}

}  // namespace
}  // namespace apiserver::testing
