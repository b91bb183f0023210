/*
 * Checks the text conversions and the clock helper: records to and from JSON, bare JSON arrays,
 * Base64 in both directions and the millisecond time stamp. The tests are independent, need no
 * engine or fixture, and cover the rejected inputs beside the accepted ones.
 */
#include <gtest/gtest.h>

#include "services/util/Base64.h"
#include "services/util/JsonHelper.h"
#include "services/util/TimeStamp.h"

namespace {

// The defaults -1 and 1.5 differ from zero, so a member that was left alone can be told from one
// that was cleared.
struct Campaign {
  std::string zName;
  int id = -1;
  std::vector<std::string> links;
  float weight = 1.5f;
};
LUMETTA_JSON_RECORD(Campaign, zName, id, links, weight)

TEST(Json, MembersInDeclarationOrderAndDefaultsWhenMissing) {
  EXPECT_EQ(Lumetta::Utils::ToJson(Campaign{"b", 3, {"x"}, 0.5f}),
            R"({"zName":"b","id":3,"links":["x"],"weight":0.5})");
  // The unknown member is ignored, and members absent from the text keep their initial values.
  const Campaign read = Lumetta::Utils::FromJson<Campaign>(R"({"id":9,"unknown":true})");
  EXPECT_EQ(read.id, 9);
  EXPECT_EQ(read.zName, "");
  EXPECT_EQ(read.weight, 1.5f);
  // A member of the wrong type is an error and does not fall back to its default.
  EXPECT_THROW(Lumetta::Utils::FromJson<Campaign>(R"({"id":"nine"})"), nlohmann::json::exception);
}

TEST(Json, GetJsonArrayReadsBareArrays) {
  using Lumetta::Utilities::JsonHelper;
  EXPECT_TRUE(JsonHelper::getJsonArray<Campaign>("[]").empty());
  EXPECT_TRUE(JsonHelper::getJsonArray<Campaign>("null").empty());
  const auto two = JsonHelper::getJsonArray<Campaign>(R"([{"id":1},{"id":2,"zName":"n"}])");
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1].id, 2);
  EXPECT_EQ(two[1].zName, "n");
  EXPECT_THROW(JsonHelper::getJsonArray<Campaign>("[{"), engine::JsonInputError);
}

TEST(Base64, RoundTripsAndKnownValues) {
  // One leftover byte gives two characters and "==", two give three and "=". The last case needs
  // its explicit length because of the leading zero byte, and its "/" shows the standard alphabet
  // rather than the URL one.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"https://api.lumetta.example/", "aHR0cHM6Ly9hcGkubHVtZXR0YS5leGFtcGxlLw=="},
      {std::string("\0\xff\xc3\xa9", 4), "AP/DqQ=="},
  };
  for (const auto& [text, encoded] : cases) {
    EXPECT_EQ(Lumetta::Utils::EncodeBase64(text), encoded);
    EXPECT_EQ(Lumetta::Utils::DecodeBase64(encoded), text);
  }
  // Whitespace is skipped inside the text as well as around it.
  EXPECT_EQ(Lumetta::Utils::DecodeBase64(" Zm9v\nYg==\r\n"), "foob");
  // In turn: a length that is not a multiple of four, a character outside the alphabet, and
  // padding without data.
  for (const char* bad : {"Zm9", "Zm9v!A==", "===="})
    EXPECT_THROW(Lumetta::Utils::DecodeBase64(bad), std::invalid_argument) << bad;
}

TEST(TimeStamp, IsUnixMillisecondsNow) {
  const int64_t before =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  const int64_t stamp = Lumetta::Utils::GetTimeStamp();
  EXPECT_GE(stamp, before);
  EXPECT_LT(stamp - before, 1000);
  EXPECT_GT(stamp, 1'600'000'000'000);  // after September 2020: milliseconds, not seconds
}

}  // namespace
