// Every shipped DrawEscape level is won by its bot, lost without input
// (the walkers fall into the pit), and a loss starts the same level again.
#include <gtest/gtest.h>

#include "tests/drawlines_support/KindLevels.h"
#include "tests/program_support/LevelAlone.h"

namespace {

TEST(DrawEscapeLevels, EachIsWonByItsBot) { ExpectEachWonByItsBot(LevelsOfKind("DrawEscape")); }

TEST(DrawEscapeLevels, EachIsLostWithoutInput) { ExpectEachLostWith(LevelsOfKind("DrawEscape"), "[]"); }

TEST(DrawEscapeLevels, ALossReloadsTheLevel) { drawlines_test::ExpectALossReloadsTheLevel("DrawEscape_1", 12, "[]"); }

}  // namespace
