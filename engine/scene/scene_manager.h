#pragma once
// Loading and unloading scenes by name from the packaged scene index.
// Loading is additive and asynchronous: the file is read and parsed on a
// worker thread; the objects are built on the main thread, at the start of
// a frame, once activation is allowed. While activation is held back the
// progress stops at 0.9. On the virtual clock the read completes on the
// first frame after the call, so headless runs are repeatable.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/scene/scene_index.h"

namespace engine {

struct ParsedFile;

enum class LoadSceneMode { Single, Additive };

class AsyncOperation {
 public:
  // 0 while reading, 0.9 once read (and held), 1 when done.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // When false the loaded scene waits at 0.9 until this is set to true.
  bool allowSceneActivation = true;
  // The loaded scene once done (nullptr on failure or for an unload).
  Scene* scene() const { return scene_; }
  // Why the operation failed; empty on success.
  const std::string& error() const { return error_; }
  Event<> completed;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  Scene* scene_ = nullptr;
  std::string error_;
};

class SceneManager final : public System {
 public:
  // The scene manager of the current engine (made at set-up, else throws).
  static SceneManager& Get();
  SceneManager();
  ~SceneManager() override;

  // Starts loading scene `name` from the index. A name that is not in the
  // index fails at once (the operation is done, with an error).
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
  // Loads at once on the calling (main) thread; nullptr on failure.
  Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
  // Destroys the scene's objects at the end of this frame; done next frame.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

  // Loaded scenes in load order (the persistent scene not included).
  std::vector<Scene*> loadedScenes() const { return Engine::Current().scenes(); }
  int sceneCount() const { return static_cast<int>(loadedScenes().size()); }
  Scene* GetSceneByName(const std::string& name) const { return Engine::Current().FindScene(name); }

  // The index used to find scenes (default: the packaged one).
  void SetIndex(const SceneIndex& index) {
    index_ = index;
    hasIndex_ = true;
  }
  const SceneIndex& index() const { return hasIndex_ ? index_ : SceneIndex::Packaged(); }

  void BeginFrame() override;

 private:
  // A load started and not yet finished (the read file inside).
  struct PendingLoad;
  struct PendingUnload {
    Scene* scene;
    std::shared_ptr<AsyncOperation> op;
  };
  Scene* Instantiate(const std::string& name, LoadSceneMode mode, const ParsedFile& file, std::string* error);
  static void Finish(AsyncOperation& op, Scene* scene, std::string error);

  SceneIndex index_;
  bool hasIndex_ = false;
  std::vector<std::unique_ptr<PendingLoad>> loads_;
  std::vector<PendingUnload> unloads_;
};

}  // namespace engine
