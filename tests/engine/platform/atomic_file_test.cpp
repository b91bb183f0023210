/*
 * Checks replacing a file in two steps: WriteTemporaryFile stores the bytes beside the current
 * content and returns a path, and CommitTemporaryFile puts that file in the target's place. An
 * empty path or a false result reports failure, with the reason in error. Each test works in its
 * own temporary folder.
 */
#include "engine/platform/atomic_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/appcore_support/temp_data_dir.h"

namespace {

std::string ReadAll(const std::filesystem::path& p) {
  // Binary mode keeps the bytes as stored; a file that cannot be opened reads as an empty string.
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t FilesIn(const std::filesystem::path& folder) {
  // The empty braces make a default iterator, which marks the end of the listing.
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(AtomicFile, TheOldContentStaysUntilTheCommitAndNoTemporaryFileIsLeft) {
  appcore_test::TempDataDir dir;
  const auto file = dir.path() / "x.bin";
  // The unnamed stream closes at the end of the statement, so "old" is on disk before the next
  // call.
  std::ofstream(file) << "old";
  std::string error;
  const std::vector<uint8_t> first{1, 2, 3}, second{9};
  const auto temp1 = engine::WriteTemporaryFile(file, first, error);
  const auto temp2 = engine::WriteTemporaryFile(file, second, error);
  ASSERT_FALSE(temp1.empty()) << error;
  ASSERT_FALSE(temp2.empty()) << error;
  EXPECT_NE(temp1, temp2) << "two pending writes of one file must not share a temporary file";
  EXPECT_EQ(ReadAll(file), "old");
  ASSERT_TRUE(engine::CommitTemporaryFile(temp1, file, error)) << error;
  ASSERT_TRUE(engine::CommitTemporaryFile(temp2, file, error)) << error;
  // The later commit wins.
  EXPECT_EQ(ReadAll(file), std::string("\x09"));
  EXPECT_EQ(FilesIn(dir.path()), 1u);
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::others_read,
            std::filesystem::perms::others_read);
}

TEST(AtomicFile, FailuresNameTheFileAndKeepTheOldOne) {
  appcore_test::TempDataDir dir;
  const auto unwritable = dir.path() / "missing-folder" / "x.bin";
  std::string error;
  EXPECT_TRUE(engine::WriteTemporaryFile(unwritable, std::vector<uint8_t>{1}, error).empty());
  EXPECT_NE(error.find(unwritable.string()), std::string::npos) << error;

  const auto file = dir.path() / "x.bin";
  std::ofstream(file) << "old";
  // Cleared so that the text checked next can only come from the commit.
  error.clear();
  EXPECT_FALSE(engine::CommitTemporaryFile(dir.path() / "gone.tmp", file, error));
  EXPECT_NE(error.find(file.string()), std::string::npos) << error;
  EXPECT_EQ(ReadAll(file), "old");
}

}  // namespace
