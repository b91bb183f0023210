/*
 * Loads and unloads scenes by name and reports through AsyncOperation. LoadSceneAsync queues a
 * file read on a worker; BeginFrame takes finished reads from the front of loads_, builds the
 * scene with Instantiate and settles the operation with Finish. LoadScene parses and builds at
 * once, without the queue. Unloading asks for the objects to be destroyed first and closes the
 * scene at the next BeginFrame.
 */
#include "engine/scene/scene_manager.h"

#include <chrono>
#include <future>

#include "engine/core/log.h"
#include "engine/core/required_system.h"
#include "engine/core/time.h"
#include "engine/scene/scene_file.h"

namespace engine {

SceneManager& SceneManager::Get() { return RequiredSystem<SceneManager>("SceneManager"); }

void SceneManager::Finish(AsyncOperation& op, Scene* scene, std::string error) {
  op.scene_ = scene;
  op.error_ = std::move(error);
  op.progress_ = 1;
  op.done_ = true;
  if (!op.error_.empty()) LogError(op.error_);
  op.completed.Invoke();
}

struct SceneManager::PendingLoad {
  std::string name;
  LoadSceneMode mode;
  std::future<ParsedFile> parsed;
  std::shared_ptr<AsyncOperation> op;
  // True once parsed has been emptied into file. A future's get works only once, and a load held
  // at 0.9 is looked at again by each BeginFrame.
  bool read = false;
  ParsedFile file;
};

SceneManager::SceneManager() = default;
// Defined here, where PendingLoad is complete, because the unique_ptrs in loads_ need that to
// delete it.
SceneManager::~SceneManager() = default;

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  const std::string path = index().PathOf(name);
  if (path.empty()) {
    // The completed event has fired before the caller gets the operation, so a caller has to look
    // at isDone as well.
    Finish(*op, nullptr, "scene \"" + name + "\" is not in the scene index");
    return op;
  }
  loads_.push_back(std::make_unique<PendingLoad>(
      PendingLoad{name, mode, std::async(std::launch::async, [path] { return ParseSceneFile(path); }), op, false, {}}));
  return op;
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  const std::string path = index().PathOf(name);
  if (path.empty()) {
    LogError("scene \"" + name + "\" is not in the scene index");
    return nullptr;
  }
  std::string error;
  Scene* scene = Instantiate(name, mode, ParseSceneFile(path), &error);
  if (!scene) LogError(error);
  return scene;
}

Scene* SceneManager::Instantiate(const std::string& name, LoadSceneMode mode, const ParsedFile& file,
                                 std::string* error) {
  // A file that could not be read or parsed stops here, before Single mode closes the open scenes.
  if (!file.error.empty()) {
    *error = file.error;
    return nullptr;
  }
  Engine& engine = Engine::Current();
  if (mode == LoadSceneMode::Single)
    for (Scene* s : engine.scenes()) engine.CloseScene(s);
  Scene* scene = engine.CreateScene(name);
  scene->SetLoaded(false);  // not listed until its objects are awake
  BuildResult built = BuildObjects(file.root["objects"], file.path, scene, nullptr, /*wake=*/false);
  if (!built.ok()) {
    *error = built.errors.front();
    // The first error plus at most nine more: 25 errors give ten messages.
    for (size_t i = 1; i < built.errors.size() && i < 10; ++i) *error += "\n" + built.errors[i];
    engine.CloseScene(scene);
    return nullptr;
  }
  scene->SetLoaded(true);
  if (mode == LoadSceneMode::Single) engine.SetActiveScene(scene);
  // Done after SetLoaded and SetActiveScene, so whatever activation sets off finds the scene
  // loaded and, in Single mode, active.
  for (size_t i = 0; i < built.roots.size(); ++i) built.roots[i]->SetActive(built.rootActive[i]);
  // With --verbose, when each scene first takes part in a frame: start-up and level switches are timed from these.
  LogInfo("scene \"" + name + "\" in play at " + std::to_string(Time::realtimeSinceStartup()) + " s");
  return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  auto op = std::make_shared<AsyncOperation>();
  // An unload under way has already cleared isLoaded, so a second one for the same scene fails
  // here.
  if (!scene || !scene->isLoaded()) {
    Finish(*op, nullptr, "scene is not loaded");
    return op;
  }
  scene->SetLoaded(false);
  for (GameObject* go : scene->rootObjects()) GameObject::Destroy(go);
  unloads_.push_back({scene, op});
  return op;
}

void SceneManager::BeginFrame() {
  Engine& engine = Engine::Current();
  for (auto it = unloads_.begin(); it != unloads_.end();) {
    engine.CloseScene(it->scene);
    Finish(*it->op, nullptr, "");
    it = unloads_.erase(it);
  }
  // Loads finish in the order they were started.
  while (!loads_.empty()) {
    PendingLoad& load = *loads_.front();
    if (!load.read) {
      // On the virtual clock a frame waits for the read, so a run with the
      // same inputs loads on the same frame every time; on the real clock
      // frames go on while the worker reads.
      if (!engine.settings().virtualTime && load.parsed.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        break;
      load.file = load.parsed.get();
      load.read = true;
      load.op->progress_ = 0.9f;
    }
    // A held load also holds back those queued behind it, since only the front of the queue is
    // looked at.
    if (!load.op->allowSceneActivation) break;
    std::string error;
    Scene* scene = Instantiate(load.name, load.mode, load.file, &error);
    // The operation is kept and the entry erased before Finish: erasing frees load, and a handler
    // may queue another load.
    std::shared_ptr<AsyncOperation> op = load.op;
    loads_.erase(loads_.begin());
    Finish(*op, scene, error);
  }
}

}  // namespace engine
