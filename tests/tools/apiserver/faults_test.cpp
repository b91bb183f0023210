// Injected faults: the fault grammar and each kind of fault as the client sees it.

#include "test_server.h"

#include "tools/apiserver/api_paths.h"
#include "tools/apiserver/fault_table.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace apiserver::testing {
namespace {

// Checks the rules that make the server misbehave on purpose, first as text and then as a client
// meets them. ParseFault turns a rule into a fault and Describe writes it back; bad rules throw
// with the faulty part in the message. The later tests set rules for a path through the admin
// request or the settings, send requests to that path, and compare the answer with what was stored
// and logged. A rule with first=N counts down and disappears once it is used up.
TEST(FaultSpec, ValidSpecsReadBackAsWritten) {
  for (std::string rule : {"status=503", "delay=250", "close", "malformed", "status=500,malformed",
                           "status=503,first=2", "delay=100,close,first=1", "status=204"}) {
    auto fault = ParseFault(rule);
    ASSERT_TRUE(fault) << rule;
    EXPECT_EQ(Describe(*fault), rule);
  }
  // The parts may come in any order. Describe writes them in a fixed one, which is why the rules
  // in the loop above are already written that way.
  auto combined = ParseFault("first=3,delay=20,status=503");
  EXPECT_EQ(combined->status, 503);
  EXPECT_EQ(combined->delayMs, 20);
  EXPECT_EQ(combined->remaining, 3);
  // The word none is valid and yields no fault, which is how a rule is removed. Bad text throws
  // instead.
  EXPECT_FALSE(ParseFault("none"));
}

TEST(FaultSpec, BadSpecsAreRefusedNamingTheProblem) {
  struct Case {
    std::string rule;
    std::string mention;
  };
  // A limit such as first=2 does nothing without a fault to limit. Close excludes a status and a
  // malformed body, since no answer is sent that could carry them. The trailing comma in
  // "status=503," leaves an empty part, which the message shows as a pair of quotes.
  const std::vector<Case> cases = {
      {"", "empty"},
      {"first=2", "no effect"},
      {"status=99", "status=99"},
      {"status=600", "status=600"},
      {"status=abc", "status=abc"},
      {"delay=-1", "delay=-1"},
      {"close,status=503", "close"},
      {"close,malformed", "close"},
      {"slow", "slow"},
      {"status=503,", "\"\""},
      {"first=0,close", "first=0"},
      {"close=1", "close=1"},
  };
  for (const auto& c : cases) {
    try {
      ParseFault(c.rule);
      // Reached only when ParseFault did not throw, so an accepted bad rule fails the test by
      // name.
      ADD_FAILURE() << "accepted: " << c.rule;
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(c.mention), std::string::npos) << c.rule << ": " << error.what();
    }
  }
}

TEST(FaultInjection, EachKindReachesTheClientAsSpecifiedAndOnlyADelayStillStores) {
  struct Case {
    std::string rule;
    int status;     // 0: no answer at all
    bool jsonBody;  // the answer body parses as JSON
    bool stored;    // the upload reached the database
  };
  // A fault that changes the answer takes effect before the upload is stored. A delay alone lets
  // the request run normally, so it is the one case with a stored event.
  const std::vector<Case> cases = {
      {"status=503", 503, true, false}, {"status=500", 500, true, false}, {"status=204", 204, false, false},
      {"close", 0, false, false},       {"malformed", 200, false, false}, {"status=502,malformed", 502, false, false},
      {"delay=300", 200, true, true},
  };
  TestServer server;
  for (const auto& c : cases) {
    // The request log of the case before has to be gone, because each case expects exactly one
    // entry for the path.
    server.AdminPost("reset", json::object());
    server.AdminPost("fault", {{"path", kEventsPath}, {"rule", c.rule}});
    auto started = std::chrono::steady_clock::now();
    auto result = server.Post(std::string(kEventsPath), TrackingUpload({TrackingEvent("e-1", "open")}));
    auto elapsed = std::chrono::steady_clock::now() - started;
    if (c.status == 0) {
      EXPECT_FALSE(result) << c.rule << " must close without an answer";
    } else {
      ASSERT_TRUE(result) << c.rule << ": " << httplib::to_string(result.error());
      EXPECT_EQ(result->status, c.status) << c.rule;
      // Parsing with exceptions turned off returns a discarded value for bad text. The empty body
      // of a 204 counts as bad too, hence false for that case.
      EXPECT_EQ(!json::parse(result->body, nullptr, false).is_discarded(), c.jsonBody) << c.rule;
    }
    EXPECT_EQ(server.AdminGet("counts")["events"], c.stored ? 1 : 0) << c.rule;
    if (c.rule.starts_with("delay")) {
      // The clock started before the request was sent, so the measured time can exceed the 300 ms
      // of the rule but not fall below it.
      EXPECT_GE(elapsed, std::chrono::milliseconds(300));
    }
    json log = server.AdminGet("requests?path=tracking/events");
    ASSERT_EQ(log.size(), 1u) << c.rule;
    EXPECT_EQ(log[0]["fault"], c.rule) << "the request log names the fault";
  }
}

TEST(FaultInjection, ADelayPastTheClientsTimeOutStoresTheBatchTheClientWillResend) {
  TestServer server;
  // The limit of one lets the resent upload through at once, while the first is still waiting.
  server.AdminPost("fault", {{"path", kEventsPath}, {"rule", "delay=1500,first=1"}});
  httplib::Client impatient("127.0.0.1", server.Port());
  // The client waits 0 seconds and 500000 microseconds, half a second, and so gives up about a
  // second before the 1500 ms delay ends.
  impatient.set_read_timeout(0, 500000);
  httplib::Headers headers{{"Lumetta-Token", std::string(kDefaultToken)}};
  std::string upload = TrackingUpload({TrackingEvent("late", "open")}).dump();
  EXPECT_FALSE(impatient.Post("/tracking/events", headers, upload, "application/json"));
  // The same event is sent again, as a client does after a time-out. The server does not drop
  // duplicates by event id, so both copies are kept.
  EXPECT_EQ(server.Post(std::string(kEventsPath), json::parse(upload))->status, 200);
  // The delayed copy is stored once its delay is over, after the client gave up on it.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Polls every 50 ms instead of sleeping for a fixed time. The deadline of 5 seconds keeps a copy
  // that never arrives from hanging the test; the check below then fails.
  while (server.AdminGet("events?eId=late").size() < 2 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(server.AdminGet("events?eId=late").size(), 2u) << "the timed-out copy and the resent one";
}

TEST(FaultInjection, FirstNFaultsOnlyTheNextNRequestsOfThatPath) {
  TestServer server;
  // The path is given with a leading slash but listed without one below, so both spellings mean
  // the same path.
  server.AdminPost("fault", {{"path", "/rc/build"}, {"rule", "status=503,first=2"}});
  EXPECT_EQ(server.Post(std::string(kPushPath), PushBody("t"))->status, 200) << "other paths are untouched";
  EXPECT_EQ(server.Post(std::string(kBuildPath), VersionBody())->status, 503);
  // The first faulted request lowers the count from 2 to 1. The second uses the rule up, the third
  // gets 200, and the table of faults is empty.
  EXPECT_EQ(server.AdminGet("faults")["rc/build"], "status=503,first=1");
  EXPECT_EQ(server.Post(std::string(kBuildPath), VersionBody())->status, 503);
  EXPECT_EQ(server.Post(std::string(kBuildPath), VersionBody())->status, 200);
  EXPECT_TRUE(server.AdminGet("faults").empty());
}

TEST(FaultInjection, FaultsComeFromSettingsAndAreRemovedWithNone) {
  ServerSettings settings;
  settings.faults = {{"player/auth/v2", "status=500"}, {"/promo/images/demo-101.png", "malformed"}};
  TestServer server(settings);
  EXPECT_EQ(server.Post(std::string(kAuthPath), AuthBody("u", "d"))->status, 500);
  auto picture = server.Get("promo/images/demo-101.png");
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // body begins with the PNG signature.
  EXPECT_EQ(picture->body.rfind("\x89PNG", 0), std::string::npos) << "a malformed picture is no PNG";

  server.AdminPost("fault", {{"path", kAuthPath}, {"rule", "none"}});
  EXPECT_EQ(server.Post(std::string(kAuthPath), AuthBody("u", "d"))->status, 200);
  // Removing the registration fault leaves the one for the picture in place.
  EXPECT_EQ(server.AdminGet("faults").size(), 1u);
}

TEST(FaultInjection, ABadSpecIsRefusedByTheAdminRequestAndByTheServerSettings) {
  TestServer server;
  auto refused =
      server.Client().Post("/admin/fault", R"({"path": "rc/build", "rule": "status=9000"})", "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 400);
  EXPECT_NE(refused->body.find("status=9000"), std::string::npos);

  ServerSettings settings;
  settings.dataDir = server.DataDir().string();
  settings.faults = {{"rc/build", "sometimes"}};
  // The rule is checked when the server is constructed, before it listens. ParseFault reports bad
  // rules as std::invalid_argument, which is no std::runtime_error, so the constructor has to
  // report them as its own kind of error.
  EXPECT_THROW(ApiServer{settings}, std::runtime_error);
}

}  // namespace
}  // namespace apiserver::testing
