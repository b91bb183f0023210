#pragma once
// The engine: object store, scenes, time, tasks and the frame loop.
//
// One frame (Frame()):
//   systems' BeginFrame (platform events, scripted touches, touch state, UI)
//   -> Update hooks (Start first for new components) -> tasks
//   -> fixed steps on an accumulator (FixedUpdate hooks, systems' FixedStep:
//      the physics worlds and their contact callbacks)
//   -> LateUpdate hooks -> end-of-frame tasks -> systems' Render
//   -> deferred destruction.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/task.h"
#include "engine/core/time.h"

namespace engine {

class Component;
class GameObject;

// A frame-loop facility (renderer, physics, audio, input, UI events); they
// run in the order added, which engine/setup/engine_systems.h documents.
class System {
 public:
  virtual ~System() = default;
  virtual void BeginFrame() {}
  // One physics step of `dt` seconds.
  virtual void FixedStep(float dt) {}
  virtual void Render() {}
  virtual void EndFrame() {}
  // The object is being destroyed (before its components' OnDestroy).
  virtual void OnObjectDestroyed(GameObject&) {}
  // The application goes to the background (or comes back) / is quitting;
  // called after the components heard of it, so their last saves are queued.
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationQuit() {}
};

struct EngineSettings {
  // Virtual clock at `fps` frames per second when true, else the real clock.
  bool virtualTime = true;
  double fps = 60;
  double fixedDeltaTime = 0.02;
  uint64_t seed = 1;
};

class Engine {
 public:
  // The new engine becomes the current one (there is one at a time).
  explicit Engine(const EngineSettings& settings = {});
  ~Engine();
  Engine(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // Runs one frame.
  void Frame();
  // Runs `count` frames.
  void RunFrames(int count);
  // Runs frames until `seconds` of unscaled time have passed.
  void RunSeconds(double seconds);

  const EngineSettings& settings() const { return settings_; }
  TimeState& time() { return time_; }
  TaskScheduler& tasks() { return tasks_; }
  Random& random() { return GlobalRandom(); }

  // --- systems ---
  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systems_.push_back(std::move(system));
    systemIndex_[typeid(T)] = raw;
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    auto it = systemIndex_.find(typeid(T));
    return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // --- scenes ---
  // Makes an empty loaded scene; the first one becomes the active scene.
  Scene* CreateScene(const std::string& name);
  // Destroys the scene's objects now and forgets the scene.
  void CloseScene(Scene* scene);
  // Loaded scenes in load order (the persistent scene is not listed).
  std::vector<Scene*> scenes() const;
  Scene* activeScene() const { return activeScene_; }
  void SetActiveScene(Scene* scene) { activeScene_ = scene; }
  Scene* FindScene(const std::string& name) const;
  // The scene that objects marked to survive scene loads move to.
  Scene* persistentScene() { return persistent_.get(); }
  // Moves a root object (with its children) to the persistent scene.
  void DontDestroyOnLoad(GameObject* go);

  // Every live component of type T in loaded scenes (and the persistent
  // scene), in scene order, depth first. Inactive ones only if asked.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  // First active root-or-descendant object with the name.
  GameObject* FindGameObject(const std::string& name) const;

  // --- application events (window focus, pause, quit) ---
  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  bool quitRequested = false;

  size_t objectCount() const { return objects_.size(); }
  // True while the engine is being destroyed (systems may no longer be added).
  bool IsShuttingDown() const { return tearingDown_; }

  // Internal, used by objects and components.
  GameObject* AdoptObject(std::unique_ptr<GameObject> go);
  void RegisterActive(Component* c);
  void UnregisterActive(Component* c);
  void QueueStart(Component* c);
  void QueueDestroy(Object* target);
  void ForgetObject(GameObject* go);
  void NotifyObjectDestroyed(GameObject& go);
  void DestroyComponentNow(Component* c);
  void ForEachRoot(const std::function<void(GameObject*)>& fn, bool includePersistent = true) const;

 private:
  // Calls `fn` on every system in order; a system added meanwhile (a first
  // use from inside another system's hook) is called too.
  template <class Fn>
  void ForEachSystem(Fn&& fn) {
    for (size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i]);
  }
  void RunUpdates(std::vector<Component*>& list, void (Component::*hook)());
  void RunStarts();
  void RunFixedSteps();
  void FlushDestroyed();
  void Compact(std::vector<Component*>& list);

  EngineSettings settings_;
  std::unique_ptr<Clock> clock_;
  TimeState time_;
  double fixedAccumulator_ = 0;
  double lastClock_ = 0;
  TaskScheduler tasks_;

  std::vector<std::unique_ptr<System>> systems_;
  std::unordered_map<std::type_index, System*> systemIndex_;

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* activeScene_ = nullptr;
  int nextSceneHandle_ = 1;

  std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
  // Components with a per-frame hook, in the order they became active;
  // removed entries are nulled and compacted after each pass.
  std::vector<Component*> updates_, fixedUpdates_, lateUpdates_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<Object>> pendingDestroy_;  // weak: teardown may free them first
  bool tearingDown_ = false;
};

}  // namespace engine

#include "engine/core/game_object.h"

namespace engine {

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  ForEachRoot([&](GameObject* root) {
    if (!root->IsDestroyRequested()) root->GetComponentsInChildren<T>(out, includeInactive);
  });
  std::erase_if(
      out, [&](T* c) { return c->IsDestroyRequested() || (!includeInactive && !c->gameObject().activeInHierarchy()); });
  return out;
}

}  // namespace engine
