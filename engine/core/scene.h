#pragma once
// A scene: a named, ordered list of root objects. The scene owns them.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
  ~Scene();
  Scene(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  // False while a scene is still being built or after it was unloaded.
  bool isLoaded() const { return loaded_; }
  void SetLoaded(bool loaded) { loaded_ = loaded; }

  const std::vector<GameObject*>& rootObjects() const { return roots_; }
  // Destroys every object of the scene now (used by unloading and teardown).
  void DestroyAllObjects();

 private:
  friend class GameObject;
  friend class Transform;
  friend class Engine;
  void AddRoot(GameObject* go);
  void RemoveRoot(GameObject* go);
  int RootIndex(const GameObject* go) const;
  void MoveRoot(GameObject* go, int index);

  std::string name_;
  int handle_;
  bool loaded_ = false;
  // Root objects in order. The memory of every object is held by the
  // engine's object store, so reparenting never moves ownership; the scene
  // decides their lifetime (unloading destroys them).
  std::vector<GameObject*> roots_;
};

}  // namespace engine
