/*
 * Checks the lifetime rules of the singleton base classes and of the object pool. Singletons are
 * components: adding one to an object makes it the instance, and a later copy is destroyed with
 * its object, which the tests observe through Ref after one engine frame. The persistent kinds
 * outlive their scene, the others end with it, and the auto-create kinds find or make an object
 * when first asked. The pool hands out clones of a model and takes them back as a stack.
 */
#include <gtest/gtest.h>

#include "appcore/SceneObjectPool.h"
#include "appcore/Singleton.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

using namespace engine;
using namespace Lumetta::Utilities;

namespace {

class ViewStack : public SingletonPersistent<ViewStack> {
 public:
  int pushes = 0;
};
class Catalogue : public SingletonPersistentAutoCreate<Catalogue> {};
class SceneSound : public SingletonComponent<SceneSound> {};
class Helper : public SingletonComponentAutoCreate<Helper> {};
// A component with one value, used to recognise which object a clone was made from.
struct Counter : Component {
  int value = 0;
};

class Singletons : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLogSink([this](LogLevel level, const std::string& m) {
      if (level == LogLevel::Error) errors.push_back(m);
    });
  }
  // The sink captures this, so it is taken out before the fixture is destroyed.
  void TearDown() override { SetLogSink({}); }
  Engine engine;
  std::vector<std::string> errors;
};

TEST_F(Singletons, SecondPersistentCopyIsDestroyedAndFirstSurvivesSceneUnload) {
  Scene* boot = engine.CreateScene("Boot");
  GameObject* first = GameObject::Create("UI", boot);
  first->AddComponent<ViewStack>();
  ASSERT_EQ(ViewStack::Instance(), first->GetComponent<ViewStack>());

  Scene* level = engine.CreateScene("Level");
  // A Ref turns false once its object is destroyed, where a plain pointer would dangle.
  Ref<GameObject> second(GameObject::Create("UI copy", level));
  second->AddComponent<ViewStack>();
  engine.Frame();
  EXPECT_FALSE(second) << "the newcomer is destroyed";
  ASSERT_TRUE(Ref<GameObject>(first));
  EXPECT_EQ(ViewStack::Instance(), first->GetComponent<ViewStack>());

  engine.CloseScene(boot);
  EXPECT_EQ(ViewStack::Instance(), first->GetComponent<ViewStack>()) << "it moved to the persistent scene";
  ViewStack::Instance()->pushes++;
}

// Unlike the persistent kind, this instance is not moved out of its scene, so closing the scene
// leaves Instance null.
TEST_F(Singletons, SceneBoundInstanceEndsWithItsScene) {
  Scene* level = engine.CreateScene("Level");
  GameObject::Create("Sound", level)->AddComponent<SceneSound>();
  EXPECT_NE(SceneSound::Instance(), nullptr);
  Ref<GameObject> copy(GameObject::Create("Sound2", level));
  copy->AddComponent<SceneSound>();
  engine.Frame();
  EXPECT_FALSE(copy);
  engine.CloseScene(level);
  EXPECT_EQ(SceneSound::Instance(), nullptr);
}

TEST_F(Singletons, AutoCreateFindsOrCreatesOnFirstAccess) {
  // HasInstance just looks; the Instance call after it is what creates the object, named after its
  // class and placed in the persistent scene.
  EXPECT_FALSE(Catalogue::HasInstance());
  Catalogue* made = Catalogue::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name, "Catalogue");
  EXPECT_EQ(made->gameObject().scene(), engine.persistentScene());
  EXPECT_EQ(Catalogue::Instance(), made);

  // A copy placed later is destroyed; the stored one stays.
  Ref<GameObject> copy(GameObject::Create("copy"));
  copy->AddComponent<Catalogue>();
  engine.Frame();
  EXPECT_FALSE(copy);
  EXPECT_TRUE(errors.empty());
}

// Both helpers exist before the first access, so Instance has to search. It settles on a, and the
// single error line tells that b was there too.
TEST_F(Singletons, AutoCreateTakesTheFirstOfSeveralAndLogsAnError) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Helper>();
  GameObject::Create("b")->AddComponent<Helper>();
  EXPECT_EQ(Helper::Instance(), a->GetComponent<Helper>());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "[Lumetta]There is more than one Helper in the scene.");
  GameObject::Destroy(a);
  engine.Frame();
  // Asks HasInstance, because Instance would start a new search while b still exists.
  EXPECT_FALSE(Helper::HasInstance()) << "the non-persistent reference clears with its object";
}

TEST(SceneObjectPoolTest, GrowsFromOldestInUseAndCleansUpToMaxSize) {
  Engine engine;
  // The field is registered with the type registry; the clone checked below must carry its value
  // over.
  RegisterComponent<Counter>("Test.Counter").Field("value", &Counter::value);
  GameObject* model = GameObject::Create("spark");
  model->AddComponent<Counter>();
  GameObject* parent = GameObject::Create("pool");
  SceneObjectPool pool(*model, 3, &parent->transform());
  EXPECT_EQ(pool.idleCount(), 3);
  for (int i = 0; i < 3; ++i) {
    GameObject* go = pool.Get();
    EXPECT_FALSE(go->activeSelf()) << "the caller activates it";
    EXPECT_EQ(go->transform().parent(), &parent->transform());
    go->SetActive(true);
  }
  // The last child made is the first one handed out, so child 2 has been in use longest.
  GameObject* oldest = &parent->transform().GetChild(2)->gameObject();  // popped first
  oldest->GetComponent<Counter>()->value = 42;
  // All three prepared objects are out, so this Get has to clone. The 42 shows the source was the
  // oldest object in use and not the model, whose value is 0.
  GameObject* fourth = pool.Get();
  EXPECT_EQ(fourth->GetComponent<Counter>()->value, 42) << "cloned from the oldest object in use";
  EXPECT_EQ(fourth->transform().parent(), &parent->transform());
  EXPECT_EQ(pool.activeCount(), 4);

  // Takes the four objects back but keeps three, the pool's size. The surplus one is gone after
  // the frame.
  pool.CleanUpObjects();
  engine.Frame();
  EXPECT_EQ(pool.idleCount(), 3);
  EXPECT_EQ(pool.activeCount(), 0);
  EXPECT_EQ(parent->transform().childCount(), 3) << "the fourth was destroyed";
}

TEST(SceneObjectPoolTest, EmptyPoolRaisesAndDoubleDeactiveStacksTwice) {
  Engine engine;
  GameObject* model = GameObject::Create("m");
  // With size 0 there is neither an idle object nor one in use to clone from, so Get throws.
  SceneObjectPool empty(*model, 0, nullptr);
  try {
    empty.Get();
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "You should new ObjectPool and pass the default prefab first");
  }

  SceneObjectPool pool(*model, 1, nullptr);
  GameObject* go = pool.Get();
  // Deactive does not look for duplicates: giving back one object twice stacks it twice, and the
  // next two Gets return the same pointer. A caller must give an object back once.
  pool.Deactive(go);
  pool.Deactive(go);
  EXPECT_EQ(pool.idleCount(), 2);
  EXPECT_EQ(pool.Get(), go);
  EXPECT_EQ(pool.Get(), go);

  struct Missing : Component {};
  SceneObjectPool pool2(*model, 1, nullptr);
  // The typed Get returns null when the object lacks the component, and puts the object back first
  // so that the pool does not shrink.
  EXPECT_EQ(pool2.Get<Missing>(), nullptr);
  EXPECT_EQ(pool2.idleCount(), 1) << "an object without the component goes back";
}

}  // namespace
