// The descent: while a finger is held a monkey leaves every 0.25 s and all
// ride at their speed; without a finger nothing moves; saws knock riders
// off; the level ends when every monkey has arrived or fallen, or as soon
// as too few are left.
#include "tests/games/ropeslide/rope_level_fixture.h"

namespace {

using engine::Vec3;
using RunState = BaseGame::BaseGame::RunState;

class MonkeyRide : public rope_test::RopeLevel {
 protected:
  // A straight finished rope from (0, 0) to (length, 0).
  RopeSlide::Game& Descent(int monkeys, int target, float length = 20) {
    RopeSlide::Game& game = Build({0, 0}, {length, 0}, {}, monkeys, target);
    game.PressAt({0, 0, 0});
    game.DragTo({length - 0.1f, 0, 0});
    game.Release();
    EXPECT_EQ(game.state, RopeSlide::Game::STATE::GOING_DOWN);
    return game;
  }
};

TEST_F(MonkeyRide, RidersLeaveAQuarterSecondApartAndRideAtTheirSpeed) {
  Descent(4, 4);
  FingerDown();
  engine_.RunSeconds(2.0);
  // The first leaves on the first held frame; at 4 units per second the
  // riders are 4 × 0.25 = 1 unit apart. Departures fall on frames, so each
  // may be a frame's ride (4 / 60) off.
  const float frameRide = 4.0f / 60 + 1e-4f;
  EXPECT_NEAR(monkeys_[0]->transform().position().x, 4 * 2.0f, frameRide);
  for (int i = 1; i < 4; ++i)
    EXPECT_NEAR(monkeys_[i - 1]->transform().position().x - monkeys_[i]->transform().position().x, 1.0f, frameRide)
        << "between riders " << i - 1 << " and " << i;
  for (RopeSlide::Monkey* m : monkeys_) EXPECT_FLOAT_EQ(m->transform().position().y, 0) << "on the rope";
}

TEST_F(MonkeyRide, LiftingTheFingerFreezesEveryRiderAndTheDepartures) {
  RopeSlide::Game& game = Descent(4, 4);
  FingerDown();
  engine_.RunSeconds(0.6);
  FingerUp();
  engine_.Frame();
  const int sent = game.currentMonkey;
  std::vector<Vec3> before;
  for (RopeSlide::Monkey* m : monkeys_) before.push_back(m->transform().position());
  engine_.RunSeconds(1.0);
  EXPECT_EQ(game.currentMonkey, sent);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(monkeys_[i]->transform().position(), before[i]) << "rider " << i;
  FingerDown();
  engine_.RunSeconds(0.5);
  EXPECT_GT(monkeys_[0]->transform().position().x, before[0].x) << "the next touch moves them on";
}

TEST_F(MonkeyRide, ALegEndsOnItsCornerAndTheNextStartsThere) {
  RopeSlide::Game& game = Build({0, 0}, {10, 0}, {}, 1, 1);
  game.positions = {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}};
  game.state = RopeSlide::Game::STATE::GOING_DOWN;
  RopeSlide::Monkey& m = *monkeys_[0];
  m.StartMovingTo(game.positions);
  m.UpdatePosition(0.3f);  // 1.2 along a leg of 1: the excess is dropped
  EXPECT_EQ(m.transform().position(), Vec3(1, 0, 0));
  EXPECT_EQ(m.nextPosIndex, 2);
  m.UpdatePosition(0.25f);
  EXPECT_NEAR(m.transform().position().y, 1.0f, 1e-5);
}

TEST_F(MonkeyRide, EveryArrivalWinsWhenTheLastOneArrives) {
  RopeSlide::Game& game = Descent(3, 3, 6);
  FingerDown();
  int arrivedBeforeEnd = 0;
  for (int frame = 0; frame < 600 && !game.HasEnd(); ++frame) {
    engine_.Frame();
    if (!game.HasEnd()) arrivedBeforeEnd = game.targetCount;
  }
  EXPECT_TRUE(game.HasWon());
  EXPECT_EQ(arrivedBeforeEnd, 2) << "not decided before the last arrival";
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(monkeys_[i]->transform().position(), platform_->transform().position() + Vec3(0.5f * (i + 1), 0, 0))
        << "arrived riders line up on the platform";
}

struct OutcomeCase {
  const char* name;
  int monkeys, target;
  std::vector<char> events;  // 'a' an arrival, 'h' a fall, in order
  RunState expected;
  int decidedAfter;  // events played when the outcome is set
};

TEST_F(MonkeyRide, OutcomeCounting) {
  const OutcomeCase cases[] = {
      {"SecondFallOfSixWithTargetFiveLosesAtOnce", 6, 5, {'h', 'a', 'h', 'a', 'a'}, RunState::LOSE, 3},
      {"OneFallOfSixWithTargetFiveStillWins", 6, 5, {'a', 'h', 'a', 'a', 'a', 'a'}, RunState::WIN, 6},
      {"AllArrivedButBelowTarget", 3, 2, {'a', 'h', 'a'}, RunState::WIN, 3},
      {"TooFewLeftAfterTheFirstFall", 3, 3, {'a', 'h'}, RunState::LOSE, 2},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.name);
    RopeSlide::Game& game = Build({0, 0}, {4, 0}, {}, c.monkeys, c.target);
    int decided = -1;
    for (size_t i = 0; i < c.events.size(); ++i) {
      RopeSlide::Monkey& m = *monkeys_[i];
      if (c.events[i] == 'a') game.OnMonkeyReachEndPlatform(m);
      else game.OnMonkeyHitObstacle(m);
      if (decided < 0 && game.HasEnd()) decided = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(game.runState, c.expected);
    EXPECT_EQ(decided, c.decidedAfter);
    engine::GameObject::Destroy(&game.gameObject());
    monkeys_.clear();
    engine_.Frame();
  }
}

// A saw on the rope in the real 2D world: every rider that reaches it falls
// off (its body turns dynamic and drops), and too few arrive.
TEST_F(MonkeyRide, ASawOnTheRopeKnocksRidersOff) {
  RopeSlide::Game& game = Descent(3, 1, 8);
  engine::GameObject* saw = engine::GameObject::Create("Saw");
  saw->layer = engine::LayerMask::NameToLayer("Collider");
  saw->transform().SetPosition({4, 0, 0});
  saw->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
  saw->AddComponent<engine::CircleCollider2D>()->radius = 0.4f;
  FingerDown();
  for (int frame = 0; frame < 600 && !game.HasEnd(); ++frame) engine_.Frame();
  EXPECT_TRUE(game.HasLost());
  EXPECT_EQ(game.monkeysGetHit, 3);
  for (RopeSlide::Monkey* m : monkeys_) {
    EXPECT_FALSE(m->isActive);
    EXPECT_EQ(m->rig2D->bodyType, engine::RigidbodyType2D::Dynamic);
    EXPECT_LT(m->transform().position().x, 5.0f) << "no rider passed the saw";
  }
}

}  // namespace
