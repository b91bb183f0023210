// The saved queue "tracking.bin", sessions, the social SDK and impressions.
#include <gtest/gtest.h>

#include <fstream>

#include "appcore/OfflineData.h"
#include "engine/core/engine.h"
#include "engine/platform/data_paths.h"
#include "engine/platform/device.h"
#include "engine/sdk/social_app_events.h"
#include "services/identity/Uuid.h"
#include "services/util/SaveFiles.h"
#include "tests/services/tracking/tracking_fixture.h"

namespace {

using Lumetta::SDK::TrackingEvent;
using Lumetta::SDK::TrackingManager;
using services_test::TrackingTest;

// Keeps the order of the queue, so comparing two results checks the order of the events as well as
// their identity.
std::vector<std::string> EIds(const std::deque<TrackingEvent>& events) {
  std::vector<std::string> ids;
  for (const auto& e : events) ids.push_back(e.eId);
  return ids;
}

std::filesystem::path SavedQueue() { return engine::PersistentDataPath() / TrackingManager::TRACKING_SAVE; }

// Pausing is how these tests make the tracker write its queue to disk; no test calls a save
// function directly.
void Pause(bool paused) { engine::Engine::Current().SendApplicationPause(paused); }

TEST_F(TrackingTest, QueueSurvivesARestartInTrackingBin) {
  auto& tracker = Tracker(false);
  // Without an LMUID nothing is sent, so the seven numbered events and the one without a value
  // stay queued, eight in total.
  SendNumbered("s", 7);
  tracker.SendEvent("no_value");
  // Copied before the pause, as the reference for three later stages: the saved file, the queue
  // loaded after the restart and the rows on the server.
  const std::vector<std::string> created = EIds(tracker.GetQueue());
  Pause(true);
  ASSERT_TRUE(std::filesystem::exists(SavedQueue()));
  // The file is decoded here without the tracker, so a fault in saving is not masked by a matching
  // fault in loading.
  const auto saved = Lumetta::SDK::DecodeTrackingEvents(Lumetta::Utils::ReadSaveBytes(TrackingManager::TRACKING_SAVE));
  // EIds takes a deque, so the braces build one from the decoded events.
  EXPECT_EQ(EIds({saved.begin(), saved.end()}), created);
  EXPECT_FALSE(saved.back().value.has_value());

  Restart();
  // The tracker is fetched again after Restart rather than used through the earlier reference. It
  // still has no LMUID, so the loaded events wait and can be compared first.
  auto& restarted = Tracker(false);
  EXPECT_EQ(EIds(restarted.GetQueue()), created);
  // Setting the LMUID is what releases the loaded queue for sending.
  restarted.SetLMUID(Lumetta::SDK::DeviceInfo::Instance().LMUID());
  ASSERT_TRUE(RunUntilIdle());
  const auto rows = server_.Rows("events");
  // Must stop the test on a mismatch, because the loop uses the row index on created as well.
  ASSERT_EQ(rows.size(), created.size());
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]["eId"], created[i]);
  EXPECT_TRUE(rows.back()["value"].is_null());

  Pause(true);
  EXPECT_FALSE(std::filesystem::exists(SavedQueue())) << "an empty queue deletes the file";
}

TEST_F(TrackingTest, BatchInFlightAtThePauseIsSavedUntilItIsDelivered) {
  auto& tracker = Tracker();
  // Slows the answer to the first upload, so that the batch is still under way when the pause
  // arrives.
  server_.SetFault("tracking/events", "delay=300,first=1");
  SendNumbered("f", 5);
  // Precondition of the test: if nothing were in flight, the pause would just save an ordinary
  // waiting queue.
  ASSERT_TRUE(tracker.IsSendingEvent());
  Pause(true);
  // The five events must be in the file although they have already been handed to a request. If
  // the app ended during the pause, they would otherwise be lost with it.
  EXPECT_EQ(Lumetta::SDK::DecodeTrackingEvents(Lumetta::Utils::ReadSaveBytes(TrackingManager::TRACKING_SAVE)).size(),
            5u);
  ASSERT_TRUE(RunUntilIdle());
  // Exactly five rows: the saved copy must not lead to a second delivery of the same batch.
  EXPECT_EQ(server_.Count("events"), 5u);
  EXPECT_FALSE(std::filesystem::exists(SavedQueue())) << "the delivered batch leaves the saved copy";
}

TEST_F(TrackingTest, DamagedSavedQueueIsLoggedAndReplaced) {
  // Must come before Tracker, which loads the saved queue. The stream is a temporary, so the file
  // is flushed and closed at the end of this statement.
  std::ofstream(SavedQueue(), std::ios::binary) << "not a serialised list";
  auto& tracker = Tracker(false);
  EXPECT_TRUE(tracker.GetQueue().empty());
  EXPECT_TRUE(log_.Contains("tracking.bin: "));
  tracker.SendEvent("after");
  Pause(true);
  // Decoding succeeds and gives one event, so the damaged bytes were replaced and not appended to.
  EXPECT_EQ(Lumetta::SDK::DecodeTrackingEvents(Lumetta::Utils::ReadSaveBytes(TrackingManager::TRACKING_SAVE)).size(),
            1u);
}

TEST_F(TrackingTest, EventsCarryTheirStampsAndTheDeviceFacts) {
  // Stored before the tracker is set up, because the first event is expected to carry this value
  // without any SetCFGID call.
  Lumetta::OfflineData::SetString(Lumetta::OfflineKeys::CFGID, "cfg-7");
  auto& tracker = Tracker();
  tracker.SendEvent("level_attempts_3", "LegSpin_1", "3");
  // Changed between the two events and before the explicit send check. The first row must still
  // say cfg-7, so the value belongs to the moment of SendEvent and not to the moment of upload.
  tracker.SetCFGID("cfg-8");
  tracker.SendEvent("press_rating");
  tracker.StartCheckSendEvents(true);
  ASSERT_TRUE(RunUntilIdle());

  const auto rows = server_.Rows("events");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]["value"], "LegSpin_1");
  EXPECT_EQ(rows[0]["level"], "3");
  EXPECT_EQ(rows[0]["cfgId"], "cfg-7");
  EXPECT_EQ(rows[1]["cfgId"], "cfg-8");
  // Arguments left out arrive as JSON null, not as empty strings.
  EXPECT_TRUE(rows[1]["value"].is_null());
  EXPECT_TRUE(rows[1]["level"].is_null());
  const auto& device = Lumetta::SDK::DeviceInfo::Instance();
  // The upload holds lmUid, platform, bundleId and lmSdkVersion once per batch, outside
  // subMessages, yet both stored rows must show them.
  for (const auto& row : rows) {
    EXPECT_EQ(row["appVersion"], "1.4.0-119");
    EXPECT_EQ(row["id"], tracker.SessionId());
    EXPECT_EQ(row["lmUid"], device.LMUID());
    EXPECT_EQ(row["lmSdkVersion"], "0.7.9_sub");
    EXPECT_EQ(row["platform"], "Android");
    EXPECT_EQ(row["bundleId"], engine::Device().packageId);
    // A stamp in seconds would be about a thousand times smaller and fail here.
    EXPECT_GT(row["timeInMs"].get<int64_t>(), 1'600'000'000'000);
  }
}

TEST_F(TrackingTest, UploadBodyKeepsTheMemberOrder) {
  auto& tracker = Tracker(false);
  tracker.SendEvent("open");
  // The event is still queued because no LMUID was set. GenerateTrackingData is given a vector, so
  // the deque is copied.
  const std::vector<TrackingEvent> batch(tracker.GetQueue().begin(), tracker.GetQueue().end());
  const std::vector<uint8_t> body = tracker.GenerateTrackingData(batch);
  // ordered_json keeps members as they stand in the text; the plain json type sorts its keys and
  // would hide a changed order.
  const auto json = nlohmann::ordered_json::parse(body.begin(), body.end());
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"bundleId", "country", "device", "platform", "lmUid", "osVersion",
                                            "lmSdkVersion", "subMessages"}));
  keys.clear();
  for (const auto& [key, value] : json["subMessages"][0].items()) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"eId", "eventName", "value", "timeInMs", "id", "cfgId", "appVersion", "level"}));
}

// The cases share one tracker and run in order. The limit lies between 59.5 and 61 seconds and
// applies to a single pause: 30 and 59.5 together make 89.5, yet the second case keeps its id. The
// 5 second case shows that a renewed id is kept in turn.
TEST_F(TrackingTest, SessionIdChangesOnlyAfterALongPause) {
  auto& tracker = Tracker(false);
  const struct {
    double pauseSeconds;
    bool newSession;
  } cases[] = {{30, false}, {59.5, false}, {61, true}, {5, false}, {120, true}};
  for (const auto& c : cases) {
    const std::string before = tracker.SessionId();
    Pause(true);
    RunSeconds(c.pauseSeconds);
    Pause(false);
    EXPECT_EQ(tracker.SessionId() != before, c.newSession) << c.pauseSeconds << " s";
    tracker.SendEvent("after_pause");
    // An event sent after resuming must carry the id in force now, whether or not the pause
    // changed it.
    EXPECT_EQ(tracker.GetQueue().back().id, tracker.SessionId());
  }
}

TEST_F(TrackingTest, SocialSdkGetsEveryEventOnceActive) {
  auto& tracker = Tracker(false);
  // Sent before activation and never passed on later: the final count equals the number of cases,
  // with no room for this event.
  tracker.SendEvent("before_init", "1");
  EXPECT_TRUE(engine::SocialAppEvents::LoggedEvents().empty());

  bool opened = false;
  tracker.FBAppActive([&] { opened = true; });
  // No frame has run since the call, so the callback must have been made inside FBAppActive.
  EXPECT_TRUE(opened);
  EXPECT_TRUE(engine::SocialAppEvents::IsInitialized());
  EXPECT_EQ(engine::SocialAppEvents::ActivationCount(), 1);

  // The sum is set when the whole text is a number. "12.5x" starts with one but gives no sum, and
  // an empty or absent value gives none either; the event itself is logged in all six cases.
  const struct {
    std::optional<std::string> value;
    std::optional<float> sum;
  } cases[] = {{"12.5", 12.5f},         {"-3", -3.0f},      {"abc", std::nullopt},
               {"12.5x", std::nullopt}, {"", std::nullopt}, {std::nullopt, std::nullopt}};
  for (const auto& c : cases) {
    tracker.SendEvent("valued", c.value);
    // Guards the back() calls below, which are undefined on an empty list.
    ASSERT_FALSE(engine::SocialAppEvents::LoggedEvents().empty());
    EXPECT_EQ(engine::SocialAppEvents::LoggedEvents().back().name, "valued");
    EXPECT_EQ(engine::SocialAppEvents::LoggedEvents().back().valueToSum, c.sum) << c.value.value_or("(none)");
  }
  EXPECT_EQ(engine::SocialAppEvents::LoggedEvents().size(), std::size(cases));
}

TEST_F(TrackingTest, ImpressionsTakeAtMostThreeAttempts) {
  auto& tracker = Tracker();
  // Two failures leave the third attempt to succeed, so one impression is stored; three failures
  // use up the attempts and store none. A 201 answer counts as a failure too, since it also leads
  // to repeats.
  const struct {
    const char* fault;
    size_t stored;
  } cases[] = {{"status=500,first=2", 1}, {"status=500,first=3", 0}, {"status=201,first=3", 0}, {"close,first=3", 0}};
  for (const auto& c : cases) {
    // The server's counts add up over the cases, so each case measures the difference from its own
    // start.
    const size_t storedBefore = server_.Count("impressions");
    const size_t requestsBefore = server_.Count("requests", "path=tracking/impression");
    server_.SetFault("tracking/impression", c.fault);
    Lumetta::SDK::TrackingImpressionEvent impression;
    impression.eId = Lumetta::SDK::NewRandomUuid();
    impression.revenue = 0.0012;
    tracker.SendImpressionData(impression);
    auto requests = [&] { return server_.Count("requests", "path=tracking/impression") - requestsBefore; };
    ASSERT_TRUE(RunUntil([&] { return requests() == 3; })) << c.fault;
    // Leaves time for a fourth request to show up; checking right after the third would prove
    // nothing about a limit.
    RunSeconds(2);
    EXPECT_EQ(requests(), 3u) << c.fault << ": no fourth attempt";
    EXPECT_EQ(server_.Count("impressions") - storedBefore, c.stored) << c.fault;
    server_.SetFault("tracking/impression", "none");
  }
}

}  // namespace
