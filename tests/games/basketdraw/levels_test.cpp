// Every shipped BasketDraw level is won by its bot (a tap, then a line),
// lost with nothing but the tap (the ball drops into the dead zone), and
// a loss starts the same level again.
#include <gtest/gtest.h>

#include "tests/drawlines_support/KindLevels.h"
#include "tests/program_support/LevelAlone.h"

namespace {

TEST(BasketDrawLevels, EachIsWonByItsBot) { ExpectEachWonByItsBot(LevelsOfKind("BasketDraw")); }

// Without a tap the ball is never thrown: unwon until the bot gives up.
TEST(BasketDrawLevels, EachIsLostWithoutInput) { ExpectEachLostWith(LevelsOfKind("BasketDraw"), "[]"); }

// The tap alone throws the ball into the dead zone.
TEST(BasketDrawLevels, EachIsLostWithOnlyTheTap) {
  ExpectEachLostWith(LevelsOfKind("BasketDraw"), R"([{"t": 0.5, "tap": [360, 120]}])");
}

// The tap comes once the level shows (the start-up takes about 4 s).
TEST(BasketDrawLevels, ALossReloadsTheLevel) {
  drawlines_test::ExpectALossReloadsTheLevel("BasketDraw_2", 14, R"([{"t": 5.5, "tap": [360, 120]}])");
}

}  // namespace
