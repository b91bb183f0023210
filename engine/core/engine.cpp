/*
 * Drives the program frame by frame and owns its scenes, objects, tasks and systems. Each frame
 * turns the clock into scaled and unscaled time, then runs the component hooks, tasks and systems
 * in a fixed order. Hooks may enable, disable or destroy components at nearly any point, so the
 * per-frame lists are nulled in place and compacted after a pass, and requested destruction waits
 * in a queue until the frame ends.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"

namespace engine {

// Set by the constructor and cleared last in the destructor, so hooks and systems that run during
// teardown can still use Engine::Current().
static Engine* g_current = nullptr;
// Slack for rounding in summed times. Sixty additions of 1/60 may fall just short of 1.0, which
// would otherwise cost RunSeconds(1) a 61st frame.
static constexpr double kStepEpsilon = 1e-9;

Engine::Engine(const EngineSettings& settings)
    : settings_(settings),
      clock_(settings.virtualTime ? MakeVirtualClock(settings.fps) : MakeRealClock()),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", 0)) {
  assert(!g_current && "only one engine at a time");
  g_current = this;
  time_.fixedDeltaTime = settings.fixedDeltaTime;
  time_.targetFrameRate = static_cast<int>(settings.fps);
  persistent_->SetLoaded(true);
  GlobalRandom().Seed(settings.seed);
  // Baseline for the first frame's delta: the virtual clock reads 0 here and 1/fps after its first
  // BeginFrame.
  lastClock_ = clock_->Now();
}

Engine::~Engine() {
  tearingDown_ = true;
  // Scenes first (their hooks may still use systems), then systems.
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) (*it)->DestroyAllObjects();
  persistent_->DestroyAllObjects();
  tasks_.Clear();
  scenes_.clear();
  persistent_.reset();
  objects_.clear();
  // Newest first, each forgotten before it goes: a system may still look up
  // the systems it was built on while it shuts down.
  while (!systems_.empty()) {
    System* last = systems_.back().get();
    std::erase_if(systemIndex_, [last](const auto& entry) { return entry.second == last; });
    systems_.pop_back();
  }
  g_current = nullptr;
}

Engine& Engine::Current() {
  assert(g_current && "no engine");
  return *g_current;
}
bool Engine::HasCurrent() { return g_current != nullptr; }

// --- frame loop ---

void Engine::Frame() {
  clock_->BeginFrame();
  const double now = clock_->Now();
  // After a long stall the time above the cap is dropped, not carried over, because lastClock_
  // still moves to the real reading.
  const double unscaled = std::min(now - lastClock_, time_.maximumDeltaTime);
  lastClock_ = now;
  ++time_.frameCount;
  time_.realtimeSinceStartup = now;
  time_.unscaledDeltaTime = unscaled;
  time_.unscaledTime += unscaled;
  // A time scale of 0 makes this 0, so no fixed-step time builds up while unscaled time keeps
  // running.
  time_.deltaTime = unscaled * time_.timeScale;
  time_.time += time_.deltaTime;

  ForEachSystem([&](System& s) { s.BeginFrame(); });
  RunStarts();
  RunUpdates(updates_, &Component::Update);
  tasks_.RunFrameTasks();
  RunFixedSteps();
  RunUpdates(lateUpdates_, &Component::LateUpdate);
  tasks_.RunEndOfFrameTasks();
  ForEachSystem([&](System& s) { s.Render(); });
  ForEachSystem([&](System& s) { s.EndFrame(); });
  // Comes last, so objects destroyed during the frame stay valid through LateUpdate and Render.
  FlushDestroyed();
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count && !quitRequested; ++i) Frame();
}

void Engine::RunSeconds(double seconds) {
  const double end = time_.unscaledTime + seconds - kStepEpsilon;
  while (time_.unscaledTime < end && !quitRequested) Frame();
}

void Engine::RunStarts() {
  // Start may enable further components; those start on this pass too.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].Get();
    // Skips duplicates, since a component switched off and on before its Start is queued twice.
    // One that is disabled now leaves the queue, and SetEnabled queues it again later.
    if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  pendingStart_.clear();
}

void Engine::RunUpdates(std::vector<Component*>& list, void (Component::*hook)()) {
  // Components made active during the pass get their first call next frame.
  const size_t count = list.size();
  // Goes by index because a hook may register components and reallocate the list. Entries
  // unregistered during the pass read as null.
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    // A component activated after this frame's RunStarts is already listed but waits here until
    // its Start has run.
    if (c && c->started_) (c->*hook)();
  }
  Compact(list);
}

void Engine::RunFixedSteps() {
  const double dt = time_.fixedDeltaTime;
  fixedAccumulator_ += time_.deltaTime;
  const double frameDelta = time_.deltaTime;
  // With dt 0.02 at 60 fps, the first frame holds 0.0167 and makes no step; the second holds
  // 0.0333, makes one and keeps 0.0133. Six frames make five steps. The dt > 0 test prevents an
  // endless loop.
  while (fixedAccumulator_ + kStepEpsilon >= dt && dt > 0) {
    fixedAccumulator_ -= dt;
    time_.inFixedStep = true;
    // Lets FixedUpdate hooks read the step length from Time::deltaTime(); the frame's own value is
    // put back after the loop for LateUpdate.
    time_.deltaTime = dt;
    RunUpdates(fixedUpdates_, &Component::FixedUpdate);
    ForEachSystem([&](System& s) { s.FixedStep(static_cast<float>(dt)); });
    time_.fixedTime += dt;
  }
  time_.inFixedStep = false;
  time_.deltaTime = frameDelta;
}

void Engine::Compact(std::vector<Component*>& list) {
  // The list's identity picks the slot: 0, 1 and 2 match the bit positions in HookBits and the
  // array order in RegisterActive.
  const int which = &list == &updates_ ? 0 : &list == &fixedUpdates_ ? 1 : 2;
  size_t out = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i]) continue;
    // Slots must follow the move, or UnregisterActive would null another component's entry: in [A,
    // null, B], B goes from slot 2 to 1.
    list[i]->slots_[which] = static_cast<int>(out);
    list[out++] = list[i];
  }
  list.resize(out);
}

void Engine::RegisterActive(Component* c) {
  std::vector<Component*>* lists[3] = {&updates_, &fixedUpdates_, &lateUpdates_};
  // A slot of 0 or more means already listed, so registering twice adds no second call per frame.
  for (int i = 0; i < 3; ++i)
    if ((c->hooks_ & (1u << i)) && c->slots_[i] < 0) {
      c->slots_[i] = static_cast<int>(lists[i]->size());
      lists[i]->push_back(c);
    }
}

void Engine::UnregisterActive(Component* c) {
  std::vector<Component*>* lists[3] = {&updates_, &fixedUpdates_, &lateUpdates_};
  // Nulls the entry rather than erasing it, which keeps the other components' slots and a pass in
  // progress valid.
  for (int i = 0; i < 3; ++i)
    if (c->slots_[i] >= 0) {
      (*lists[i])[c->slots_[i]] = nullptr;
      c->slots_[i] = -1;
    }
}

void Engine::QueueStart(Component* c) { pendingStart_.emplace_back(c); }

void Engine::QueueDestroy(Object* target) {
  // The mark takes effect at once, while the object itself lives on until FlushDestroyed. The
  // target must not be null.
  target->destroyRequested_ = true;
  pendingDestroy_.emplace_back(target);
}

void Engine::FlushDestroyed() {
  // OnDestroy hooks may destroy more; keep going until nothing is queued.
  while (!pendingDestroy_.empty()) {
    std::vector<Ref<Object>> batch;
    // Swapping first lets OnDestroy hooks queue more without disturbing the batch being walked.
    batch.swap(pendingDestroy_);
    // An earlier entry may have destroyed a later one: the Refs read empty.
    for (Ref<Object>& r : batch) {
      Object* o = r.Get();
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) go->DestroyNow();
      else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
    }
  }
}

// --- objects ---

GameObject* Engine::AdoptObject(std::unique_ptr<GameObject> go) {
  GameObject* raw = go.get();
  // The raw pointer is the key to its own owner, so ForgetObject can find it; erasing the entry
  // frees the object.
  objects_.emplace(raw, std::move(go));
  return raw;
}

void Engine::ForgetObject(GameObject* go) { objects_.erase(go); }

void Engine::NotifyObjectDestroyed(GameObject& go) {
  ForEachSystem([&](System& s) { s.OnObjectDestroyed(go); });
}

void Engine::ForEachRoot(const std::function<void(GameObject*)>& fn, bool includePersistent) const {
  for (const auto& scene : scenes_) {
    if (!scene->isLoaded()) continue;
    // A copy, so fn may add or remove roots. It holds plain pointers, so fn must not free a root
    // still to come, nor create or close scenes.
    const std::vector<GameObject*> roots = scene->rootObjects();
    for (GameObject* go : roots) fn(go);
  }
  if (includePersistent && persistent_) {
    const std::vector<GameObject*> roots = persistent_->rootObjects();
    for (GameObject* go : roots) fn(go);
  }
}

GameObject* Engine::FindGameObject(const std::string& name) const {
  GameObject* found = nullptr;
  std::function<void(GameObject*)> visit = [&](GameObject* go) {
    // An inactive object hides its whole subtree. The first match in depth-first order wins when
    // names repeat.
    if (found || !go->activeInHierarchy()) return;
    if (go->name == name) {
      found = go;
      return;
    }
    for (Transform* child : go->transform().children()) visit(&child->gameObject());
  };
  ForEachRoot(visit);
  return found;
}

// --- scenes ---

Scene* Engine::CreateScene(const std::string& name) {
  // Handles count up from 1, as the persistent scene has 0.
  scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
  Scene* s = scenes_.back().get();
  s->SetLoaded(true);
  if (!activeScene_) activeScene_ = s;
  return s;
}

void Engine::CloseScene(Scene* scene) {
  if (!scene || scene == persistent_.get()) return;
  // Runs while the scene is still listed and loaded, so OnDestroy hooks can still find it.
  scene->DestroyAllObjects();
  scene->SetLoaded(false);
  if (activeScene_ == scene) activeScene_ = nullptr;
  std::erase_if(scenes_, [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
  if (!activeScene_ && !scenes_.empty()) activeScene_ = scenes_.front().get();
}

std::vector<Scene*> Engine::scenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  return out;
}

Scene* Engine::FindScene(const std::string& name) const {
  for (const auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

void Engine::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  Transform& t = go->transform();
  // Scenes list only root objects, so a child has to leave its parent before it can change lists.
  if (t.parent()) t.SetParent(nullptr, true);
  if (go->scene() == persistent_.get()) return;
  if (Scene* s = go->scene()) s->RemoveRoot(go);
  persistent_->AddRoot(go);
  go->SetSceneRecursive(persistent_.get());
}

// --- application events ---

template <class Fn>
static void ForEachActiveComponent(const Engine& engine, Fn fn) {
  // Collected before any call, so a hook may create or destroy objects. Only survival is checked
  // again: a component disabled by an earlier hook is still called.
  std::vector<Ref<Component>> targets;
  std::function<void(GameObject*)> visit = [&](GameObject* go) {
    if (!go->activeInHierarchy()) return;
    for (const auto& c : go->components())
      if (c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (Transform* child : go->transform().children()) visit(&child->gameObject());
  };
  engine.ForEachRoot(visit);
  for (Ref<Component>& r : targets)
    if (Component* c = r.Get()) fn(c);
}

void Engine::SendApplicationFocus(bool hasFocus) {
  ForEachActiveComponent(*this, [&](Component* c) { c->OnApplicationFocus(hasFocus); });
}
void Engine::SendApplicationPause(bool paused) {
  ForEachActiveComponent(*this, [&](Component* c) { c->OnApplicationPause(paused); });
  ForEachSystem([&](System& s) { s.OnApplicationPause(paused); });
}
void Engine::SendApplicationQuit() {
  ForEachActiveComponent(*this, [&](Component* c) { c->OnApplicationQuit(); });
  ForEachSystem([&](System& s) { s.OnApplicationQuit(); });
}

// --- time accessors ---

namespace Time {
// Time is summed in double and narrowed to float only here, so rounding doesn't build up over a
// long run.
float deltaTime() { return static_cast<float>(Engine::Current().time().deltaTime); }
float unscaledDeltaTime() { return static_cast<float>(Engine::Current().time().unscaledDeltaTime); }
float fixedDeltaTime() { return static_cast<float>(Engine::Current().time().fixedDeltaTime); }
float time() { return static_cast<float>(Engine::Current().time().time); }
float unscaledTime() { return static_cast<float>(Engine::Current().time().unscaledTime); }
float timeScale() { return static_cast<float>(Engine::Current().time().timeScale); }
// Negative scales become 0, which keeps scaled time from running backwards.
void SetTimeScale(float scale) { Engine::Current().time().timeScale = std::max(0.0f, scale); }
double realtimeSinceStartup() { return Engine::Current().time().realtimeSinceStartup; }
int64_t frameCount() { return Engine::Current().time().frameCount; }
}  // namespace Time

}  // namespace engine
