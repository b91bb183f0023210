// The quiz's rules on shipped levels: picking a slot by its digit, the
// zoom and the win, the loss, ignored strokes, and reading digits.
#include <gtest/gtest.h>

#include "ShapePoints.h"
#include "TemplateSets.h"
#include "engine/scene/scene_manager.h"
#include "games/mcgesture/Game.h"
#include "games/mcgesture/RegisterMCGestureTypes.h"
#include "localisation/RegisterLocalisationTypes.h"
#include "recognition/gesture/GestureReading.h"
#include "tests/level_support/shipped_level.h"

namespace {

using MCGestureGame::GESTURES;
using State = MCGestureGame::Game::STATE;

// Owns the engine through level_, while game_ merely points into the scene that level_ loaded, so
// no reference taken from game() may be used after its Quiz is gone.
class Quiz {
 public:
  // No frame runs after BeginGame here, so a test that needs one to have passed calls
  // level().Frame() itself.
  explicit Quiz(const std::string& scene)
      : level_(60, [] {
          RegisterLocalisationTypes();
          RegisterMCGestureTypes();
        }) {
    game_ = &level_.LoadGame<MCGestureGame::Game>(scene);
    game_->BeginGame(false);
  }
  MCGestureGame::Game& game() { return *game_; }
  level_test::ShippedLevel& level() { return level_; }
  // Returns false if the templates are still not loaded after 5 seconds of level time. Tests
  // assert on the result, because a stroke drawn too early comes out unread and would fail for the
  // wrong reason.
  bool WaitForTemplates() {
    return level_.RunUntil([this] { return game_->stroke.capture.isGestureDataLoaded; }, 5);
  }
  // The vector holds the texture's scale in x and y and its offset in z and w, so the whole
  // picture is (1, 1, 0, 0).
  engine::Vec4 PictureST() { return game_->resultItem->material->GetVector("_MainTex_ST"); }
  // A stroke of `points` (world units) straight into the game's handlers.
  void Draw(const std::vector<glm::vec2>& points) {
    // The press takes point 0, the drags take the rest and the release repeats the last one: 30
    // points make one press, 29 drags and one release. No frame runs in between, so the stroke
    // takes no level time. The list must not be empty, since front() and back() are read without a
    // check.
    engine::PointerEventData down = level_test::PointerAt(points.front());
    game_->OnPointerDown(&down);
    for (size_t i = 1; i < points.size(); ++i) {
      engine::PointerEventData drag = level_test::PointerAt(points[i]);
      game_->OnDrag(&drag);
    }
    engine::PointerEventData up = level_test::PointerAt(points.back());
    game_->OnPointerUp(&up);
  }

 private:
  level_test::ShippedLevel level_;
  MCGestureGame::Game* game_ = nullptr;
};

// The ideal digit as 30 points, 3 world units tall.
std::vector<glm::vec2> DigitStroke(int digit) {
  // The shapes are built on the first call and reused. Scaling below changes only the new list of
  // points, so later calls still start from the unscaled shape.
  static const std::vector<gesturegen::Shape> shapes = gesturegen::DigitShapes();
  std::vector<glm::vec2> points =
      gesturegen::EvenlySpaced(gesturegen::FirstVariant(shapes, std::to_string(digit)).path, 30);
  for (glm::vec2& p : points) p *= 3.0f;
  return points;
}

// MCGesture_1 asks which animal flies; its right answer, B, sits in slot 1.
TEST(MCGestureAnswer, TheDigitPicksItsSlotAndOnlyTheRightSlotWins) {
  // What one ProcessGesture call leaves behind on a new level. The right digit moves to RESULT,
  // another slot's digit loses while the state stays CHECKING, and a name that is no slot's digit
  // selects nothing and keeps the quiz undecided.
  struct Case {
    const char* name;
    bool lost;
    State state;
    int selected;  // -1: none
    bool unread;   // the "not read" mark shows
  };
  // "1x" shows that a leading slot digit is not enough, and "-1" that a negative number picks no
  // slot.
  const Case cases[] = {
      {"1", false, State::RESULT, 1, false},    {"0", true, State::CHECKING, 0, false},
      {"2", true, State::CHECKING, 2, false},   {"3", false, State::CHECKING, -1, true},
      {"-1", false, State::CHECKING, -1, true}, {"LIGHTNING", false, State::CHECKING, -1, true},
      {"", false, State::CHECKING, -1, true},   {"1x", false, State::CHECKING, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("gesture \"") + c.name + "\"");
    // A new quiz for each case, because a pick decides the level and would spoil the next case.
    Quiz quiz("MCGesture_1");
    MCGestureGame::Game& game = quiz.game();
    quiz.level().Frame();
    game.ProcessGesture(c.name);
    EXPECT_EQ(game.HasLost(), c.lost);
    // False even for the right digit: the win comes only after the picture has zoomed out.
    EXPECT_FALSE(game.HasWon());
    EXPECT_EQ(game.state, c.state);
    // With selected at -1 the right side is false for all three slots, so the loop then demands
    // that none is selected.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(game.items[slot]->IsSelected(), slot == c.selected) << slot;
    EXPECT_EQ(game.unreadMark->activeSelf(), c.unread);
  }
}

TEST(MCGestureAnswer, TheUnreadMarkHidesAgainAfterASecond) {
  Quiz quiz("MCGesture_1");
  quiz.level().Frame();
  quiz.game().ProcessGesture("7");
  // The two checks fall at 0.9 and 1.1 seconds, on either side of the one-second limit, which
  // leaves room for frame rounding.
  quiz.level().Run(0.9);
  EXPECT_TRUE(quiz.game().unreadMark->activeSelf());
  quiz.level().Run(0.2);
  EXPECT_FALSE(quiz.game().unreadMark->activeSelf());
  EXPECT_TRUE(quiz.game().IsRunning()) << "the player may draw again";
}

TEST(MCGestureResult, TheRightPickZoomsThePictureOutInOneSecondThenWins) {
  Quiz quiz("MCGesture_1");
  MCGestureGame::Game& game = quiz.game();
  const engine::Vec2 offset = game.resultItem->startOffset, scale = game.resultItem->startScale;
  // Without a close-up the scale could not be seen growing towards 1 in the checks below.
  ASSERT_NE(scale, engine::Vec2(1, 1)) << "the level starts from a close-up";
  quiz.level().Frame();
  EXPECT_EQ(quiz.PictureST(), engine::Vec4(scale, offset)) << "the close-up until the answer";
  game.ProcessGesture("1");
  ASSERT_EQ(game.state, State::RESULT);
  quiz.level().Run(0.5);
  const engine::Vec4 half = quiz.PictureST();
  EXPECT_GT(half.x, scale.x);
  EXPECT_LT(half.x, 1.0f);
  EXPECT_FALSE(game.HasEnd());
  // This brings the time since the answer to 0.95 seconds. The wait below adds at most 0.1, so the
  // end must fall between about 0.95 and 1.05 seconds.
  quiz.level().Run(0.45);
  EXPECT_FALSE(game.HasEnd()) << "not before a full second";
  ASSERT_TRUE(quiz.level().RunUntil([&] { return game.HasEnd(); }, 0.1));
  EXPECT_TRUE(game.HasWon());
  // Compared exactly: the last step has to land on the full picture, not just near it.
  EXPECT_EQ(quiz.PictureST(), engine::Vec4(1, 1, 0, 0));
}

TEST(MCGestureResult, TheHalfwayZoomFollowsTheEaseInOutCurve) {
  Quiz quiz("MCGesture_1");
  MCGestureGame::ResultItem& picture = *quiz.game().resultItem;
  // The ticker is set and UpdateGame called by hand, with no frames run, so the times on the curve
  // are exact.
  picture.ticker = 0;
  picture.UpdateGame(0.25f);  // t' = 0.5: a quarter of the way, (t'^2) / 2
  const engine::Vec2 start = picture.startScale;
  // 0.125 is 0.5 * 0.5 / 2: after a quarter of the time the scale has covered an eighth of the way
  // from start.x to 1.
  EXPECT_NEAR(quiz.PictureST().x, start.x + (1 - start.x) * 0.125f, 1e-5);
  // The step adds to the 0.25 already on the ticker. The curve is symmetric, so at 0.75 the part
  // still to go is the 0.125 that was covered at 0.25.
  picture.UpdateGame(0.5f);  // t = 0.75, t' = 1.5: 1 - (0.5 * 0.5) / 2 of the way
  EXPECT_NEAR(quiz.PictureST().x, start.x + (1 - start.x) * 0.875f, 1e-5);
}

TEST(MCGestureSlots, ALevelStoredAsThreeShowsItsDAnswerThirdAndTakesTwo) {
  Quiz quiz("MCGesture_5");
  MCGestureGame::Game& game = quiz.game();
  // The slots are numbered 0 to 2, so a stored answer of three becomes TWO and the player draws a
  // 2 for the D answer.
  EXPECT_EQ(game.correctGesture, GESTURES::TWO);
  // No language is loaded in this fixture: a label shows its text id.
  EXPECT_EQ(game.items[0]->optionName->text, "MCGESTURE_5_A");
  EXPECT_EQ(game.items[2]->optionName->text, "MCGESTURE_5_D");
  EXPECT_EQ(game.items[2]->GestureIcon->sprite, game.gestureIcons[2]) << "each slot shows its digit";
  quiz.level().Frame();
  game.ProcessGesture("2");
  EXPECT_EQ(game.state, State::RESULT);
}

TEST(MCGestureStrokes, StrokesReadOnlyOnceTheTemplatesAreLoaded) {
  Quiz quiz("MCGesture_1");
  MCGestureGame::Game& game = quiz.game();
  quiz.Draw(DigitStroke(0));  // the task has not run yet: no templates
  EXPECT_TRUE(game.IsRunning());
  EXPECT_TRUE(game.unreadMark->activeSelf()) << "an unread stroke is shown as such";
  ASSERT_TRUE(quiz.WaitForTemplates());
  // The unread stroke did not end the quiz, so the same level can still take this one.
  quiz.Draw(DigitStroke(1));
  EXPECT_EQ(game.state, State::RESULT);
  EXPECT_TRUE(game.items[1]->IsSelected());
}

TEST(MCGestureStrokes, TenPointsOrFewerAreNotRead) {
  Quiz quiz("MCGesture_1");
  // Waiting first makes the short length, not missing templates, the reason that the stroke is not
  // read.
  ASSERT_TRUE(quiz.WaitForTemplates());
  std::vector<glm::vec2> shortStroke = DigitStroke(1);
  // Keeps the first 10 of the 30 points. Had they been read as a 1, the right answer here, the
  // state would be RESULT.
  shortStroke.resize(10);
  quiz.Draw(shortStroke);
  EXPECT_EQ(quiz.game().state, State::CHECKING);
  EXPECT_FALSE(quiz.game().items[1]->IsSelected());
}

// The game's own recognizer, filled from the packaged "numbers.dat", names
// hand-drawn digits (the generator's held-out strokes) right.
TEST(MCGestureStrokes, TheTenDigitsAreReadFromGeneratedStrokes) {
  Quiz quiz("MCGesture_1");
  ASSERT_TRUE(quiz.WaitForTemplates());
  for (const gesturegen::TemplateSet& set : gesturegen::ShippedSets()) {
    if (set.fileName != MCGestureGame::Game::FILE_NAME) continue;
    std::map<std::string, std::pair<int, int>> score;  // digit -> (right, total)
    for (const gesturegen::NamedStroke& stroke : gesturegen::MakeTestStrokes(set, 30)) {
      const std::optional<std::string> name = Lumetta::BestMatchName(quiz.game().Recognizer, stroke.points);
      // Adds 1 for a right reading and 0 otherwise, and a stroke without any match counts as
      // wrong. Both names are turned into numbers first, so their text need not be equal.
      score[stroke.name].first += name && Lumetta::ReadGestureNumber(*name) == std::stoi(stroke.name);
      ++score[stroke.name].second;
    }
    ASSERT_EQ(score.size(), 10u);
    // Each digit must reach 95 percent by itself, so a weak one cannot hide behind the average.
    // Whole numbers avoid rounding: 19 right of 20 pass (1900 against 1900), 18 do not (1800).
    for (const auto& [digit, counts] : score)
      EXPECT_GE(counts.first * 100, counts.second * 95) << digit << ": " << counts.first << " of " << counts.second;
  }
}

}  // namespace
