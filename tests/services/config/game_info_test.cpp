/*
 * Checks how the game's settings are read from a file, which base address wins when several are
 * given, and how that address and the CA file are used against a local server. Address overrides
 * and the environment variable are shared by the process, so the tests clear them again. The
 * server tests run registration as a task that advances with engine frames, then compare the
 * server's rows or the captured log with what should have happened.
 */
#include "services/build_settings/GameInfo.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/platform/data_paths.h"
#include "engine/setup/engine_systems.h"
#include "services/config/ConfigTypes.h"
#include "services/identity/DeviceInfo.h"
#include "tests/appcore_support/local_server.h"
#include "tests/services_support/services_fixture.h"

namespace {

using Lumetta::SDK::DeviceInfo;
using Lumetta::SDK::GameInfo;
using services_test::TempFolder;

// The file name is fixed, so each call replaces the previous file in the folder. The temporary
// stream closes at the end of its statement, which means the text is fully written before the path
// is returned.
std::filesystem::path WriteFile(const TempFolder& folder, const std::string& text) {
  const auto file = folder.path() / "GameInfo.json";
  std::ofstream(file) << text;
  return file;
}

class GameInfoFile : public ::testing::Test {
 protected:
  // Cleaning up in the destructor also covers tests that leave early through a failed ASSERT, so
  // no override or variable leaks into the next test.
  ~GameInfoFile() override {
    GameInfo::ClearOverrides();
    unsetenv(GameInfo::API_URL_ENVIRONMENT);
  }
  TempFolder folder;
  services_test::LogCapture log;
};

TEST_F(GameInfoFile, ShippedSettingsReadBack) {
  const auto info = GameInfo::Load(std::string(DG_SOURCE_DIR) + "/content/Config/GameInfo.json");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->ApiBaseUrl(), "https://127.0.0.1:8443/");
  EXPECT_EQ(info->remoteConfigAPI, "rc/config");
  EXPECT_EQ(info->trackingEventAPI, "tracking/events");
  EXPECT_EQ(info->lumettaToken, apiserver::kDefaultToken) << "the reference server expects the shipped token";
  EXPECT_FALSE(info->buildNumber.empty());
}

TEST_F(GameInfoFile, BadFilesAreReportedByFileAndMember) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {{"not json", "expected a JSON object"},
               {"[1]", "expected a JSON object"},
               {R"({"buildNumber": 120})", "member \"buildNumber\" must be a string"}};
  for (const auto& c : cases) {
    // Clears earlier lines so that the message found below belongs to this case.
    log.Clear();
    const auto file = WriteFile(folder, c.text);
    EXPECT_FALSE(GameInfo::Load(file)) << c.text;
    // The log line must name the file before the problem, so that a reader knows which settings to
    // correct.
    EXPECT_TRUE(log.Contains(file.string() + ": " + c.message)) << c.text;
  }
  EXPECT_FALSE(GameInfo::Load(folder.path() / "missing.json"));
}

// An unknown member is ignored, and a member absent from the file reads as an empty string instead
// of failing the load.
TEST_F(GameInfoFile, MissingMembersStayEmpty) {
  const auto info = GameInfo::Load(WriteFile(folder, R"({"lumettaToken": "t", "unknown": 1})"));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->lumettaToken, "t");
  EXPECT_TRUE(info->remoteConfigAPI.empty());
}

// The order of precedence is explicit override, then environment variable, then the file's own
// address. The file is loaded again for each check, with one more source set or removed each time.
TEST_F(GameInfoFile, BaseAddressOverrides) {
  const auto file = WriteFile(folder, R"({"apiURL": "aHR0cHM6Ly8xMjcuMC4wLjE6ODQ0My8="})");
  setenv(GameInfo::API_URL_ENVIRONMENT, "http://10.0.0.2:9000", 1);
  // The variable holds no trailing slash; the address is normalised on the way, so one is added.
  EXPECT_EQ(GameInfo::Load(file)->ApiBaseUrl(), "http://10.0.0.2:9000/");
  engine::EngineWithSystems engine;
  std::string error;
  ASSERT_TRUE(GameInfo::ApplyOverrides("http://127.0.0.1:8080", "", &error)) << error;
  EXPECT_EQ(GameInfo::Load(file)->ApiBaseUrl(), "http://127.0.0.1:8080/") << "the explicit override wins";

  // A refused override returns false, and the error text repeats the offending address.
  EXPECT_FALSE(GameInfo::ApplyOverrides("ftp://host/", "", &error));
  EXPECT_NE(error.find("ftp://host/"), std::string::npos);
  // An empty address is passed here, so the CA file that does not exist is the reason for the
  // refusal.
  EXPECT_FALSE(GameInfo::ApplyOverrides("", (folder.path() / "none.pem").string(), &error));
  EXPECT_EQ(GameInfo::Load(file)->ApiBaseUrl(), "http://127.0.0.1:8080/") << "refused overrides change nothing";

  GameInfo::ClearOverrides();
  // With the override gone the variable would count again, but its value is unusable. It is logged
  // and skipped, and the file's address is used.
  setenv(GameInfo::API_URL_ENVIRONMENT, "not a url", 1);
  EXPECT_EQ(GameInfo::Load(file)->ApiBaseUrl(), "https://127.0.0.1:8443/");
  EXPECT_TRUE(log.Contains("DRAWGAME_API_URL is not an http(s) address"));
}

// A valid address gains a trailing slash if it lacks one and keeps the case of its scheme. A
// missing scheme or host, a scheme other than http or https, or a space or line break gives
// nullopt.
TEST(GameInfoUrl, Normalisation) {
  const struct {
    const char* url;
    std::optional<std::string> normal;
  } cases[] = {{"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
               {"HTTPS://api.example.org/v1/", "HTTPS://api.example.org/v1/"},
               {"https://", std::nullopt},
               {"https:///path", std::nullopt},
               {"file:///etc/passwd", std::nullopt},
               {"http://host/a b", std::nullopt},
               {"http://host/\n", std::nullopt},
               {"127.0.0.1:8080", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(GameInfo::NormalizeBaseUrl(c.url), c.normal) << c.url;
}

// The setter stores the address encoded and the getter decodes it. Text that cannot be decoded
// gives an empty address and a log line, not an exception.
TEST(GameInfoUrl, Base64RoundTripAndBadText) {
  services_test::LogCapture log;
  GameInfo info;
  info.SetApiBaseUrl("https://api.example.org/");
  EXPECT_EQ(info.apiURL, "aHR0cHM6Ly9hcGkuZXhhbXBsZS5vcmcv");
  EXPECT_EQ(info.ApiBaseUrl(), "https://api.example.org/");
  info.apiURL = "not*base64";
  EXPECT_EQ(info.ApiBaseUrl(), "");
  EXPECT_TRUE(log.Contains("[GameInfo]apiURL is not base64"));
}

// A local HTTPS server is trusted only through the CA override; TLS is
// verified either way.
TEST(GameInfoHttps, CaOverrideTrustsALocalServer) {
  appcore_test::TestCertificate certificate;
  ASSERT_TRUE(certificate.ok) << "openssl could not make a certificate";
  apiserver::ServerSettings settings;
  settings.certFile = certificate.cert.string();
  settings.keyFile = certificate.key.string();
  services_test::ApiServerFixture server(settings);
  services_test::LogCapture log;
  TempFolder data;
  const auto previous = engine::PersistentDataPath();
  engine::SetPersistentDataPath(data.path());
  {
    // The engine lives in an inner block so that it and the host are gone before the device
    // singleton is reset and the data path restored below.
    engine::EngineWithSystems engine;
    auto* host = engine::GameObject::Create("Host")->AddComponent<services_test::TaskHost>();
    DeviceInfo::Instance().Init();
    const GameInfo info = services_test::ServicesTest::GameInfoFor(server.BaseUrl());
    // Runs one registration to its end by stepping frames. The limit is 20 s of real time, as the
    // network does not follow the engine's clock. A task that runs out of time is not reported
    // here but shows up in the counts below.
    auto registerOnce = [&] {
      const auto task = host->StartTask(DeviceInfo::Instance().RequestingLMUID(info, false));
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (task.IsRunning() && std::chrono::steady_clock::now() < giveUp) engine.Frame();
    };
    // Without the override the certificate is not accepted, so no registration reaches the server
    // and the logged code is 0 instead of an HTTP status.
    registerOnce();
    EXPECT_EQ(server.Count("registrations"), 0u);
    EXPECT_TRUE(log.Contains("0 - Authen Error with message: "));

    std::string error;
    // The server and its certificate are unchanged, so it is the added CA file that lets the
    // second attempt through.
    ASSERT_TRUE(GameInfo::ApplyOverrides(server.BaseUrl(), certificate.cert.string(), &error)) << error;
    registerOnce();
    // The count is a running total: 0 from the refused attempt plus 1 from this one.
    EXPECT_EQ(server.Count("registrations"), 1u);
  }
  DeviceInfo::ResetInstance();
  GameInfo::ClearOverrides();
  engine::SetPersistentDataPath(previous);
}

// The token is a setting that no log line shows, whatever fails.
TEST_F(GameInfoFile, TokenNeverReachesTheLog) {
  services_test::ApiServerFixture server;
  const auto previous = engine::PersistentDataPath();
  engine::SetPersistentDataPath(folder.path());
  {
    engine::EngineWithSystems engine;
    auto* host = engine::GameObject::Create("Host")->AddComponent<services_test::TaskHost>();
    DeviceInfo::Instance().Init();
    GameInfo info = services_test::ServicesTest::GameInfoFor(server.BaseUrl());
    // A distinctive value, so that a match in the log can only come from the token.
    info.lumettaToken = "secret-token-4711";
    // Covers a rejected request, a dropped connection and a normal answer, since each may log
    // along a different path.
    for (const char* fault : {"status=401", "close", "none"}) {
      server.SetFault("player/auth/v2", fault);
      const auto task = host->StartTask(DeviceInfo::Instance().RequestingLMUID(info, true));
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (task.IsRunning() && std::chrono::steady_clock::now() < giveUp) engine.Frame();
    }
  }
  DeviceInfo::ResetInstance();
  engine::SetPersistentDataPath(previous);
  // An empty log would make the zero count below meaningless, so something must have been logged
  // first.
  ASSERT_FALSE(log.lines().empty());
  EXPECT_EQ(log.CountContaining("secret-token-4711"), 0u);
}

}  // namespace

namespace {

// Scenes name the settings file as an asset of the package.
TEST(GameInfoAsset, LoadsFromThePackageOnceRegistered) {
  // The loader for this type has to be registered before the asset is requested.
  Lumetta::SDK::RegisterConfigTypes();
  const auto info = engine::LoadAsset<GameInfo>("Config/GameInfo.json");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->trackingEventAPI, "tracking/events");
  services_test::LogCapture log;
  // A path that climbs out of the package gives null.
  EXPECT_EQ(engine::LoadAsset<GameInfo>("../outside.json"), nullptr);
}

}  // namespace
