/*
 * Checks that records are saved, loaded and delivered from the package in the binary record
 * format. Saving queues the write on the shared disk writer: loading through the save functions
 * works at once, while direct access to the file has to wait until the writer is idle. Saving
 * reports a failure by its return value and a log line, loading throws to the caller, and packaged
 * records log the error and skip the callback.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/data_paths.h"
#include "engine/platform/disk_writer.h"
#include "services/util/PackagedData.h"
#include "services/util/SaveFiles.h"
#include "tests/appcore_support/temp_data_dir.h"

namespace {

using Lumetta::Utilities::LogChannel;
using Lumetta::Utilities::Logger;

struct QueueRecord {
  std::string name;
  int32_t count = 0;
  std::vector<std::string> events;
};

struct OtherRecord {
  int32_t value = 0;
};

}  // namespace

// The specialisation belongs to the engine's namespace, so the anonymous one is closed before it
// and reopened after. It has to stand ahead of the first use that would instantiate the schema for
// this record.
template <>
struct engine::nrbf::RecordSchema<QueueRecord> {
  static constexpr std::string_view className = "Lumetta.Test.QueueRecord";
  static constexpr std::string_view library = "Lumetta.Test, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr auto fields = std::tuple{Field{"name", &QueueRecord::name}, Field{"count", &QueueRecord::count},
                                            Field{"events", &QueueRecord::events}};
};

// Differs from the other schema in class name and fields, so a file of this type can serve as the
// wrong type when a QueueRecord is loaded.
template <>
struct engine::nrbf::RecordSchema<OtherRecord> {
  static constexpr std::string_view className = "Lumetta.Test.OtherRecord";
  static constexpr std::string_view library = "Lumetta.Test, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr auto fields = std::tuple{Field{"value", &OtherRecord::value}};
};

namespace {

// As the listener captures this, the destructor removes it before the error list is destroyed.
class SaveFilesTest : public ::testing::Test {
 protected:
  SaveFilesTest() {
    Logger::SetEchoToConsole(false);
    listener = Logger::LineWritten().Add([this](LogChannel c, const std::string& l, const engine::Object*) {
      if (c == LogChannel::Error) errors.push_back(l);
    });
  }
  ~SaveFilesTest() override {
    Logger::LineWritten().Remove(listener);
    Logger::SetEchoToConsole(true);
  }
  appcore_test::TempDataDir dir;
  std::vector<std::string> errors;
  uint64_t listener;
};

TEST_F(SaveFilesTest, RecordRoundTripsThroughTheDataFolder) {
  const QueueRecord record{"queue", 2, {"level_attempts_1", "completed_level_1"}};
  // An empty folder and one of blanks both stand for the data folder: LoadFile, called without a
  // folder, must find the record.
  for (const std::string folder : {"", "   "}) {
    ASSERT_TRUE(Lumetta::Utils::SaveFile(record, "tracking.bin", folder));
    const QueueRecord back = Lumetta::Utils::LoadFile<QueueRecord>("tracking.bin");
    EXPECT_EQ(back.name, "queue");
    EXPECT_EQ(back.count, 2);
    EXPECT_EQ(back.events, record.events);
  }
  // A shorter record replaces the file whole.
  ASSERT_TRUE(Lumetta::Utils::SaveFile(QueueRecord{"q", 0, {}}, "tracking.bin"));
  // Compares the raw bytes, since a tail left from the longer record might go unnoticed when the
  // file is decoded.
  EXPECT_EQ(Lumetta::Utils::ReadSaveBytes("tracking.bin"), engine::nrbf::Serialize(QueueRecord{"q", 0, {}}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveFilesTest, ExplicitFolderAndUnwritableFolder) {
  std::filesystem::create_directories(dir.path() / "promo");
  EXPECT_TRUE(Lumetta::Utils::SaveFile(OtherRecord{5}, "cp.bin", (dir.path() / "promo").string()));
  engine::DiskWriter::Shared().WaitUntilIdle();  // the replacement is queued
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "promo" / "cp.bin"));
  // Saving does not create a missing folder; it returns false and logs one error.
  EXPECT_FALSE(Lumetta::Utils::SaveFile(OtherRecord{5}, "cp.bin", (dir.path() / "missing").string()));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind("[Exception Catched]", 0), 0u);
}

TEST_F(SaveFilesTest, LoadingLeavesErrorsToTheCaller) {
  // An absent file, a damaged one and a valid file of another record type all throw. Nothing is
  // logged, so the caller decides how serious the failure is.
  EXPECT_THROW(Lumetta::Utils::LoadFile<QueueRecord>("absent.bin"), std::runtime_error);
  std::ofstream(dir.path() / "damaged.bin") << "not a stream";
  EXPECT_THROW(Lumetta::Utils::LoadFile<QueueRecord>("damaged.bin"), engine::nrbf::Error);
  // No wait is needed before loading, unlike with direct file access.
  Lumetta::Utils::SaveFile(OtherRecord{1}, "other.bin");
  EXPECT_THROW(Lumetta::Utils::LoadFile<QueueRecord>("other.bin"), engine::nrbf::Error);
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveFilesTest, PackagedRecordIsDeliveredOrLogged) {
  const std::filesystem::path previous = engine::PackageDataPath();
  // The data folder doubles as the package folder, so SaveFile can produce the packaged record.
  engine::SetPackageDataPath(dir.path());
  Lumetta::Utils::SaveFile(QueueRecord{"shipped", 1, {}}, "cp_def.bin");
  engine::DiskWriter::Shared().WaitUntilIdle();  // the package is read directly, not through the writer
  std::ofstream(dir.path() / "bad.bin") << "garbage";
  engine::Engine engine;
  auto* runner = engine::GameObject::Create("Runner")->AddComponent<engine::Component>();
  std::vector<std::string> names;
  auto collect = [&](const QueueRecord& r) { names.push_back(r.name); };
  runner->StartTask(Lumetta::Utils::GetPackagedData<QueueRecord>("cp_def.bin", collect));
  runner->StartTask(Lumetta::Utils::GetPackagedData<QueueRecord>("bad.bin", collect));
  engine.Frame();
  // Put back before the checks, because a failed ASSERT leaves the test at once and would skip the
  // restore.
  engine::SetPackageDataPath(previous);
  // The unreadable file never reaches the callback, so the one name comes from the good record.
  EXPECT_EQ(names, std::vector<std::string>{"shipped"});
  ASSERT_EQ(errors.size(), 1u);
  // The line starts with the file name; the reason that follows is left open.
  EXPECT_EQ(errors[0].rfind("[Lumetta]bad.bin: ", 0), 0u) << errors[0];
}

}  // namespace
