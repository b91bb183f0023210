// drawgame against the local API server: the boot events and the level
// events of a bot run arrive at the server with their values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/program_support/ApiServerProcess.h"
#include "tests/program_support/DrawgameRun.h"

namespace {

using nlohmann::json;

// The value of the one stored event `name`; fails the test unless there is exactly one.
json OnlyEventValue(const ApiServerProcess& server, const std::string& name) {
  const json events = server.Events(name);
  EXPECT_EQ(events.size(), 1u) << name << ": " << events.dump();
  return events.size() == 1 ? events[0]["value"] : json();
}

TEST(PlayLoopOnline, BootAndLevelEventsReachTheServer) {
  const auto folder = FreshTestFolder();
  const auto package = PackageWithLevels(folder, {"LegSpin_1", "LegSpin_2"});
  ApiServerProcess server(folder / "server", LevelsConfigFile(folder));
  ASSERT_NE(server.Port(), 0) << "the API server printed no ready line";
  const auto data = folder / "game";
  std::string out;
  // The virtual clock kept to the wall clock lets the one-second upload
  // batches go out while the levels play.
  ASSERT_EQ(RunDrawgame("--realtime --bot 2 --api-url " + server.BaseUrl() + " --data-dir " + data.string() +
                            " --content-dir " + package.string(),
                        folder, out),
            0)
      << out;
  ASSERT_EQ(BotResults(out), (std::vector<std::string>{"LegSpin_1 won", "LegSpin_2 won"})) << out;

  // Boot: "open" and "loading_start" carry no value, "first_open" the
  // advertising id (or "unk") and the developer device id, "loading_end"
  // the loading time, which includes the splash's three seconds.
  EXPECT_TRUE(OnlyEventValue(server, "open").is_null());
  EXPECT_TRUE(OnlyEventValue(server, "loading_start").is_null());
  const json firstOpen = OnlyEventValue(server, "first_open");
  ASSERT_TRUE(firstOpen.is_string()) << firstOpen.dump();
  const std::string ids = firstOpen.get<std::string>();
  const size_t comma = ids.find(',');
  ASSERT_NE(comma, std::string::npos) << ids;
  EXPECT_GT(comma, 0u) << "advertising id or \"unk\" first: " << ids;
  EXPECT_GT(ids.size(), comma + 1) << "the developer device id after the comma: " << ids;
  const json loadingEnd = OnlyEventValue(server, "loading_end");
  ASSERT_TRUE(loadingEnd.is_string()) << loadingEnd.dump();
  EXPECT_GE(std::stod(loadingEnd.get<std::string>()), 3.0) << "the splash shows for at least 3 seconds";

  // Levels: one attempt each, by list position, valued with the level name.
  EXPECT_EQ(OnlyEventValue(server, "level_attempts_1"), "LegSpin_1");
  EXPECT_EQ(OnlyEventValue(server, "level_attempts_2"), "LegSpin_2");
  // The bot stops the program as soon as the last result screen shows, inside
  // the one-second upload batch, and the program saves no queue on quitting:
  // only the first win's completion has been uploaded by then.
  EXPECT_EQ(OnlyEventValue(server, "completed_level_1"), "LegSpin_1");

  // Every event belongs to the identity the server registered for the device.
  const json open = server.Events("open");
  ASSERT_EQ(open.size(), 1u);
  for (const char* name : {"loading_end", "level_attempts_2", "completed_level_1"})
    for (const json& event : server.Events(name)) EXPECT_EQ(event["lmUid"], open[0]["lmUid"]) << name;
  EXPECT_EQ(server.Stop(), 0) << "the server stops cleanly on SIGTERM";
}

}  // namespace
