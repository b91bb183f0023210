#include "engine/platform/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/log.h"
#include "tests/appcore_support/temp_data_dir.h"

namespace {

using engine::PreferenceStore;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path File() const { return dir.path() / PreferenceStore::FILE_NAME; }
  appcore_test::TempDataDir dir;
};

TEST_F(PreferenceStoreTest, ValuesSurviveReopeningTheFile) {
  {
    PreferenceStore store(File());
    store.SetFloat("f", 0.1f);
    store.SetInt("i", -2147483647 - 1);
    store.SetString("s", "na\xC3\xAFve \"text\"\n");
    store.SetString("empty", "");
    store.SetString("nul", std::string("a\0b", 3));
  }
  PreferenceStore store(File());
  EXPECT_EQ(store.GetFloat("f", 9), 0.1f);
  EXPECT_EQ(store.GetInt("i", 9), -2147483647 - 1);
  EXPECT_EQ(store.GetString("s", "x"), "na\xC3\xAFve \"text\"\n");
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "x"), "");
  EXPECT_EQ(store.GetString("nul", "x"), std::string("a\0b", 3));
}

TEST_F(PreferenceStoreTest, MissingKeysAndOtherKindsGiveTheDefault) {
  PreferenceStore store(File());
  store.SetInt("n", 7);
  store.SetString("text", "7");
  EXPECT_EQ(store.GetFloat("n", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("n", "d"), "d");
  EXPECT_EQ(store.GetInt("text", 3), 3);
  EXPECT_EQ(store.GetInt("absent", 4), 4);
  EXPECT_FALSE(store.HasKey("absent"));
}

TEST_F(PreferenceStoreTest, OverwriteChangesKindAndDeleteRemoves) {
  PreferenceStore store(File());
  store.SetInt("k", 1);
  store.SetString("k", "now text");
  EXPECT_EQ(store.GetInt("k", -1), -1);
  EXPECT_EQ(store.GetString("k", ""), "now text");
  store.SetInt("other", 2);
  store.DeleteKey("k");
  EXPECT_FALSE(store.HasKey("k"));
  EXPECT_TRUE(store.HasKey("other"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("other"));
}

// A damaged file is moved aside (kept, named with the time) and a new store
// starts in its place, reported once: the next start finds what this run
// wrote instead of starting over again (new device id, lost settings).
TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideAndAFreshStoreLasts) {
  const std::string damaged = "this is not a database, just some text long enough to have a header";
  std::ofstream(File()) << damaged;
  std::ofstream(File().string() + "-journal") << "a journal of the damaged file";
  std::vector<std::string> errors;
  engine::SetLogSink([&](engine::LogLevel level, const std::string& m) {
    if (level == engine::LogLevel::Error) errors.push_back(m);
  });
  {
    PreferenceStore store(File());
    EXPECT_EQ(store.file(), File());
    store.SetInt("k", 5);
  }
  PreferenceStore reopened(File());
  engine::SetLogSink({});
  EXPECT_EQ(reopened.GetInt("k", 0), 5);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("damaged; kept as"), std::string::npos) << errors[0];
  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(File().parent_path()))
    if (entry.path().filename().string().starts_with("preferences.db.damaged-")) aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  std::ifstream kept(aside[0]);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
  EXPECT_FALSE(std::filesystem::exists(File().string() + "-journal"));
}

// A file that cannot be opened for another reason is left alone and the run
// goes on in memory.
TEST_F(PreferenceStoreTest, UnopenableFileIsReportedAndTheRunGoesOnInMemory) {
  std::filesystem::create_directory(File());
  std::vector<std::string> errors;
  engine::SetLogSink([&](engine::LogLevel level, const std::string& m) {
    if (level == engine::LogLevel::Error) errors.push_back(m);
  });
  PreferenceStore store(File());
  engine::SetLogSink({});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(File().string()), std::string::npos);
  EXPECT_TRUE(store.file().empty());
  EXPECT_TRUE(std::filesystem::is_directory(File()));
  store.SetInt("k", 5);
  EXPECT_EQ(store.GetInt("k", 0), 5);
}

TEST_F(PreferenceStoreTest, SharedStoreFollowsTheDataFolder) {
  PreferenceStore::Shared().SetString("where", "first");
  {
    appcore_test::TempDataDir other;
    EXPECT_FALSE(PreferenceStore::Shared().HasKey("where"));
    EXPECT_EQ(PreferenceStore::Shared().file(), other.path() / PreferenceStore::FILE_NAME);
  }
  EXPECT_EQ(PreferenceStore::Shared().GetString("where", ""), "first");
}

// A writer process reports through a pipe once its disk writer has run the
// Sets, and is then killed with SIGKILL at once while it goes on writing:
// every reported value must be in the file.
TEST_F(PreferenceStoreTest, WritesAreDurableOnceTheWriterIsIdle) {
  for (int round = 0; round < 20; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      engine::DiskWriter writer;  // the parent's writer thread does not exist in the child
      PreferenceStore store(File(), writer);
      store.SetString("round", std::to_string(round));
      store.SetInt("counter", round);
      writer.WaitUntilIdle();
      const char done = 1;
      if (write(fds[1], &done, 1) != 1) _exit(2);
      for (int i = 0;; ++i) store.SetInt("noise", i);  // keeps writing until killed
    }
    close(fds[1]);
    char done = 0;
    ASSERT_EQ(read(fds[0], &done, 1), 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(fds[0]);
    PreferenceStore store(File());
    EXPECT_EQ(store.GetString("round", ""), std::to_string(round));
    EXPECT_EQ(store.GetInt("counter", -1), round);
  }
}

}  // namespace
