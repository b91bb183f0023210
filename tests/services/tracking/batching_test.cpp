// When batches go out and what happens to a batch the server refuses.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/platform/device.h"
#include "services/util/SaveFiles.h"
#include "tests/services/tracking/tracking_fixture.h"

namespace {

using services_test::TrackingTest;
using Strings = std::vector<std::string>;

TEST_F(TrackingTest, FourEventsOnlyCountDownTheFifthSendsAtOnce) {
  auto& tracker = Tracker();
  // Sends e0 to e3, one short of a full batch, so the events only start the countdown.
  SendNumbered("e", 4);
  EXPECT_TRUE(tracker.IsCountingDown());
  EXPECT_FALSE(tracker.IsSendingEvent());
  EXPECT_EQ(InFlightRequests(), 0u);

  tracker.SendEvent("e4", "e4");
  // Checked without running a frame: the fifth event starts the upload inside SendEvent and ends
  // the countdown.
  EXPECT_TRUE(tracker.IsSendingEvent());
  EXPECT_FALSE(tracker.IsCountingDown());
  EXPECT_EQ(InFlightRequests(), 1u);
  ASSERT_TRUE(RunUntilIdle());

  const auto rows = server_.Rows("events");
  ASSERT_EQ(rows.size(), 5u);
  // All rows share one batch value, which shows that the countdown did not send part of them
  // separately.
  for (const auto& row : rows) EXPECT_EQ(row["batch"], rows[0]["batch"]) << "one upload of five";
  EXPECT_EQ(StoredValues(), (Strings{"e0", "e1", "e2", "e3", "e4"}));
}

TEST_F(TrackingTest, PartialBatchWaitsTenSeconds) {
  auto& tracker = Tracker();
  SendNumbered("p", 3);
  // 9.9 seconds stay just below the ten-second limit, and the further 0.2 bring the total to 10.1
  // and cross it.
  RunSeconds(9.9);
  EXPECT_TRUE(tracker.IsCountingDown());
  EXPECT_FALSE(tracker.IsSendingEvent());
  EXPECT_EQ(InFlightRequests(), 0u);
  RunSeconds(0.2);
  EXPECT_FALSE(tracker.IsCountingDown());
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(StoredValues(), (Strings{"p0", "p1", "p2"}));
}

TEST_F(TrackingTest, RefusedBatchComesBackBehindNewerEvents) {
  auto& tracker = Tracker();
  server_.SetFault("tracking/events", "status=503,first=1");
  SendNumbered("a", 5);  // in flight, refused
  SendNumbered("b", 2);  // queued meanwhile
  // Waits for all seven events to be stored, the five refused ones and the two queued behind them.
  ASSERT_TRUE(RunUntil([&] { return server_.Count("events") == 7; }));
  ASSERT_TRUE(RunUntilIdle());

  // The refused events go to the back of the queue, so b0 and b1 are now ahead of them.
  EXPECT_EQ(StoredValues(), (Strings{"b0", "b1", "a0", "a1", "a2", "a3", "a4"}));
  const auto rows = server_.Rows("events");
  // The retry takes the first five of the queue, b0, b1, a0, a1 and a2, so rows 0 to 4 share a
  // batch. Rows 5 and 6, a3 and a4, follow in the next one.
  EXPECT_EQ(rows[0]["batch"], rows[4]["batch"]);
  EXPECT_NE(rows[4]["batch"], rows[5]["batch"]);
  EXPECT_TRUE(log_.Contains("503 - Send event Error: HTTP 503"));
  EXPECT_FALSE(tracker.IsSendingEvent());
}

TEST_F(TrackingTest, FailingServerIsRetriedEverySecond) {
  Tracker();
  // The server closes the connection on the first three uploads without answering, so the fourth
  // is the first to succeed.
  server_.SetFault("tracking/events", "close,first=3");
  SendNumbered("c", 5);
  ASSERT_TRUE(RunUntil([&] { return server_.Count("events") == 5; }));
  // The server records a dropped request after dropping it, and on a busy machine
  // the retry that succeeds can be stored first: wait for the record, then count.
  const auto requests = [&] { return server_.Count("requests", "path=tracking/events"); };
  ASSERT_TRUE(RunUntil([&] { return requests() >= 4u; }));
  EXPECT_EQ(requests(), 4u);
  // Each dropped upload logs one line, and it begins with 0 because no status was received.
  EXPECT_EQ(log_.CountContaining("0 - Send event Error: "), 3u);
}

TEST_F(TrackingTest, BatchAnsweredWithAnotherSuccessIsDropped) {
  auto& tracker = Tracker();
  // 204 is a success but not the expected answer. The batch is neither stored by the server nor
  // put back into the queue.
  server_.SetFault("tracking/events", "status=204,first=1");
  SendNumbered("lost", 5);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(tracker.GetQueue().empty());
  EXPECT_EQ(server_.Count("events"), 0u);
  EXPECT_EQ(log_.CountContaining("Send event Error"), 0u) << "no visible log line";

  // A further batch shows that the dropped one does not leave the tracker stuck.
  SendNumbered("kept", 5);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(StoredValues(), (Strings{"kept0", "kept1", "kept2", "kept3", "kept4"}));
}

TEST_F(TrackingTest, NothingIsSentBeforeTheIdOrWhileOffline) {
  // The tracker starts without a device id, which holds back every upload.
  auto& tracker = Tracker(false);
  // Six events exceed the batch size and twelve seconds exceed the countdown, so both reasons to
  // send are present and only the missing id prevents it.
  SendNumbered("early", 6);
  RunSeconds(12);
  EXPECT_EQ(tracker.GetQueue().size(), 6u);

  engine::Device().internetReachable = false;
  // The id is known from here on, so being offline is the only thing left that keeps the queue at
  // six.
  tracker.SetLMUID(Lumetta::SDK::DeviceInfo::Instance().LMUID());
  RunSeconds(12);
  EXPECT_EQ(tracker.GetQueue().size(), 6u);
  EXPECT_TRUE(log_.Contains("Cannot send event when you're offline"));

  engine::Device().internetReachable = true;
  // Coming back online is followed by an explicit check, which gets the waiting events moving. All
  // six arrive, the sixth in a batch of its own.
  tracker.StartCheckSendEvents(true);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server_.Count("events"), 6u);
}

TEST_F(TrackingTest, OverfullQueueDropsTheOldest) {
  // Without an id nothing is sent, so the queue can only grow up to its limit.
  auto& tracker = Tracker(false);
  // Sends q0 to q3000, one more than the limit of 3000. Only q0 is dropped, which leaves q1 at the
  // front and q3000 at the back.
  SendNumbered("q", 3001);
  ASSERT_EQ(tracker.GetQueue().size(), 3000u);
  EXPECT_EQ(tracker.GetQueue().front().value, "q1");
  EXPECT_EQ(tracker.GetQueue().back().value, "q3000");

  // Pausing the app makes the tracker write its queue to the save file, which is then decoded and
  // checked for the same contents.
  engine::Engine::Current().SendApplicationPause(true);
  const auto saved =
      Lumetta::SDK::DecodeTrackingEvents(Lumetta::Utils::ReadSaveBytes(Lumetta::SDK::TrackingManager::TRACKING_SAVE));
  ASSERT_EQ(saved.size(), 3000u);
  EXPECT_EQ(saved.front().value, "q1");
}

TEST_F(TrackingTest, CrossPromotionEventsUseTheirOwnEndpoint) {
  auto& tracker = Tracker();
  // Five events fill a cross-promotion batch, so that upload starts at once and sets its own
  // sending flag.
  for (int i = 0; i < 5; ++i) tracker.SendCrossPromoEvent("impression_cross_promo", "x" + std::to_string(i));
  EXPECT_TRUE(tracker.IsSendingXPromoEvent());
  // A single main event does not join the full cross-promotion batch. It waits in its own queue
  // and goes out after the countdown.
  tracker.SendEvent("main", "m");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(StoredValues("xpromo_events"), (Strings{"x0", "x1", "x2", "x3", "x4"}));
  EXPECT_EQ(StoredValues("events"), (Strings{"m"}));
}

}  // namespace
