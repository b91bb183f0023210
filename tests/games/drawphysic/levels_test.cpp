// Every shipped DrawPhysic and DrawBounce level is won by its bot; without
// input the ball never leaves (unwon until the bot gives up); a useless
// stroke far off the ball's way lets it go into the pit (lost); and a loss
// starts the same level again.
#include <gtest/gtest.h>

#include <string>

#include "tests/drawlines_support/KindLevels.h"
#include "tests/program_support/LevelAlone.h"

namespace {

// A short stroke in the top right corner, at world (3.0 … 3.8, 3.6).
const std::string kUselessStroke =
    R"([{"t": 0.5, "stroke": [[600, 928], [640, 928], [664, 928], [664, 928]], "duration": 0.1}])";
// The same in program time, once the level shows (the start-up takes about 4 s).
const std::string kUselessStrokeScript =
    R"([{"t": 5.0, "stroke": [[600, 928], [640, 928], [664, 928], [664, 928]], "duration": 0.1}])";

class Kind : public ::testing::TestWithParam<const char*> {};

TEST_P(Kind, EachLevelIsWonByItsBot) { ExpectEachWonByItsBot(LevelsOfKind(GetParam())); }

TEST_P(Kind, EachLevelIsLostWithoutInput) { ExpectEachLostWith(LevelsOfKind(GetParam()), "[]"); }

TEST_P(Kind, EachLevelIsLostWithAUselessStroke) { ExpectEachLostWith(LevelsOfKind(GetParam()), kUselessStroke); }

TEST_P(Kind, ALossReloadsTheLevel) {
  drawlines_test::ExpectALossReloadsTheLevel(std::string(GetParam()) + "_1", 12, kUselessStrokeScript);
}

INSTANTIATE_TEST_SUITE_P(SceneBuiltKinds, Kind, ::testing::Values("DrawPhysic", "DrawBounce"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
