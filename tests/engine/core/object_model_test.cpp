/*
 * Drives game objects, components and transforms through an engine and checks which hooks run, in
 * which frame, and what lookups find. Recorder components write their hooks to the fixture's log
 * through a static pointer, and Take empties that log, so an expectation sees just the hooks since
 * the last one. Destroy marks its target and the next Frame carries it out, so the destruction
 * tests look at the state on both sides of a frame. The event and system tests at the end do
 * without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "hooks_recorder.h"

using namespace engine;

// A new fixture, and so a new engine and log, is made for each test. The log is declared after the
// engine and therefore dies before it.
class ObjectModel : public ::testing::Test {
 protected:
  void SetUp() override { Recorder::log = &log; }
  // Clears the pointer while the log still exists; a hook that runs during the engine's own
  // teardown then finds null and writes nothing.
  void TearDown() override { Recorder::log = nullptr; }
  Engine engine;
  HookLog log;
};

using Lines = std::vector<std::string>;

TEST_F(ObjectModel, HooksRunInOrderAndStopAfterDestroy) {
  GameObject* go = GameObject::Create("a");
  Recorder* r = go->AddComponent<Recorder>();
  // Awake and OnEnable run inside AddComponent when the object is active. Start waits for the
  // first frame and comes before that frame's Update, which is why one frame gives both a Start
  // line and one update.
  EXPECT_EQ(log.Take(), (Lines{"a.Awake", "a.OnEnable"}));
  engine.Frame();
  EXPECT_EQ(log.Take(), (Lines{"a.Start"}));
  EXPECT_EQ(r->updates, 1);

  // The Refs are taken before the destruction because r and go dangle after the next frame, while
  // a Ref can still be asked and turns false.
  Ref<Recorder> ref(r);
  Ref<GameObject> goRef(go);
  GameObject::Destroy(go);
  EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
  engine.Frame();
  EXPECT_EQ(log.Take(), (Lines{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(goRef);
  EXPECT_EQ(ref.Get(), nullptr);
  engine.Frame();
  EXPECT_TRUE(log.Take().empty());
}

TEST_F(ObjectModel, InactiveParentHidesChildrenAndFiresEnableHooks) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c");
  child->transform().SetParent(&parent->transform());
  // The parent goes inactive before the component is added, so Awake is held back until the
  // hierarchy becomes active.
  parent->SetActive(false);
  child->AddComponent<Recorder>();
  EXPECT_TRUE(log.Take().empty()) << "no Awake while the parent is inactive";
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());

  parent->SetActive(true);
  EXPECT_EQ(log.Take(), (Lines{"c.Awake", "c.OnEnable"}));
  // The child is switched off before its parent, so the parent's change finds it already inactive
  // and adds no second OnDisable. When the child comes back it gets OnEnable alone, since Awake
  // has already run.
  child->SetActive(false);
  parent->SetActive(false);
  EXPECT_EQ(log.Take(), (Lines{"c.OnDisable"})) << "disable fires once, on the change";
  parent->SetActive(true);
  EXPECT_TRUE(log.Take().empty()) << "the child is still inactive itself";
  child->SetActive(true);
  EXPECT_EQ(log.Take(), (Lines{"c.OnEnable"}));
}

TEST_F(ObjectModel, DisabledComponentGetsNoUpdate) {
  GameObject* go = GameObject::Create("a");
  Recorder* r = go->AddComponent<Recorder>();
  engine.Frame();
  r->SetEnabled(false);
  engine.RunFrames(3);
  // One update from the frame before the disabling and none from the three after it; the two
  // frames after enabling bring the count to 3.
  EXPECT_EQ(r->updates, 1);
  r->SetEnabled(true);
  engine.RunFrames(2);
  EXPECT_EQ(r->updates, 3);
}

TEST_F(ObjectModel, ParentingKeepsOrDropsWorldPlacement) {
  GameObject* parent = GameObject::Create("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  parent->transform().SetRotation(QuatFromEuler({0, 0, 90}));

  // Without keepWorld the child's (1, 2, 3) is read as a local position: scaled by 2 it is (2, 4,
  // 6), turned 90 degrees about z it is (-4, 2, 6), and the parent's (10, 0, 0) is added. With
  // keepWorld the world position stays as it was.
  struct Case {
    bool keepWorld;
    Vec3 expectedWorld;
  } cases[] = {{true, {1, 2, 3}}, {false, Vec3(10, 0, 0) + Vec3(-4, 2, 6)}};
  for (const Case& c : cases) {
    GameObject* child = GameObject::Create("c");
    child->transform().SetPosition({1, 2, 3});
    child->transform().SetParent(&parent->transform(), c.keepWorld);
    const Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, c.expectedWorld.x, 1e-4) << c.keepWorld;
    EXPECT_NEAR(p.y, c.expectedWorld.y, 1e-4) << c.keepWorld;
    EXPECT_NEAR(p.z, c.expectedWorld.z, 1e-4) << c.keepWorld;
  }
  // Both children made by the loop stay under the one parent.
  EXPECT_EQ(parent->transform().childCount(), 2);
  parent->transform().GetChild(1)->SetAsFirstSibling();
  EXPECT_EQ(parent->transform().GetChild(0)->GetSiblingIndex(), 0);
}

TEST_F(ObjectModel, LookAtPointsForwardAtTarget) {
  GameObject* go = GameObject::Create("eye");
  go->transform().SetPosition({1, 1, 1});
  // The target lies straight along +z from the eye, so forward is the local +z axis. The second
  // target lies along +x at the same height, which leaves up at +y.
  go->transform().LookAt({1, 1, 5});
  const Vec3 f = go->transform().forward();
  EXPECT_NEAR(f.z, 1, 1e-5);
  go->transform().LookAt({4, 1, 1});
  EXPECT_NEAR(go->transform().forward().x, 1, 1e-5);
  EXPECT_NEAR(go->transform().up().y, 1, 1e-5);
}

TEST_F(ObjectModel, EulerRoundTrip) {
  const Vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 200, 350}, {0, 90, 0}, {45, 0, 180}};
  for (const Vec3& e : cases) {
    const Quat q = QuatFromEuler(e);
    const Quat back = QuatFromEuler(EulerFromQuat(q));
    // Different Euler angles can describe the same rotation, so the rotations are compared rather
    // than the angles. A quaternion and its negative also mean the same rotation, hence the
    // absolute value of the dot product.
    EXPECT_NEAR(std::fabs(glm::dot(q, back)), 1.0f, 1e-5) << e.x << "," << e.y << "," << e.z;
  }
}

TEST_F(ObjectModel, DestroyingParentDestroysChildrenAndFindSkipsThem) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c");
  child->transform().SetParent(&parent->transform());
  child->AddComponent<Recorder>();
  EXPECT_EQ(engine.FindObjectsOfType<Recorder>().size(), 1u);
  Ref<GameObject> childRef(child);
  GameObject::Destroy(parent);
  engine.Frame();
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(engine.FindObjectsOfType<Recorder>().empty());
  // Neither the parent nor the child may stay in the engine's count.
  EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(ObjectModel, FindObjectsOfTypeHonoursInactive) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Recorder>();
  GameObject* b = GameObject::Create("b");
  b->AddComponent<Recorder>();
  b->SetActive(false);
  // The flag admits components on inactive objects: b is left out with false and counted with
  // true.
  EXPECT_EQ(engine.FindObjectsOfType<Recorder>(false).size(), 1u);
  EXPECT_EQ(engine.FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(ObjectModel, DestroyingComponentKeepsObject) {
  GameObject* go = GameObject::Create("a");
  Recorder* r = go->AddComponent<Recorder>();
  // Drops the Awake and OnEnable lines, so the later Take holds the destruction hooks alone.
  log.Take();
  GameObject::Destroy(r);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr) << "a component marked for destruction is not found";
  engine.Frame();
  EXPECT_EQ(log.Take(), (Lines{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(go->components().size(), 1u) << "only the transform is left";
}

TEST(Event, AddRemoveInvokeInOrder) {
  Event<int> e;
  std::vector<int> seen;
  // Add returns the token that Remove needs. Invoke(2) reaches both handlers in the order they
  // were added, giving 2 and 20; after the removal Invoke(3) gives 30 alone.
  auto a = e.Add([&](int v) { seen.push_back(v); });
  e.Add([&](int v) { seen.push_back(v * 10); });
  e.Invoke(2);
  e.Remove(a);
  e.Invoke(3);
  EXPECT_EQ(seen, (std::vector<int>{2, 20, 30}));
}

// Systems are often added on first use, which can happen inside another
// system's hook (a finished download queues a disk write): the new system
// joins the frame at once and the loop over systems stays valid.
TEST(EngineSystems, ASystemAddedFromAnotherSystemsHookJoinsTheSameFrame) {
  struct Counting : engine::System {
    int frames = 0;
    void BeginFrame() override { ++frames; }
  };
  struct Adding : engine::System {
    std::vector<Counting*> added;
    void BeginFrame() override {
      for (int i = 0; i < 16; ++i)  // enough to move the system list in memory
        added.push_back(engine::Engine::Current().AddSystem(std::make_unique<Counting>()));
    }
  };
  engine::Engine engine;
  Adding* adding = engine.AddSystem(std::make_unique<Adding>());
  engine.Frame();
  ASSERT_EQ(adding->added.size(), 16u);
  // Exactly 1 means that each new system was reached in the frame that added it and was not run
  // twice. The borrowed pointers survive the growth of the list, because moving a unique_ptr
  // leaves the object it owns in place.
  for (Counting* c : adding->added) EXPECT_EQ(c->frames, 1);
}
