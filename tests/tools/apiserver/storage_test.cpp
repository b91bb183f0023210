// What the server keeps: lookup by event id, duplicates, the request log, reset, restart.

#include "test_server.h"

#include "tools/apiserver/api_paths.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace apiserver::testing {
namespace {

// Both copies of a re-sent event are kept: two uploads of two events make four rows, and e-2 is
// found twice.
TEST(ApiServerStorage, EventsAreFoundByIdAndResentEventsCountAsDuplicates) {
  TestServer server;
  std::string events(kEventsPath);
  server.Post(events, TrackingUpload({TrackingEvent("e-1", "open"), TrackingEvent("e-2", "loading_start")}));
  // The game re-sends a batch whose answer it did not get.
  server.Post(events, TrackingUpload({TrackingEvent("e-2", "loading_start"), TrackingEvent("e-3", "loading_end")}));

  EXPECT_EQ(server.AdminGet("events?eId=e-1").size(), 1u);
  EXPECT_EQ(server.AdminGet("events?eId=e-2").size(), 2u);
  // An unknown id is no error: AdminGet expects status 200 here too, with an empty list.
  EXPECT_EQ(server.AdminGet("events?eId=e-9").size(), 0u);
  // Both uploads hold a loading_start event; the batch filter leaves only the one from the second
  // upload.
  EXPECT_EQ(server.AdminGet("events?eventName=loading_start&batch=2").size(), 1u);
  EXPECT_EQ(server.AdminGet("counts")["events"], 4);
}

TEST(ApiServerStorage, CrossPromotionEventsHaveTheirOwnTable) {
  TestServer server;
  server.Post(std::string(kXPromoEventsPath), TrackingUpload({TrackingEvent("x-1", "clicked_cross_promo")}));
  json counts = server.AdminGet("counts");
  EXPECT_EQ(counts["xpromo_events"], 1);
  EXPECT_EQ(counts["events"], 0);
  EXPECT_EQ(server.AdminGet("xpromo_events?eId=x-1")[0]["eventName"], "clicked_cross_promo");
}

TEST(ApiServerStorage, EveryRequestIsLoggedWithItsQueryButAdminRequestsAreNot) {
  TestServer server;
  server.Get("promo/track/impression?campaignId=demo-101");
  server.Get("config/files/missing.json");
  server.AdminGet("counts");
  json log = server.AdminGet("requests");
  // Two entries in order of arrival: neither the counts request nor the one that reads the log
  // appears. Paths are kept without the leading slash and the query, and a 404 is logged like a
  // success.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0]["path"], "promo/track/impression");
  EXPECT_EQ(log[0]["query"], "campaignId=demo-101");
  EXPECT_EQ(log[0]["status"], 200);
  EXPECT_EQ(log[1]["status"], 404);
}

TEST(ApiServerStorage, ResetEmptiesTablesFaultsAndSettings) {
  TestServer server;
  server.Post(std::string(kEventsPath), TrackingUpload({TrackingEvent("e-1", "open")}));
  // Together with the setting below, this gives the build request at the end something to reveal:
  // a surviving fault would answer 500, a surviving setting "99".
  server.AdminPost("fault", {{"path", kBuildPath}, {"rule", "status=500"}});
  server.AdminPost("settings", {{"latestBuild", "99"}});
  server.AdminPost("reset", json::object());

  // Read before the build request below, since a request outside admin is logged in turn.
  json counts = server.AdminGet("counts");
  for (const auto& [table, rows] : counts.items()) EXPECT_EQ(rows, 0) << table;
  EXPECT_TRUE(server.AdminGet("faults").empty());
  auto build = server.Post(std::string(kBuildPath), VersionBody());
  EXPECT_EQ(build->status, 200);
  EXPECT_EQ(json::parse(build->body)["message"], "0");
}

TEST(ApiServerStorage, WhatWasReceivedSurvivesARestartOnTheSameDataFolder) {
  // Declared outside the inner block so that the folder outlives both servers. The block destroys
  // the first server before the second opens the same data.
  TemporaryFolder folder;
  ServerSettings settings;
  settings.dataDir = folder.Path().string();
  {
    TestServer first(settings);
    ASSERT_EQ(first.Post(std::string(kEventsPath), TrackingUpload({TrackingEvent("kept", "open")}))->status, 200);
  }
  TestServer second(settings);
  EXPECT_EQ(second.AdminGet("events?eId=kept").size(), 1u);
}

// An IPv4 address of this machine other than loopback, or "".
std::string NonLoopbackAddress() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return "";
  std::string found;
  for (ifaddrs* entry = interfaces; entry && found.empty(); entry = entry->ifa_next) {
    // ifa_addr may be null for an interface without an address, so it is tested before the family
    // is read.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & IFF_LOOPBACK)) continue;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof text);
    found = text;
  }
  // The text was copied into found, so nothing points into the list any more. The early return
  // above has no list to free.
  freeifaddrs(interfaces);
  return found;
}

TEST(ApiServerStorage, AdminRequestsAreRefusedToOtherAddresses) {
  std::string address = NonLoopbackAddress();
  if (address.empty()) GTEST_SKIP() << "no non-loopback address on this machine";
  ServerSettings settings;
  // Listens on every interface; bound to loopback alone, the server could not be reached at the
  // address found above.
  settings.host = "0.0.0.0";
  TestServer server(settings);

  httplib::Client outside(address, server.Port());
  auto refused = outside.Get("/admin/counts");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 403);
  EXPECT_EQ(outside.Post("/admin/reset", "{}", "application/json")->status, 403);
  // The same server still answers admin requests over loopback, so the refusals above depend on
  // the address.
  EXPECT_EQ(server.Get("admin/counts")->status, 200);
}

}  // namespace
}  // namespace apiserver::testing
