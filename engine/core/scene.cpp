/*
 * Keeps a scene's ordered list of roots and destroys them with the scene.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

Scene::~Scene() { DestroyAllObjects(); }

void Scene::DestroyAllObjects() {
  // Copy: destroying a root removes it from the list.
  const std::vector<GameObject*> roots = roots_;
  // Destroying one root may already have destroyed a later one in the copy, so each is checked
  // first.
  for (GameObject* go : roots)
    if (go->IsAlive()) GameObject::DestroyImmediate(go);
  roots_.clear();
}

void Scene::AddRoot(GameObject* go) { roots_.push_back(go); }
void Scene::RemoveRoot(GameObject* go) { std::erase(roots_, go); }

int Scene::RootIndex(const GameObject* go) const {
  auto it = std::find(roots_.begin(), roots_.end(), go);
  // Gives the list size when `go` is not a root here.
  return static_cast<int>(it - roots_.begin());
}

void Scene::MoveRoot(GameObject* go, int index) {
  std::erase(roots_, go);
  // The index counts positions after removal: moving A to 2 in A, B, C gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, go);
}

}  // namespace engine
