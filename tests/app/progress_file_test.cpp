/*
 * Checks the progress file format and the level hash it stores. The helpers build files byte by
 * byte, independently of WriteProgress, so a file can declare more entries than it holds or end in
 * the middle of one. ReadProgress is given such files and must return the whole entries it found
 * together with an error text, while WriteProgress must give the exact bytes expected. The last
 * test joins both by writing back what was read from randomly damaged files.
 */
#include "app/ProgressFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using Lumetta::LevelHash;
using Lumetta::LevelHasher;

// Two 16-bit words, low byte first: version 1 with count 4 is 01 00 04 00. The count is taken as
// given and need not match the entries that follow.
std::vector<uint8_t> Header(uint16_t version, uint16_t count) {
  return {static_cast<uint8_t>(version), static_cast<uint8_t>(version >> 8), static_cast<uint8_t>(count),
          static_cast<uint8_t>(count >> 8)};
}

// An entry is 16 bytes: the low word, then the high word, each with its lowest byte first.
void AppendEntry(std::vector<uint8_t>& bytes, uint64_t low, uint64_t high) {
  for (uint64_t word : {low, high})
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
}

// Entry i is {100 + i, 200 + i}, which is ascending and lets a reader's result be checked by
// place.
std::vector<uint8_t> File(uint16_t version, uint16_t count, int present, size_t extraBytes = 0) {
  std::vector<uint8_t> bytes = Header(version, count);
  for (int i = 0; i < present; ++i) AppendEntry(bytes, 100 + i, 200 + i);
  bytes.insert(bytes.end(), extraBytes, 0xEE);
  return bytes;
}

TEST(LevelHash, IsTheMd5DigestAsTwoLittleEndianWords) {
  LevelHasher hasher;
  // MD5("abc") = 90 01 50 98 3c d2 4f b0 | d6 96 3f 7d 28 e1 7f 72
  EXPECT_EQ(hasher.Hash("abc"), (LevelHash{0xb04fd23c98500190ull, 0x727fe1287d3f96d6ull}));
  // MD5("") = d4 1d 8c d9 8f 00 b2 04 | e9 80 09 98 ec f8 42 7e
  EXPECT_EQ(hasher.Hash(""), (LevelHash{0x04b2008fd98c1dd4ull, 0x7e42f8ec980980e9ull}));
  // Letter case and a trailing blank change the hash, so a level renamed that way counts as a new
  // one.
  EXPECT_NE(hasher.Hash("Level_1"), hasher.Hash("level_1"));
  EXPECT_NE(hasher.Hash("Level_1"), hasher.Hash("Level_1 "));
}

// The high word decides first: {5, 1} comes before {0, 2} because 1 is below 2, whatever the low
// words are.
TEST(LevelHash, OrderedByHighThenLowAsUnsigned) {
  const struct {
    LevelHash a, b;
    int order;
  } cases[] = {
      {{5, 1}, {0, 2}, -1},
      {{0, 2}, {5, 1}, 1},
      {{1, 7}, {2, 7}, -1},
      {{3, 7}, {3, 7}, 0},
      {{0, 0x8000000000000000ull}, {0, 1}, 1},  // unsigned: the top bit is large, not negative
      {{0x8000000000000000ull, 1}, {1, 1}, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.a.CompareTo(c.b), c.order);
}

TEST(ProgressFile, ReadsEveryLayout) {
  const struct {
    std::string name;
    std::vector<uint8_t> bytes;
    size_t entries;
    bool error;
  } cases[] = {
      {"version 1", File(1, 2, 2), 2, false},
      {"version 2 read alike", File(2, 3, 3), 3, false},
      {"version 0 ignored", File(0, 2, 2), 0, false},
      {"count 0", File(1, 0, 0), 0, false},
      {"5 declared, 3 present", File(1, 5, 3), 3, true},
      {"5 declared, 3 and a half present", File(1, 5, 3, 8), 3, true},
      {"bytes after the entries ignored", File(1, 1, 1, 5), 1, false},
      {"empty file", {}, 0, true},
      {"half a version word", {1}, 0, true},
      {"no count", {1, 0, 1}, 0, true},
  };
  for (const auto& c : cases) {
    const Lumetta::ProgressReadResult r = Lumetta::ReadProgress(c.bytes);
    EXPECT_EQ(r.hashes.size(), c.entries) << c.name;
    EXPECT_EQ(!r.error.empty(), c.error) << c.name << ": " << r.error;
    // Entries read before an error must still be the file's first ones, in file order. Eight bytes
    // of a fourth entry are half of it and add nothing.
    for (size_t i = 0; i < r.hashes.size(); ++i) EXPECT_EQ(r.hashes[i], (LevelHash{100 + i, 200 + i})) << c.name;
  }
  EXPECT_EQ(Lumetta::ReadProgress(File(1, 5, 3)).error, "the file ends after 3 of 5 entries");
}

TEST(ProgressFile, WritesVersionCountAndAscendingEntries) {
  const std::set<LevelHash> hashes{{9, 2}, {1, 3}, {7, 2}, {0, 1}};
  // Sorted by high word, then low: (1, 0), (2, 7), (2, 9), (3, 1).
  std::vector<uint8_t> expected = Header(1, 4);
  AppendEntry(expected, 0, 1);
  AppendEntry(expected, 7, 2);
  AppendEntry(expected, 9, 2);
  AppendEntry(expected, 1, 3);
  EXPECT_EQ(Lumetta::WriteProgress(hashes, 1), expected);
  EXPECT_EQ(Lumetta::WriteProgress({}, 1), Header(1, 0));
}

// Any bytes: never more entries than declared or present, and a whole,
// ascending file reads back to exactly the bytes it came from.
TEST(ProgressFile, RandomMutationsNeverBreakTheReader) {
  // A fixed seed makes a failing round repeatable.
  std::mt19937 random(7);
  const std::vector<uint8_t> seed = Lumetta::WriteProgress({{1, 1}, {2, 1}, {0, 5}}, 1);
  for (int round = 0; round < 200000; ++round) {
    std::vector<uint8_t> bytes = seed;
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
      switch (random() % 3) {
        case 0:
          // An earlier edit may have cut the file to nothing, and a remainder by zero is
          // undefined.
          if (!bytes.empty()) bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
          break;
        case 1: bytes.resize(random() % (bytes.size() + 1)); break;
        // The + 1 allows inserting at the very end, and into an empty file.
        case 2: bytes.insert(bytes.begin() + random() % (bytes.size() + 1), static_cast<uint8_t>(random())); break;
      }
    }
    const Lumetta::ProgressReadResult r = Lumetta::ReadProgress(bytes);
    // Files under 4 bytes are handled apart because the unsigned subtraction would wrap to a huge
    // limit. The untouched seed has 52 bytes: (52 - 4) / 16 = 3 entries.
    ASSERT_LE(r.hashes.size(), bytes.size() < 4 ? 0 : (bytes.size() - 4) / 16);
    if (bytes.size() >= 4 && r.error.empty() && bytes[0] == 1 && bytes[1] == 0) {
      const std::set<LevelHash> set(r.hashes.begin(), r.hashes.end());
      // A set drops duplicates and sorts, so other files could not come back unchanged.
      if (set.size() == r.hashes.size() && std::is_sorted(r.hashes.begin(), r.hashes.end())) {
        const std::vector<uint8_t> again = Lumetta::WriteProgress(set, 1);
        // Compares over the rewritten length, since bytes after the last entry are ignored by the
        // reader.
        ASSERT_TRUE(std::equal(again.begin(), again.end(), bytes.begin()));
      }
    }
  }
}

}  // namespace
