// Every shipped DrawEscape level is won by its bot, lost without input
// (the walkers fall into the pit), and a loss starts the same level again.
#include <gtest/gtest.h>

#include "tests/drawlines_support/KindLevels.h"

namespace {

TEST(DrawEscapeLevels, EachIsWonByItsBot) { drawlines_test::ExpectEachLevelWonByItsBot("DrawEscape"); }

TEST(DrawEscapeLevels, EachIsLostWithoutInput) { drawlines_test::ExpectEachLevelLostWith("DrawEscape", "[]"); }

TEST(DrawEscapeLevels, ALossReloadsTheLevel) { drawlines_test::ExpectALossReloadsTheLevel("DrawEscape_1", 12, "[]"); }

}  // namespace
