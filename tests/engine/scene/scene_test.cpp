/*
 * Drives scene and template loading from JSON files on disk and compares the objects built, or the
 * error logged, with what the JSON says. Every test has its own temporary package folder, its own
 * engine and a log sink that collects messages. A test writes its files first, then sets the
 * package root, then loads; asynchronous work moves forward as the test runs engine frames. Walker
 * is the component the JSON fills: its registered fields span the supported kinds of value, and
 * its unregistered counters record what the engine called on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/bound_event.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/setup/engine_systems.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The gap between 0 and 3 shows that a number in JSON is the enum's value and not its place in the
// list: 3 is Angry, though Angry comes second.
enum class Mood { Calm = 0, Angry = 3 };

struct Stats {
  int hp = 0;
  std::vector<float> weights;
};

class Walker : public Component {
 public:
  float speed = 1;
  bool brave = false;
  std::string label;
  Mood mood = Mood::Calm;
  Vec3 offset{0, 0, 0};
  Quat turn{1, 0, 0, 0};
  Color tint;
  std::vector<int> steps;
  Stats stats;
  Ref<GameObject> target;
  Ref<Walker> buddy;
  BoundEvent onArrive;
  // Counts Awake calls. It is not a registered field, so a clone starts from 0 and shows 1 after
  // its own Awake; a copied count would show 2.
  int awoken = 0;
  int clicks = 0;
  void Awake() override {
    ++awoken;
    // Every field and reference is set before any object wakes.
    seenTargetAtAwake = static_cast<bool>(target);
  }
  // Called by name through a BoundEvent, with n taken from the "arg" value in the JSON. Adding
  // instead of setting makes a double call visible.
  void Click(int n) { clicks += n; }
  bool seenTargetAtAwake = false;
};

}  // namespace

// Stands outside the unnamed namespace because a specialization must be declared in a namespace
// that encloses the template's own, and above RegisterTestTypes so that it is known before
// registration of a Mood field needs it.
template <>
struct engine::EnumNames<Mood> {
  static constexpr std::pair<const char*, Mood> values[] = {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}};
};

namespace {

// Runs before every test, so one process registers the same names repeatedly. The strings are the
// keys a JSON file has to use; a Walker member left out here, such as clicks, is an unknown field
// to the loader.
void RegisterTestTypes() {
  RegisterStruct<Stats>("Test.Stats").Field("hp", &Stats::hp).Field("weights", &Stats::weights);
  RegisterComponent<Walker>("Test.Walker")
      .Field("speed", &Walker::speed)
      .Field("brave", &Walker::brave)
      .Field("label", &Walker::label)
      .Field("mood", &Walker::mood)
      .Field("offset", &Walker::offset)
      .Field("turn", &Walker::turn)
      .Field("tint", &Walker::tint)
      .Field("steps", &Walker::steps)
      .Field("stats", &Walker::stats)
      .Field("target", &Walker::target)
      .Field("buddy", &Walker::buddy)
      .Field("onArrive", &Walker::onArrive)
      .Method("Click", &Walker::Click);
}

class SceneFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    // The process id and the test name keep the folders of tests running at the same time apart.
    root = fs::temp_directory_path() / ("scene_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root / "Scenes");
    fs::create_directories(root / "Resources/Props");
    SetLogSink([this](LogLevel, const std::string& m) { logged.push_back(m); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it is replaced before the fixture is destroyed; a later
    // message would otherwise be pushed into a dead vector.
    SetLogSink({});
    // The cache outlives a single test, so templates from this folder are dropped before another
    // test loads the same name from its own.
    Resources::ClearCache();
    fs::remove_all(root);
  }
  void Write(const fs::path& rel, const std::string& text) { std::ofstream(root / rel) << text; }
  // Rewrites the index with every name written so far, so earlier scenes stay listed: after Bad0
  // and Bad1 it holds {"scenes":["Bad0","Bad1"]}. The package root is set last, when the scene and
  // the index are both on disk.
  void WriteScene(const std::string& name, const std::string& text) {
    Write("Scenes/" + name + ".json", text);
    names.push_back(name);
    nlohmann::json index = {{"scenes", names}};
    Write("Scenes/index.json", index.dump());
    SceneIndex::SetPackageRoot(root.string());
  }
  fs::path root;
  std::vector<std::string> names;
  std::vector<std::string> logged;
  // Declared last, so it is destroyed first, while the vectors above still exist.
  EngineWithSystems engine;
};

// Hub refers to Legs and Other, which both come later in the text, so references can be resolved
// only once the objects exist. Mood is given once by name and once as the number 3.
const char* kGoodScene = R"({"objects": [
  {"name": "Hub", "position": [1, 2, 3], "rotation": [0, 0, 90], "layer": 8, "tag": "Goal",
   "components": [{"type": "Test.Walker", "speed": 2.5, "brave": true, "label": "hi", "mood": "Angry",
                   "offset": [1, 2, 3], "turn": [0, 90, 0], "tint": "#FF000080", "steps": [1, 2, 3],
                   "stats": {"hp": 7, "weights": [0.5]},
                   "target": {"$ref": "Hub/Legs"}, "buddy": {"$ref": "Other"},
                   "onArrive": [{"target": {"$ref": "Other"}, "method": "Click", "arg": 4}]}],
   "children": [{"name": "Legs", "active": false}]},
  {"name": "Other", "components": [{"type": "Test.Walker", "mood": 3}]}
]})";

TEST_F(SceneFiles, ReadsEveryFieldKindAndResolvesReferences) {
  WriteScene("Good", kGoodScene);
  Scene* scene = SceneManager::Get().LoadScene("Good");
  ASSERT_NE(scene, nullptr) << (logged.empty() ? "" : logged[0]);
  ASSERT_EQ(scene->rootObjects().size(), 2u);
  GameObject* hub = scene->rootObjects()[0];
  Walker* w = hub->GetComponent<Walker>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(hub->layer, 8);
  EXPECT_EQ(hub->tag, "Goal");
  EXPECT_FLOAT_EQ(hub->transform().position().y, 2);
  EXPECT_FLOAT_EQ(w->speed, 2.5f);
  EXPECT_TRUE(w->brave);
  EXPECT_EQ(w->label, "hi");
  EXPECT_EQ(w->mood, Mood::Angry);
  EXPECT_EQ(w->steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(w->stats.hp, 7);
  // The last two digits of #FF000080 are alpha: hex 80 is 128, so about 0.502.
  EXPECT_NEAR(w->tint.a, 128 / 255.0f, 1e-6);
  // A quarter turn about y carries the z axis onto the x axis, which checks that the three angles
  // are read as degrees in x, y, z order.
  EXPECT_NEAR((w->turn * Vec3(0, 0, 1)).x, 1, 1e-5);
  EXPECT_EQ(w->target.Get(), hub->transform().Find("Legs") ? &hub->transform().Find("Legs")->gameObject() : nullptr);
  EXPECT_FALSE(w->target->activeSelf());
  EXPECT_TRUE(w->seenTargetAtAwake);
  Walker* other = scene->rootObjects()[1]->GetComponent<Walker>();
  EXPECT_EQ(w->buddy.Get(), other);
  EXPECT_EQ(other->mood, Mood::Angry);
  // The event calls Click(4) on Other's Walker, whose clicks go from 0 to 4.
  w->onArrive.Invoke();
  EXPECT_EQ(other->clicks, 4);
}

TEST_F(SceneFiles, ErrorsNameFileObjectAndField) {
  struct Case {
    const char* text;
    const char* expected;  // part of the first error
  } cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "object \"A\": unknown component type \"Nope\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Test.Walker", "sped": 1}]}]})",
       "object \"A\": Test.Walker: field \"sped\": unknown field"},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Test.Walker", "speed": "x"}]}]}]})",
       "object \"A/B\": Test.Walker: field \"speed\": expected a number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Test.Walker", "mood": "Happy"}]}]})",
       "field \"mood\": unknown enum value \"Happy\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Test.Walker", "target": {"$ref": "A/Missing"}}]}]})",
       "field \"target\": no object \"A/Missing\" in this file"},
      {R"({"objects": [{"name": "A", "position": [1, 2]}]})",
       "object \"A\": field \"position\": expected an array of 3 numbers"},
      {R"({"objects": [{"name": "A", "colour": 1}]})", "object \"A\": unknown object key \"colour\""},
      {R"({"objects": [{"name": "A", "layer": "NoSuchLayer"}]})",
       "object \"A\": field \"layer\": unknown layer \"NoSuchLayer\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "Test.Walker", "stats": {"mp": 1}}]}]})",
       "field \"stats.mp\": unknown field of Test.Stats"},
      {R"({"objects": [{"name": "A", "template": "Props/Missing"}]})", "template \"Props/Missing\" not found"},
      {R"({"objects": [)", "not valid JSON"},
  };
  int i = 0;
  for (const Case& c : cases) {
    const std::string name = "Bad" + std::to_string(i++);
    WriteScene(name, c.text);
    // Cleared after the files are written, so the messages below come from this load.
    logged.clear();
    EXPECT_EQ(SceneManager::Get().LoadScene(name), nullptr) << c.text;
    ASSERT_FALSE(logged.empty()) << c.text;
    const std::string& error = logged.back();
    EXPECT_NE(error.find(name + ".json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
  // Checked after the whole table, which includes scenes where an object was well formed up to a
  // late fault such as a missing reference.
  EXPECT_EQ(engine.objectCount(), 0u) << "a failed load keeps nothing";
}

// A name must equal an index entry exactly. "Good.json" is refused although that file exists,
// because the index holds "Good". The operation is already done when it is returned, with no frame
// run.
TEST_F(SceneFiles, NamesOutsideTheIndexAreRefused) {
  WriteScene("Good", kGoodScene);
  for (const char* name : {"../Scenes/Good", "Missing", "/etc/passwd", "Good.json"}) {
    auto op = SceneManager::Get().LoadSceneAsync(name);
    EXPECT_TRUE(op->isDone()) << name;
    EXPECT_EQ(op->scene(), nullptr) << name;
    EXPECT_NE(op->error().find("not in the scene index"), std::string::npos) << name;
  }
}

TEST_F(SceneFiles, HeldActivationStopsAtNinetyPercentUntilAllowed) {
  WriteScene("Good", kGoodScene);
  auto op = SceneManager::Get().LoadSceneAsync("Good");
  // Set before the first frame, since the load could otherwise activate as soon as the file is
  // read.
  op->allowSceneActivation = false;
  engine.Frame();  // virtual time: the worker's read is awaited, so one frame reads it
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  engine.RunFrames(5);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(engine.FindObjectsOfType<Walker>().size(), 0u) << "nothing is built while held";
  op->allowSceneActivation = true;
  engine.Frame();
  EXPECT_TRUE(op->isDone());
  ASSERT_NE(op->scene(), nullptr);
  EXPECT_EQ(engine.FindObjectsOfType<Walker>().size(), 2u);
}

TEST_F(SceneFiles, UnloadingDestroysTheScenesObjects) {
  WriteScene("Good", kGoodScene);
  Scene* keep = engine.CreateScene("Boot");
  GameObject* survivor = GameObject::Create("survivor", keep);
  Scene* scene = SceneManager::Get().LoadScene("Good");
  ASSERT_NE(scene, nullptr);
  // Taken before the unload: a Ref turns false when its object is destroyed, where a plain pointer
  // would dangle.
  Ref<Walker> w(scene->rootObjects()[0]->GetComponent<Walker>());
  EXPECT_EQ(SceneManager::Get().sceneCount(), 2);
  auto op = SceneManager::Get().UnloadSceneAsync(scene);
  engine.Frame();
  engine.Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(w);
  EXPECT_EQ(SceneManager::Get().sceneCount(), 1);
  EXPECT_TRUE(Ref<GameObject>(survivor));
  EXPECT_EQ(engine.objectCount(), 1u);
}

TEST_F(SceneFiles, TemplatesAreCachedAndInstantiatedWithInnerReferences) {
  Write("Resources/Props/Pair.json", R"({"objects": [{"name": "Pair", "active": false,
     "components": [{"type": "Test.Walker", "target": {"$ref": "Pair/Half"}}],
     "children": [{"name": "Half"}]}]})");
  // No scene is written in this test, so the root that WriteScene would set is set here.
  SceneIndex::SetPackageRoot(root.string());
  auto t1 = Resources::Load("Props/Pair");
  ASSERT_NE(t1, nullptr);
  EXPECT_EQ(t1, Resources::Load("Props/Pair"));
  GameObject* parent = GameObject::Create("parent");
  GameObject* a = t1->Instantiate(&parent->transform());
  GameObject* b = t1->Instantiate(&parent->transform());
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(a->activeSelf()) << "the template's own active flag is kept";
  // Each instance must point at its own Half. Had the reference been resolved once for the
  // template, both would share one target.
  EXPECT_EQ(a->GetComponent<Walker>()->target.Get(), &a->transform().GetChild(0)->gameObject());
  EXPECT_EQ(b->GetComponent<Walker>()->target.Get(), &b->transform().GetChild(0)->gameObject());
  EXPECT_EQ(Resources::Load("../secret"), nullptr);
}

// A reference to something inside the cloned tree moves to the copy, while one leading out of the
// tree keeps its target. Legs lies under Hub and is remapped; Other is a separate root and is not.
TEST_F(SceneFiles, CloneCopiesFieldsAndRemapsInnerReferences) {
  WriteScene("Good", kGoodScene);
  Scene* scene = SceneManager::Get().LoadScene("Good");
  GameObject* hub = scene->rootObjects()[0];
  GameObject* copy = GameObject::Instantiate(*hub);
  Walker* w = copy->GetComponent<Walker>();
  EXPECT_FLOAT_EQ(w->speed, 2.5f);
  EXPECT_EQ(w->stats.hp, 7);
  EXPECT_EQ(w->target.Get(), &copy->transform().GetChild(0)->gameObject()) << "inner reference points into the copy";
  EXPECT_EQ(w->buddy.Get(), scene->rootObjects()[1]->GetComponent<Walker>()) << "outer reference is kept";
  EXPECT_EQ(w->awoken, 1);
}

}  // namespace
