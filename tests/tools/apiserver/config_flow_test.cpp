// The configuration flow: the request answers a file URL, the file downloads, and the
// proxy relays the same file when its address cannot be reached directly.

#include "test_server.h"
#include "tools/apiserver/demo_content.h"

#include "tools/apiserver/api_paths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace apiserver::testing {
namespace {

// Follows the configuration from the request that answers a URL to the download of the file,
// directly or through the proxy. AskConfigUrl posts the request and returns the URL in its message
// member, and PathOf turns that URL into the relative path that TestServer's Get expects. The
// tests change the server through its admin requests or its settings and then ask again, comparing
// URLs and file contents. A request without an answer gives an empty URL after a recorded failure.
std::string AskConfigUrl(const TestServer& server) {
  auto answer = server.Post(std::string(kConfigPath), ConfigRequestBody());
  EXPECT_TRUE(answer && answer->status == 200);
  return answer ? json::parse(answer->body).at("message").get<std::string>() : "";
}

// The path part of a URL the server handed out, as a relative request path.
std::string PathOf(const std::string& url) { return url.substr(url.find('/', url.find("://") + 3) + 1); }

TEST(ConfigFlow, TheAnswerNamesADownloadableConfigurationOnTheSameServer) {
  TestServer server;
  std::string url = AskConfigUrl(server);
  EXPECT_EQ(url, "http://127.0.0.1:" + std::to_string(server.Port()) + "/config/files/default.json");

  auto file = server.Get(PathOf(url));
  ASSERT_EQ(file->status, 200);
  json config = json::parse(file->body);
  EXPECT_EQ(config["cfgId"], "apiserver-default");
  EXPECT_EQ(config["adsFrequencyDef"]["Interstitial"], 90);
  EXPECT_EQ(config["showCrossPromote"], true);

  // The request is recorded together with the message it was answered with, so the admin table
  // shows which URL a client was sent.
  json asked = server.AdminGet("config_requests");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]["buildNumber"], 7);
  EXPECT_EQ(asked[0]["message"], url);
}

TEST(ConfigFlow, LinksFollowTheHostTheClientUsed) {
  TestServer server;
  // The Host header is set by hand to a name and port the server does not listen on, so the answer
  // can only have taken them from the request.
  httplib::Headers headers{{"Lumetta-Token", std::string(kDefaultToken)}, {"Host", "game.local:8443"}};
  auto viaName = server.Client().Post("/rc/config", headers, ConfigRequestBody().dump(), "application/json");
  EXPECT_EQ(json::parse(viaName->body)["message"], "http://game.local:8443/config/files/default.json");

  // A Host value with a slash and a quote cannot stand in a URL. The server then falls back to its
  // own address and port.
  headers = {{"Lumetta-Token", std::string(kDefaultToken)}, {"Host", "evil/\"x"}};
  auto junk = server.Client().Post("/rc/config", headers, ConfigRequestBody().dump(), "application/json");
  EXPECT_EQ(json::parse(junk->body)["message"],
            "http://127.0.0.1:" + std::to_string(server.Port()) + "/config/files/default.json");
}

TEST(ConfigFlow, ANewConfigurationFileGetsANewUrl) {
  TestServer server;
  std::string before = AskConfigUrl(server);
  json v2 = {{"cfgId", "v2"}, {"levelsData", {"Level_A", "Level_B"}}};
  // Storing the file does not select it. The settings request that follows makes it the current
  // configuration, so the file has to be uploaded first.
  server.AdminPost("config-file", {{"name", "v2.json"}, {"config", v2}});
  server.AdminPost("settings", {{"configFile", "v2.json"}});
  std::string after = AskConfigUrl(server);
  EXPECT_NE(after, before);
  // The file name is part of the URL, so another configuration has another address and the two
  // cannot be confused by a client that remembers URLs.
  EXPECT_TRUE(after.ends_with("/config/files/v2.json"));
  EXPECT_EQ(json::parse(server.Get(PathOf(after))->body), v2);
}

TEST(ConfigFlow, ANewDataFolderServesThePackagesLevelList) {
  TestServer server;
  const json served = json::parse(server.Get(PathOf(AskConfigUrl(server)))->body);
  std::ifstream in(kPackageConfig);
  const json package = json::parse(in);
  // Guards the comparison below: two empty lists would be equal and prove nothing.
  ASSERT_FALSE(package["levelsData"].empty()) << kPackageConfig;
  EXPECT_EQ(served["levelsData"], package["levelsData"]);
  EXPECT_EQ(served["reviewLevel"], package["reviewLevel"]);
  EXPECT_EQ(served["cfgId"], "apiserver-default");

  // Without a readable package configuration: the record's defaults and
  // the two first levels (the game plays no configuration without levels).
  TemporaryFolder folder;
  // The array is never closed, so parsing fails. With the missing file next to it, both ways of
  // having no readable configuration are covered.
  std::ofstream(folder.Path() / "broken.json") << "{\"levelsData\": [";
  for (const auto& file : {folder.Path() / "missing.json", folder.Path() / "broken.json"}) {
    const nlohmann::ordered_json fallback = DefaultConfig(file);
    EXPECT_EQ(fallback["levelsData"], json::array({"LegSpin_1", "LegSpin_2"})) << file;
    EXPECT_EQ(fallback["pushNotificationMinLevel"], 15) << file;
  }
}

// The forced message is sent back as it stands, even when it is empty or no URL, which lets a
// client be tested against useless answers.
TEST(ConfigFlow, TheMessageCanBeForcedToAnythingAndBack) {
  TestServer server;
  for (std::string forced : {"", "no url here", "http://127.0.0.1:1/config/files/default.json"}) {
    server.AdminPost("settings", {{"configMessage", forced}});
    EXPECT_EQ(AskConfigUrl(server), forced);
  }
  // Null removes the override, whereas the empty string in the loop is itself a forced message.
  server.AdminPost("settings", {{"configMessage", nullptr}});
  EXPECT_TRUE(AskConfigUrl(server).ends_with("/config/files/default.json"));
}

TEST(ConfigFlow, TheProxyRelaysOnlyThisServersConfigurationFiles) {
  TestServer server;
  std::string url = AskConfigUrl(server);
  std::string direct = server.Get(PathOf(url))->body;
  struct Case {
    std::string query;
    int status;
  };
  // The proxy judges the path of the link, not its host. A path outside the configuration files
  // gives 403, a path of the right form without a matching file gives 404, and a request without a
  // link gives 400. So example.com is refused for /private/data but gets 404 for
  // /config/files/missing.json.
  const std::vector<Case> cases = {
      {"link=" + url, 200},
      // The file's host is unreachable for the game, the proxy still has the file.
      {"link=http://10.255.255.1:9/config/files/default.json", 200},
      {"link=http://example.com/private/data", 403},
      {"link=http://127.0.0.1/admin/counts", 403},
      {"link=http://example.com/config/files/missing.json", 404},
      {"link=http://example.com/config/files/../apiserver.db", 404},
      {"link=not-a-url", 403},
      {"other=1", 400},
  };
  for (const auto& c : cases) {
    auto answer = server.Get(std::string(kProxyPath) + "?" + c.query);
    ASSERT_TRUE(answer) << c.query;
    EXPECT_EQ(answer->status, c.status) << c.query;
    if (c.status == 200) {
      // The relayed bytes must equal the direct download, whatever host the link names.
      EXPECT_EQ(answer->body, direct) << c.query;
    }
  }
}

TEST(ConfigFlow, WhenTheDirectDownloadFailsTheProxyStillDeliversTheFile) {
  TestServer server;
  std::string url = AskConfigUrl(server);
  // The fault is tied to the path of the direct download. The proxy request has a path of its own
  // and finds the file inside the server, so the fault does not touch it.
  server.AdminPost("fault", {{"path", PathOf(url)}, {"rule", "close"}});
  // A closed connection leaves the client without any answer, so the result itself is false and
  // has no status to read.
  EXPECT_FALSE(server.Get(PathOf(url)));
  auto relayed = server.Get(std::string(kProxyPath) + "?link=" + url);
  ASSERT_TRUE(relayed);
  EXPECT_EQ(relayed->status, 200);
  EXPECT_EQ(json::parse(relayed->body)["cfgId"], "apiserver-default");
  EXPECT_EQ(server.AdminGet("requests?path=game/proxy").size(), 1u);
}

TEST(ConfigFlow, AConfigurationFileFromTheSettingsIsServedAndSurvivesReset) {
  TemporaryFolder source;
  std::filesystem::path file = source.Path() / "game-config.json";
  std::ofstream(file) << R"({"cfgId": "from-file", "levelsData": ["L1"]})";
  ServerSettings settings;
  settings.configFile = file.string();
  TestServer server(settings);
  std::string url = AskConfigUrl(server);
  EXPECT_TRUE(url.ends_with("/config/files/game-config.json"));
  EXPECT_EQ(json::parse(server.Get(PathOf(url))->body)["cfgId"], "from-file");
  server.AdminPost("reset", json::object());
  // The same URL after a reset shows that the file given in the settings is still selected, unlike
  // a choice made through an admin request, which is not tested here.
  EXPECT_EQ(AskConfigUrl(server), url);

  // The running server is left alone. A second one, built from the same settings on the same data
  // folder, reads the broken file and throws from its constructor, before any Start.
  std::ofstream(file) << "{ broken";
  settings.dataDir = server.DataDir().string();
  EXPECT_THROW(ApiServer{settings}, std::runtime_error);
}

}  // namespace
}  // namespace apiserver::testing
