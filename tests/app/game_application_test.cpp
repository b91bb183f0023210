/*
 * Checks how the application turns a list of level names and a progress file into the levels still
 * to play, and what it does as they are won. A test usually writes a save, calls StartRun to load
 * it and build the list, then calls NextLevel, which records the finished level, saves, and may
 * trigger the rating prompt or the push registration. The fixture's counters and error lines show
 * the side effects. Later StartRun calls in one test see what earlier ones stored, so their order
 * matters.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "app_fixture.h"
#include "appcore/OfflineData.h"

namespace {

using appcore_test::AppTest;
using Order = std::vector<std::pair<std::string, int>>;

// The lookup is by exact name: another letter case does not find the scene.
TEST_F(AppTest, PackedScenesAreTheIndexWithoutTheStartUpScene) {
  EXPECT_EQ(app->scenesInBuild, (std::vector<std::string>{"LegSpin_1", "CarPath_2"}));
  EXPECT_TRUE(app->HasScene("CarPath_2"));
  EXPECT_FALSE(app->HasScene("Boot"));
  EXPECT_FALSE(app->HasScene("carpath_2"));
}

// Three counts differ here. levelIndices holds zero-based places in the full list, GetLevelIndex
// gives that place from one (A is 1, C is 3), and GetLevelNumber adds the position to the finished
// levels: 1 finished + position 0 + 1 = 2 for A.
TEST_F(AppTest, FinishedLevelIsSkippedAndNumbersCountOn) {
  SaveFinished({"B"});
  StartRun({"A", "B", "C"});
  EXPECT_EQ(app->levelIndices, (std::vector<int>{0, 2}));
  EXPECT_EQ(app->numPlayedLevels, 1);
  EXPECT_EQ(app->startLevelNumber, 2);
  EXPECT_EQ(app->GetLevelName(), "A");
  EXPECT_EQ(app->GetLevelNumber(), 2);
  EXPECT_EQ(app->GetLevelIndex(), 1);
  EXPECT_FALSE(app->IsAtEndLevel());
  EXPECT_TRUE(app->NextLevel());  // C remains, as the last unfinished level
  EXPECT_EQ(app->GetLevelName(), "C");
  EXPECT_EQ(app->GetLevelNumber(), 3);
  EXPECT_EQ(app->GetLevelIndex(), 3);
  EXPECT_TRUE(app->IsAtEndLevel());
}

// Progress is kept by a hash of the name, not by place, so moving B changes nothing. A renamed B
// no longer matches its hash; it is offered again, and since the old entry matches no listed
// level, numbering starts at 1.
TEST_F(AppTest, ReorderedListKeepsFinishedLevelsAndRenamedOnesStartOver) {
  const struct {
    std::vector<std::string> list;
    Order order;
  } cases[] = {
      {{"A", "B", "C"}, {{"A", 2}, {"C", 3}}},
      {{"B", "C", "A"}, {{"C", 2}, {"A", 3}}},
      {{"C", "A", "D", "B"}, {{"C", 2}, {"A", 3}, {"D", 4}}},
      {{"A", "b", "C"}, {{"A", 1}, {"b", 2}, {"C", 3}}},    // renamed by case
      {{"A", "B ", "C"}, {{"A", 1}, {"B ", 2}, {"C", 3}}},  // renamed by a blank
  };
  for (const auto& c : cases) {
    SaveFinished({"B"});
    StartRun(c.list);
    EXPECT_EQ(PlayOrder(), c.order);
  }
}

// The last unfinished level is left out of the save on purpose of the flow: B stays playable, and
// a list that grows later continues from B with number 2.
TEST_F(AppTest, WinningTheLastLevelIsNotRecordedSoItIsOfferedAgain) {
  StartRun({"A", "B"});
  ASSERT_FALSE(app->IsAtEndLevel());
  EXPECT_TRUE(app->NextLevel());  // A finished, B remains as the last unfinished
  ASSERT_TRUE(app->IsAtEndLevel());
  // The game view does not call NextLevel at the end level; next start:
  StartRun({"A", "B"});
  EXPECT_EQ(app->GetLevelName(), "B");
  EXPECT_EQ(app->GetLevelNumber(), 2);
  // A longer list continues after it.
  StartRun({"A", "B", "E", "F"});
  EXPECT_EQ(PlayOrder(), (Order{{"B", 2}, {"E", 3}, {"F", 4}}));
}

// With nothing left to play, the name comes from the end of the new list, so it is A although B
// was finished last. Number and index are both the list's length, 2.
TEST_F(AppTest, EverythingFinishedPlaysTheLastNameAsTheEndLevel) {
  SaveFinished({"A", "B"});
  StartRun({"B", "A"});
  EXPECT_TRUE(app->levelIndices.empty());
  EXPECT_EQ(app->GetLevelName(), "A");
  EXPECT_EQ(app->GetLevelNumber(), 2);
  EXPECT_EQ(app->GetLevelIndex(), 2);
  EXPECT_TRUE(app->IsAtEndLevel());
  EXPECT_FALSE(app->NextLevel());
}

TEST_F(AppTest, SecondListDuringARunKeepsThePosition) {
  StartRun({"A", "B", "C", "D", "E"});
  app->NextLevel();
  app->NextLevel();  // A and B finished, position 2 = C
  // The position stays at 2 while the finished A and B drop out of the list. Position 2 of {2, 3,
  // 4} is index 4, which is E and no longer C.
  app->GenerateLevelList({"A", "B", "C", "D", "E"});
  EXPECT_EQ(app->levelIndices, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(app->GetLevelName(), "E");  // moved on by the two levels that dropped out
  app->GenerateLevelList({"A", "B", "C", "D", "E"});
  app->levelIndexPos = 7;
  EXPECT_EQ(app->GetLevelName(), "E");  // past the end: the last name
}

TEST_F(AppTest, SavedSetIsAscendingWhateverTheFinishingOrder) {
  StartRun({"L1", "L2", "L3", "L4", "L5", "L6"});
  // Five wins out of six names, so that L6 remains as the end level and the five before it are
  // recorded. The file is then 4 + 16 * 5 = 84 bytes.
  for (int i = 0; i < 5; ++i) app->NextLevel();
  const Lumetta::ProgressReadResult r = Lumetta::ReadProgress(ProgressBytes());
  ASSERT_TRUE(r.error.empty());
  EXPECT_EQ(r.hashes.size(), 5u);
  EXPECT_TRUE(std::is_sorted(r.hashes.begin(), r.hashes.end()));
  EXPECT_EQ(ProgressBytes().size(), 4u + 16u * 5u);
  EXPECT_EQ(ProgressBytes()[0], 1);  // version word 1
}

TEST_F(AppTest, LoadingDamagedOrOddFiles) {
  const Lumetta::LevelHash h1{1, 1}, h2{2, 1}, h3{3, 1};
  auto file = [](uint16_t version, uint16_t count, std::vector<Lumetta::LevelHash> entries) {
    std::set<Lumetta::LevelHash> set(entries.begin(), entries.end());
    std::vector<uint8_t> bytes = Lumetta::WriteProgress(set, version);
    // Overwrites the low byte of the count, to declare more entries than are present. That is
    // enough for counts below 256, as the high byte is already zero.
    bytes[2] = static_cast<uint8_t>(count);
    return bytes;
  };
  const struct {
    std::string name;
    std::vector<uint8_t> bytes;
    size_t loaded;
    size_t errorLines;
  } cases[] = {
      {"version 2", file(2, 3, {h1, h2, h3}), 3, 0},
      {"version 0", file(0, 3, {h1, h2, h3}), 0, 0},
      {"5 declared, 3 present", file(1, 5, {h1, h2, h3}), 3, 1},
      {"empty file", {}, 0, 1},
  };
  for (const auto& c : cases) {
    errors.clear();
    WriteProgressBytes(c.bytes);
    // One application loads the files in turn, so LoadData has to replace what it held: the three
    // entries of the first case must be gone when version 0 loads none.
    app->LoadData();
    EXPECT_EQ(app->savedLevelHashes.size(), c.loaded) << c.name;
    ASSERT_EQ(errors.size(), c.errorLines) << c.name;
    if (c.errorLines) {
      // rfind with position 0 matches just at the start, so this tests for a prefix.
      EXPECT_EQ(errors[0].rfind("[Exception Catched]" + ProgressFile().string(), 0), 0u) << errors[0];
    }
  }
  // A missing file is the normal first start: no entries and, unlike an empty file, no error.
  std::filesystem::remove(ProgressFile());
  errors.clear();
  app->LoadData();
  EXPECT_TRUE(app->savedLevelHashes.empty());
  EXPECT_TRUE(errors.empty());
}

// A progress file that is not a regular file, or larger than any progress
// file can be, is refused at once with one error naming it: the start-up
// neither throws, nor waits for a FIFO's writer, nor reads a gigabyte.
TEST_F(AppTest, UnusableProgressFilesAreRefusedAtOnce) {
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* problem;
  } cases[] = {
      {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }, "not a regular file"},
      {"a FIFO", [](const auto& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
      {"1 GB sparse",
       [](const auto& p) {
         std::ofstream(p).close();
         // Grows the file without writing data. The size limit named in the message is that of a
         // full file: 4 + 16 * 65535 = 1048564 bytes.
         std::filesystem::resize_file(p, 1u << 30);
       },
       "more than the 1048564"},
      {"unreadable",
       [](const auto& p) {
         std::ofstream(p) << "x";
         // Root may read a file whatever its permission bits say, so under root the load gets as
         // far as the single byte and reports a file that ends too early.
         std::filesystem::permissions(p, std::filesystem::perms::none);
       },
       geteuid() == 0 ? "the file ends" : "cannot be opened"},
  };
  for (const auto& c : cases) {
    // remove_all also takes the folder of the first case; a leftover of any kind would make the
    // next create_directory or mkfifo fail.
    std::filesystem::remove_all(ProgressFile());
    c.make(ProgressFile());
    errors.clear();
    EXPECT_NO_THROW(app->LoadData()) << c.name;
    EXPECT_TRUE(app->savedLevelHashes.empty()) << c.name;
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_NE(errors[0].find(ProgressFile().string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.problem), std::string::npos) << c.name << ": " << errors[0];
  }
  std::filesystem::remove_all(ProgressFile());
}

// The count is 16 bits: a save past 65,535 entries would be written wrapped
// (65,538 as 2) and lose the rest on the next start, so it is refused and the
// file on disk stays as it was.
TEST_F(AppTest, ProgressPastTheCountLimitKeepsTheFileOnDisk) {
  std::set<Lumetta::LevelHash> full;
  // Distinct entries that differ in the low word fill the count to its limit, so one more finished
  // level is already too many.
  for (uint64_t i = 0; i < Lumetta::MAX_PROGRESS_ENTRIES; ++i) full.insert({i, 0xFFFF'FFFF'FFFF'FFFFull});
  WriteProgressBytes(Lumetta::WriteProgress(full, 1));
  const std::vector<uint8_t> before = ProgressBytes();
  StartRun({"A", "B", "C", "D"});
  errors.clear();
  // Each advance tries to save more than 65535 entries. The bytes on disk must stay equal to those
  // taken before the run.
  for (int i = 0; i < 3; ++i) app->NextLevel();
  EXPECT_EQ(ProgressBytes(), before);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("more than the 65535"), std::string::npos) << errors[0];
  StartRun({"A", "B", "C", "D"});
  EXPECT_EQ(app->savedLevelHashes.size(), Lumetta::MAX_PROGRESS_ENTRIES);
  EXPECT_NO_THROW(Lumetta::WriteProgress(app->savedLevelHashes, 1)) << "65,535 entries still fit";
  // This is entry 65536, the first that a 16-bit count cannot hold.
  app->savedLevelHashes.insert({1, 2});
  EXPECT_THROW(Lumetta::WriteProgress(app->savedLevelHashes, 1), std::length_error);
}

// A process killed between writing a temporary file and renaming it leaves
// "<name>.XXXXXX.tmp" behind; the next start removes those and nothing else.
TEST_F(AppTest, LoadRemovesTemporaryFilesOfInterruptedSaves) {
  // The names to remove have six characters between the file name and ".tmp". The ones to keep
  // each miss part of that: no middle part, one of three characters ("bin"), or another ending.
  const std::vector<std::string> stale = {"game.bin.a1B2c3.tmp", "tracking.bin.Zz9yY8.tmp"};
  const std::vector<std::string> kept = {"notes.tmp", "game.bin.tmp", "game.bin", "x.abcdef.tmpx"};
  SaveFinished({"A"});
  for (const auto& name : stale) std::ofstream(dir.path() / name) << "half";
  // game.bin is skipped because SaveFinished already wrote a real save there, which the load below
  // must still read as one entry.
  for (const auto& name : kept)
    if (name != "game.bin") std::ofstream(dir.path() / name) << "mine";
  app->LoadData();
  for (const auto& name : stale) EXPECT_FALSE(std::filesystem::exists(dir.path() / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
  EXPECT_EQ(app->savedLevelHashes.size(), 1u);
}

// A level won while the disk fails still counts for the running game: the entry stays in memory,
// and the failure gives one error line, not an exception.
TEST_F(AppTest, FailedSaveIsLoggedAndMemoryKept) {
  StartRun({"A", "B", "C"});
  std::filesystem::remove_all(dir.path());  // the data folder is gone
  app->NextLevel();
  EXPECT_EQ(app->savedLevelHashes.size(), 1u);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("[Exception Catched]", 0), 0u);
  std::filesystem::create_directories(dir.path());
}

// The prompt is due once finished levels plus position reach the minimum, here on the second win.
// The stored flag then keeps the next run from asking, although its three finished levels already
// exceed 2.
TEST_F(AppTest, RatingPromptOpensOnceEver) {
  StartRun({"A", "B", "C", "D", "E", "F", "G", "H"});
  app->RatingMinLevel = 2;
  app->NextLevel();
  EXPECT_TRUE(views.empty());
  app->NextLevel();  // levelIndexPos 2 + 0 played reaches 2
  app->NextLevel();
  EXPECT_EQ(views, (Order{{"UI/Views/RateView", 2}}));
  EXPECT_TRUE(Lumetta::OfflineData::GetBool("hasShowRate", false));
  StartRun({"A", "B", "C", "D", "E", "F", "G", "H"});
  app->RatingMinLevel = 2;
  EXPECT_TRUE(app->hasShowRatingGame);
  app->NextLevel();
  EXPECT_EQ(views.size(), 1u);
}

// The flag is stored when the view really showed, not when it was asked for. A failed attempt is
// not repeated within the run, so views grows by one per run.
TEST_F(AppTest, RatingPromptThatNeverShowedIsAskedAgainNextRun) {
  showViews = false;
  StartRun({"A", "B", "C"});
  app->RatingMinLevel = 1;
  app->NextLevel();
  app->NextLevel();
  EXPECT_EQ(views.size(), 1u) << "asked once per run";
  EXPECT_FALSE(Lumetta::OfflineData::GetBool("hasShowRate", false));
  showViews = true;
  StartRun({"A", "B", "C"});
  app->RatingMinLevel = 1;
  EXPECT_FALSE(app->hasShowRatingGame);
  app->NextLevel();
  EXPECT_EQ(views.size(), 2u);
  EXPECT_TRUE(Lumetta::OfflineData::GetBool("hasShowRate", false));
}

// The milestone of 3 is passed on the third win, and the fourth must not register again. The guard
// lasts for one run, so the following run registers once more, on an advance and not at the start.
TEST_F(AppTest, PushRegistrationOncePerRunCountingPlayedLevels) {
  StartRun({"A", "B", "C", "D", "E", "F"});
  app->PushNotificationMinLevel = 3;
  app->NextLevel();
  app->NextLevel();
  EXPECT_EQ(pushRegistrations, 0);
  app->NextLevel();
  app->NextLevel();
  EXPECT_EQ(pushRegistrations, 1);
  // Next run: 4 played levels already meet the milestone on the first advance.
  pushRegistrations = 0;
  StartRun({"A", "B", "C", "D", "E", "F"});
  app->PushNotificationMinLevel = 3;
  EXPECT_EQ(pushRegistrations, 0);
  app->NextLevel();
  EXPECT_EQ(pushRegistrations, 1);
}

TEST_F(AppTest, BannerIsAskedForOnceWhenMediationIsReady) {
  int banners = 0;
  bool ready = false;
  app->links.showBanner = [&] { ++banners; };
  app->links.isAdMediationInitialized = [&] { return ready; };
  // A request made before mediation is ready must not use up the single banner: the next call
  // still asks for it, and the one after that does not.
  app->ShowBanner();
  ready = true;
  app->ShowBanner();
  app->ShowBanner();
  EXPECT_EQ(banners, 1);
  EXPECT_TRUE(app->isShowBanner);
}

TEST_F(AppTest, AndroidAnswersNoTrackingPrompt) {
  EXPECT_FALSE(app->NeedRequestAuthorizationTracking());
  EXPECT_FALSE(app->ShouldShowATT());
}

}  // namespace
