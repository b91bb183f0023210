// HTTPS with a self-signed certificate, verified by the client as the game does.

#include "test_server.h"

#include "tools/apiserver/api_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace apiserver::testing {
namespace {

// gtest builds a new fixture for each test, so each one gets its own certificate folder and may
// change settings_ freely before it starts a server.
class ApiServerHttps : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string command = std::string(DG_SOURCE_DIR) + "/tools/apiserver/make-test-cert.sh " + certs_.Path().string();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against certificate
    // files that were not made.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    settings_.certFile = (certs_.Path() / "cert.pem").string();
    settings_.keyFile = (certs_.Path() / "key.pem").string();
  }

  // Makes `client` trust the test certificate only, verifying the server against it.
  void TrustTestCertificate(httplib::SSLClient& client) const {
    // A self-signed certificate is its own issuer, so the server's certificate file doubles as the
    // client's CA file.
    client.set_ca_cert_path(settings_.certFile.c_str());
    client.enable_server_certificate_verification(true);
    client.set_connection_timeout(5);
  }

  TemporaryFolder certs_;
  ServerSettings settings_;
};

TEST_F(ApiServerHttps, AVerifyingClientTalksToTheServerAndLinksUseHttps) {
  TestServer server(settings_);
  EXPECT_TRUE(server.Server().BaseUrl().starts_with("https://127.0.0.1:"));
  httplib::SSLClient client("127.0.0.1", server.Port());
  TrustTestCertificate(client);
  httplib::Headers headers{{"Lumetta-Token", std::string(kDefaultToken)}};
  auto answer = client.Post("/rc/config", headers, ConfigRequestBody().dump(), "application/json");
  ASSERT_TRUE(answer) << httplib::to_string(answer.error());
  EXPECT_EQ(answer->status, 200);
  std::string url = json::parse(answer->body)["message"];
  EXPECT_TRUE(url.starts_with("https://127.0.0.1:")) << url;
  // This path answers without the token, while the next request, without it too, gets 401: the
  // token check works over TLS as well.
  EXPECT_EQ(client.Get("/config/files/default.json")->status, 200);
  EXPECT_EQ(client.Post("/rc/config", ConfigRequestBody().dump(), "application/json")->status, 401);
}

TEST_F(ApiServerHttps, AClientThatDoesNotTrustTheCertificateIsRefused) {
  TestServer server(settings_);
  httplib::SSLClient stranger("127.0.0.1", server.Port());
  stranger.enable_server_certificate_verification(true);
  stranger.set_ca_cert_path("/nonexistent-ca.pem");
  auto answer = stranger.Get("/config/files/default.json");
  // A failed handshake leaves no HTTP answer, so the result itself is empty and there is no status
  // to compare.
  EXPECT_FALSE(answer);
}

TEST_F(ApiServerHttps, FaultsWorkOverHttpsToo) {
  // The key is the path without its leading slash. The fault drops the connection unanswered,
  // which the client sees as an empty result; the push registration afterwards shows that other
  // paths are unaffected.
  settings_.faults = {{"rc/build", "close"}};
  TestServer server(settings_);
  httplib::SSLClient client("127.0.0.1", server.Port());
  TrustTestCertificate(client);
  httplib::Headers headers{{"Lumetta-Token", std::string(kDefaultToken)}};
  EXPECT_FALSE(client.Post("/rc/build", headers, VersionBody().dump(), "application/json"));
  EXPECT_EQ(client.Post("/player/push/registration", headers, PushBody("t").dump(), "application/json")->status, 200);
}

TEST_F(ApiServerHttps, AnUnusableCertificateStopsTheServerWithAMessage) {
  settings_.keyFile = settings_.certFile;  // a certificate is no private key
  TemporaryFolder data;
  settings_.dataDir = data.Path().string();
  try {
    // Built directly, not through TestServer, so the data folder is set by hand above. The
    // constructor itself must throw, as Start is never called.
    ApiServer server(settings_);
    FAIL() << "a server started without a usable key";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("cert.pem"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace apiserver::testing
