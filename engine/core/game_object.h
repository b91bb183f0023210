#pragma once
// Scene objects: a name, an active flag, a layer, a tag, a transform and an
// ordered list of components. An object is owned by its parent, a root
// object by its scene. Destroy is deferred to the end of the frame.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // Makes an active, empty object at the root of `scene` (default: the
  // active scene). The scene owns it.
  static GameObject* Create(const std::string& name = "GameObject", Scene* scene = nullptr);
  // Copies `original` (components with their fields, children, active flags)
  // under `parent`. References inside the copied hierarchy point at the copy.
  static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                 bool worldPositionStays = false);
  // Destroys an object (with its children) or a component at the end of the frame.
  static void Destroy(Object* target);
  // Destroys at once. Only for teardown code that owns the whole scene.
  static void DestroyImmediate(GameObject* target);

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every ancestor active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool CompareTag(const std::string& t) const { return tag == t; }

  template <class T>
  T* AddComponent();
  // Adds a component made elsewhere (the type registry uses this).
  Component* AddComponent(std::unique_ptr<Component> component, const TypeInfo* type, unsigned hooks);

  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  ~GameObject() override;

 private:
  friend class Transform;
  friend class Component;
  friend class Scene;
  friend class Engine;
  explicit GameObject(std::string name);

  void SetSceneRecursive(Scene* scene);
  // Called after anything that may change activeInHierarchy of this subtree.
  void OnHierarchyActiveChanged(bool wasActive);
  void RefreshActive(bool parentActive);
  void ActivateComponents();
  void DeactivateComponents();
  void DestroyNow();

  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
};

const TypeInfo* FindTypeInfoFor(const std::type_info& type);

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T*>(AddComponent(std::make_unique<T>(), FindTypeInfoFor(typeid(T)), ComponentHookBitsOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (c->IsAlive() && !c->IsDestroyRequested())
      if (T* t = c->As<T>()) return t;
  return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_)
    if (!c->IsDestroyRequested())
      if (T* t = c->As<T>()) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children())
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  GetComponents<T>(out);
  for (Transform* child : transform_->children()) child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
