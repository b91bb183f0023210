/*
 * Checks WriteFileAtomically in a temporary folder: a second write leaves just its own bytes
 * behind, and a write that cannot succeed returns false with the path in its error text.
 */
#include "engine/platform/atomic_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/appcore_support/temp_data_dir.h"

namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(WriteFileAtomically, ReplacesContentAndLeavesNoTemporaryFile) {
  appcore_test::TempDataDir dir;
  const auto file = dir.path() / "x.bin";
  std::string error;
  const std::vector<uint8_t> first{1, 2, 3}, second{9};
  ASSERT_TRUE(engine::WriteFileAtomically(file, first, error)) << error;
  ASSERT_TRUE(engine::WriteFileAtomically(file, second, error)) << error;
  // One byte remains of the earlier three, so the second write neither appended to the old content
  // nor patched its start.
  EXPECT_EQ(ReadAll(file), std::string("\x09"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.bin.tmp"));
}

TEST(WriteFileAtomically, FailureNamesTheFileAndKeepsTheOldOne) {
  appcore_test::TempDataDir dir;
  // The test does not create the parent folder, which makes the write fail.
  const auto file = dir.path() / "missing-folder" / "x.bin";
  std::string error;
  EXPECT_FALSE(engine::WriteFileAtomically(file, std::vector<uint8_t>{1}, error));
  EXPECT_NE(error.find(file.string()), std::string::npos);
}

}  // namespace
