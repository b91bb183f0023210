// A process saving progress in a loop is killed at random moments, in the
// middle of either step of a save; the progress file it leaves must always
// read back whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "app_fixture.h"

namespace {

using appcore_test::AppTest;

[[noreturn]] void SaveForever(Lumetta::GameApplication& app, int writeEnd) {
  const char ready = 1;
  if (write(writeEnd, &ready, 1) != 1) _exit(2);
  for (uint64_t i = 0;; ++i) {
    app.savedLevelHashes.insert(Lumetta::LevelHash{i * 2654435761u, i});
    if (app.savedLevelHashes.size() > 3000) app.savedLevelHashes.clear();
    app.SaveData();
    engine::DiskWriter::Shared().WaitUntilIdle();
  }
}

TEST_F(AppTest, KilledWhileSavingNeverLeavesAnUnreadableFile) {
  std::mt19937 random(11);
  for (int round = 0; round < 60; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SaveForever(*app, fds[1]);
    }
    close(fds[1]);
    char ready = 0;
    ASSERT_EQ(read(fds[0], &ready, 1), 1);
    close(fds[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (!std::filesystem::exists(ProgressFile())) continue;  // killed before the first save
    const std::vector<uint8_t> bytes = ProgressBytes();
    const Lumetta::ProgressReadResult r = Lumetta::ReadProgress(bytes);
    ASSERT_TRUE(r.error.empty()) << "round " << round << ": " << r.error;
    ASSERT_EQ(bytes.size(), 4 + 16 * r.hashes.size()) << "round " << round;
    ASSERT_EQ(bytes[0], 1);
  }
}

}  // namespace
