// The start-up sequence's own rules: the conversion-value bin of an ad
// revenue, the reading of a stored install time and the names of the
// tracking-authorization statuses.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/boot/Boot.h"

namespace {

using Lumetta::Boot;

TEST(BootRules, AdRevenueFallsInTheFirstBinItDoesNotExceed) {
  const struct {
    double revenue;
    int bin;
  } cases[] = {
      // The bins are floats: a revenue equal to a bin's decimal value may
      // fall on either side of it, so the edges are probed just inside.
      {0.0, 0},    {0.0009, 0},  {0.0011, 1},  {0.0045, 4},  {0.0089, 8},  {0.0091, 9}, {0.0099, 9}, {0.0101, 10},
      {0.011, 10}, {0.0199, 10}, {0.0201, 11}, {0.5399, 62}, {0.5401, 63}, {0.56, 63},  {2.0, 63},
  };
  for (const auto& c : cases) EXPECT_EQ(Boot::ConversionBin(c.revenue), c.bin) << c.revenue;
}

TEST(BootRules, AStoredInstallTimeCountsOnlyWhenItIsANonZeroNumber) {
  const struct {
    const char* text;
    std::optional<int64_t> kept;
  } cases[] = {
      {"1798258315942", int64_t{1798258315942}},
      {"-5", int64_t{-5}},
      {"", std::nullopt},
      {"0", std::nullopt},
      {"garbage", std::nullopt},
      {"12x", std::nullopt},
      {" 12", std::nullopt},
      {"99999999999999999999", std::nullopt},  // beyond 64 bits
  };
  for (const auto& c : cases) EXPECT_EQ(Boot::ParseInstallTime(c.text), c.kept) << '"' << c.text << '"';
}

TEST(BootRules, AuthorizationStatusesHaveTheirEventNames) {
  const struct {
    int status;
    const char* name;
  } cases[] = {{0, "not_determined"}, {1, "restricted"},     {2, "denied"},
               {3, "authorized"},     {7, "not_determined"}, {-1, "not_determined"}};
  for (const auto& c : cases) EXPECT_EQ(Boot::AuthorizationStatusName(c.status), c.name) << c.status;
}

}  // namespace
