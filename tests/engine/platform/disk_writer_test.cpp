/*
 * Checks a writer that runs jobs on its own thread and hands their results back only on request. A
 * job returns an error text, empty on success, which its completion receives. Waiting until idle
 * finishes the jobs but leaves completions queued, delivering runs them on the calling thread, and
 * flushing does both, including work that completions add. The last test ties delivery to the
 * engine's frames and shutdown.
 */
#include "engine/platform/disk_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/appcore_support/temp_data_dir.h"

namespace {

using engine::DiskWriter;

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(DiskWriter, JobsRunInQueueOrderOffTheCallerAndCompletionsOnlyWhenDelivered) {
  DiskWriter writer;
  const auto caller = std::this_thread::get_id();
  std::vector<int> ran, completed;
  std::vector<std::thread::id> jobThreads, completionThreads;
  for (int i = 0; i < 50; ++i) {
    // The job runs later on another thread, when the loop variable has moved on, so `i` is
    // captured by value; the vectors are captured by reference and outlive the jobs.
    writer.Post(
        [&, i] {
          ran.push_back(i);  // only the worker touches `ran` until WaitUntilIdle
          jobThreads.push_back(std::this_thread::get_id());
          return std::string();
        },
        [&, i](const std::string& error) {
          EXPECT_EQ(error, "");
          completed.push_back(i);
          completionThreads.push_back(std::this_thread::get_id());
        });
  }
  writer.WaitUntilIdle();
  EXPECT_EQ(writer.PendingJobs(), 0u);
  EXPECT_TRUE(completed.empty()) << "completions wait for delivery";
  writer.DeliverCompletions();
  std::vector<int> expected(50);
  for (int i = 0; i < 50; ++i) expected[i] = i;
  EXPECT_EQ(ran, expected);
  EXPECT_EQ(completed, expected);
  for (const auto& id : jobThreads) EXPECT_NE(id, caller);
  for (const auto& id : completionThreads) EXPECT_EQ(id, caller);
}

TEST(DiskWriter, ReplacementsOfOneFileLandInOrderAndLateFailuresAreLogged) {
  appcore_test::TempDataDir dir;
  DiskWriter writer;
  const auto file = dir.path() / "save.bin";
  std::string error;
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(writer.ReplaceFile(file, Bytes("version " + std::to_string(i)), error));
  // A missing folder is reported by the call itself, so it is not among the failures counted after
  // Flush.
  EXPECT_FALSE(writer.ReplaceFile(dir.path() / "no-such-folder" / "save.bin", Bytes("x"), error));
  const auto vanished = dir.path() / "vanished.bin";
  writer.MoveIntoPlace(dir.path() / "vanished.bin.tmp", vanished);  // its temporary file is gone

  std::vector<std::string> logged;
  // Installed only after the jobs were queued, when the worker may already have tried the move.
  // The one expected message must therefore come out while Flush delivers, not from the worker as
  // the move fails.
  engine::SetLogSink([&](engine::LogLevel level, const std::string& m) {
    if (level == engine::LogLevel::Error) logged.push_back(m);
  });
  writer.Flush();
  // The sink refers to the local `logged`, so it must be gone before the test returns.
  engine::SetLogSink({});

  EXPECT_EQ(ReadAll(file), "version 19");
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find(vanished.string()), std::string::npos) << logged[0];
}

TEST(DiskWriter, FlushAlsoRunsWorkThatCompletionsQueue) {
  DiskWriter writer;
  std::vector<std::string> steps;
  writer.Post([] { return std::string(); },
              [&](const std::string&) {
                steps.push_back("first done");
                // Posted from inside a completion, when Flush is already delivering; Flush has to
                // go round again to run this job and its completion.
                writer.Post([] { return std::string("second failed"); },
                            [&](const std::string& error) { steps.push_back(error); });
              });
  writer.Flush();
  EXPECT_EQ(steps, (std::vector<std::string>{"first done", "second failed"}));
}

// On the virtual clock a job queued in one frame has its completion at the
// start of the next frame, however slow the disk, so headless runs repeat;
// an engine that shuts down delivers what is still pending.
TEST(DiskWriter, TheEngineDeliversAtTheNextFrameAndWhenItShutsDown) {
  DiskWriter& writer = DiskWriter::Shared();
  // Declared outside the engine's block because the last completion writes to it while the engine
  // is being destroyed.
  std::vector<int> deliveredAtFrame;
  // The sleep makes the job still likely to be running when the next frame starts, so that frame
  // has to wait for it.
  auto slowJob = [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return std::string();
  };
  {
    engine::Engine engine;
    engine.Frame();
    writer.Post(slowJob, [&](const std::string&) { deliveredAtFrame.push_back(engine.time().frameCount); });
    const int queuedAt = engine.time().frameCount;
    engine.Frame();
    ASSERT_EQ(deliveredAtFrame.size(), 1u);
    EXPECT_EQ(deliveredAtFrame[0], queuedAt + 1);
    // Pushes a fixed marker and not the frame count, since this completion runs during the
    // engine's destruction.
    writer.Post(slowJob, [&](const std::string&) { deliveredAtFrame.push_back(-1); });
  }
  EXPECT_EQ(deliveredAtFrame.size(), 2u) << "shutting the engine down delivers the pending completion";
}

}  // namespace
