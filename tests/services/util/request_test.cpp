/*
 * Checks how API requests are built and what arrives at a server. The first test inspects the
 * request object without sending it; the second sends requests to a local echo server and reads
 * the headers and body back from the answer. Sending needs an engine with its systems, whose
 * frames carry the call to completion.
 */
#include <gtest/gtest.h>
#include "engine/setup/engine_systems.h"

#include <chrono>

#include "services/util/JsonHelper.h"
#include "services/util/WebRequest.h"
#include "tests/appcore_support/local_server.h"

namespace {

using Lumetta::Utils::GetRequest;

// Returns a marker for an absent header, so that it differs from one present with an empty value.
// The name must match in case.
std::string HeaderValue(const engine::HttpRequest& r, const std::string& name) {
  for (const auto& [n, v] : r.headers)
    if (n == name) return v;
  return "<none>";
}

TEST(GetRequest, TokenAndContentTypeOnlyWhenGiven) {
  const std::vector<uint8_t> body{'{', '}'};
  // The four combinations of token and body show that the two headers depend on separate
  // conditions.
  const struct {
    std::string token;
    std::vector<uint8_t> body;
    std::string tokenHeader, contentType;
  } cases[] = {
      {"abc", body, "abc", "application/json"},
      {"abc", {}, "abc", "<none>"},
      {"", body, "<none>", "application/json"},
      {"", {}, "<none>", "<none>"},
  };
  for (const auto& c : cases) {
    const engine::HttpRequest r = GetRequest("https://api.example/x", "POST", c.token, c.body, 5);
    EXPECT_EQ(r.url, "https://api.example/x");
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.timeoutSeconds, 5);
    EXPECT_EQ(r.body, c.body);
    EXPECT_EQ(HeaderValue(r, "Lumetta-Token"), c.tokenHeader);
    EXPECT_EQ(HeaderValue(r, "Content-Type"), c.contentType);
    // The exact count rules out additional headers: two with token and body, one with either, none
    // without both.
    EXPECT_EQ(r.headers.size(), (c.token.empty() ? 0u : 1u) + (c.body.empty() ? 0u : 1u));
  }
  // The parts are joined as they are; the slash comes from the base address.
  EXPECT_EQ(Lumetta::Utils::ApiUrl("https://api.example/", "player/auth/v2"), "https://api.example/player/auth/v2");
}

struct PushRegisterParams {
  std::string token;
  std::string platform = "FCM";
  std::string lmUid;
  int count = 0;
};
LUMETTA_JSON_RECORD(PushRegisterParams, token, platform, lmUid, count)

// The built request, sent: the server sees the token, the JSON content type
// and the record's JSON in declaration order; an empty body goes without
// content type.
TEST(GetRequest, SentRequestCarriesHeadersAndBody) {
  appcore_test::LocalServer server;
  engine::EngineWithSystems engine;
  auto send = [&](const std::vector<uint8_t>& body) {
    engine::HttpCall call = Lumetta::Utils::SendRequest(GetRequest(server.base() + "/echo", "POST", "t", body, 5));
    // The limit is in real time, because the server answers in real time however many frames run.
    // It keeps a call that never finishes from hanging the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!call.IsDone() && std::chrono::steady_clock::now() < giveUp) engine.Frame();
    return call.response().text();
  };
  const std::string withBody =
      send(Lumetta::Utils::GetBodyRawFromSerializeClass(PushRegisterParams{"tok", "FCM", "id", 2}));
  EXPECT_NE(withBody.find("Lumetta-Token: t\n"), std::string::npos);
  EXPECT_NE(withBody.find("Content-Type: application/json\n"), std::string::npos);
  // The echo puts an empty line between headers and body, so the body starts two characters after
  // the first "\n\n".
  EXPECT_EQ(withBody.substr(withBody.find("\n\n") + 2), R"({"token":"tok","platform":"FCM","lmUid":"id","count":2})");
  const std::string empty = send({});
  EXPECT_EQ(empty.find("Content-Type"), std::string::npos);
  // An empty POST still states its length, so the server need not wait for a body.
  EXPECT_NE(empty.find("Content-Length: 0\n"), std::string::npos);
  EXPECT_EQ(empty.substr(empty.find("\n\n") + 2), "");
}

}  // namespace
