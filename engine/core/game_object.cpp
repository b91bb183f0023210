/*
 * Runs the life of scene objects and their components: creation, activation, cloning and
 * destruction, and the order in which hooks fire. Activity flows down the tree: a changed flag
 * reaches RefreshActive, which runs an object's own component hooks before it goes on to the
 * children. Each component's awoken_ and enabledCalled_ flags record which hooks have been called,
 * so that Awake is not repeated and OnDisable answers an earlier OnEnable. Cloning builds an
 * inactive copy, then copies the fields, then restores the active flags.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->owner_ = this;
  // The Transform counts as awoken from the start, so ActivateComponents does not call Awake on
  // it.
  t->awoken_ = true;
  t->BindCastTable();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Scene* scene) {
  Engine& engine = Engine::Current();
  if (!scene) scene = engine.activeScene();
  if (!scene) scene = engine.CreateScene("Untitled");
  // The constructor is private, which rules out make_unique.
  GameObject* go = engine.AdoptObject(std::unique_ptr<GameObject>(new GameObject(name)));
  go->scene_ = scene;
  scene->AddRoot(go);
  // Set directly, without RefreshActive: the only component so far is the Transform, which needs
  // no Awake.
  go->activeInHierarchy_ = true;
  return go;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, const TypeInfo* type, unsigned hooks) {
  Component* c = component.get();
  c->owner_ = this;
  c->type_ = type;
  c->hooks_ = hooks;
  c->BindCastTable();
  components_.push_back(std::move(component));
  // On an inactive object no hook runs here; ActivateComponents calls Awake once the object
  // becomes active.
  if (activeInHierarchy_) {
    c->awoken_ = true;
    c->Awake();
    // Awake may have disabled or destroyed the component, or switched the object off, so the state
    // is read after it.
    if (c->enabled_ && !c->IsDestroyRequested() && activeInHierarchy_) {
      Engine& engine = Engine::Current();
      c->enabledCalled_ = true;
      engine.RegisterActive(c);
      engine.QueueStart(c);
      c->OnEnable();
    }
  }
  return c;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  const bool wasActive = activeInHierarchy_;
  activeSelf_ = active;
  OnHierarchyActiveChanged(wasActive);
}

void GameObject::OnHierarchyActiveChanged(bool /*wasActive*/) {
  const Transform* parent = transform_->parent();
  RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
}

void GameObject::RefreshActive(bool parentActive) {
  // Under an inactive parent, SetActive(true) gives false && true = false here, equal to the
  // stored value: only activeSelf_ has changed and no hook runs. A requested destruction also
  // keeps the object inactive.
  const bool now = parentActive && activeSelf_ && !IsDestroyRequested();
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) ActivateComponents();
  else DeactivateComponents();
  // Hooks may change the child list, so the loop walks a copy of it.
  const std::vector<Transform*> children = transform_->children();
  for (Transform* child : children)
    if (child->IsAlive()) child->gameObject().RefreshActive(activeInHierarchy_);
}

void GameObject::ActivateComponents() {
  Engine& engine = Engine::Current();
  // Index loop: hooks may add components to this object.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component* c = components_[i].get();
    if (c->IsDestroyRequested()) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    if (c->enabled_ && !c->enabledCalled_ && activeInHierarchy_) {
      // Set before OnEnable, so that a hook which deactivates its own object still gets the
      // matching OnDisable.
      c->enabledCalled_ = true;
      engine.RegisterActive(c);
      if (!c->started_) engine.QueueStart(c);
      c->OnEnable();
    }
  }
}

void GameObject::DeactivateComponents() {
  Engine& engine = Engine::Current();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    // Tasks are stopped even for a component whose OnEnable was not called.
    engine.tasks().StopOwner(c);
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      engine.UnregisterActive(c);
      c->OnDisable();
    }
  }
}

void GameObject::Destroy(Object* target) {
  if (!target || !target->IsAlive() || target->IsDestroyRequested()) return;
  // transform_ points at this component, so removing it alone would leave the object with a
  // dangling pointer.
  if (dynamic_cast<Transform*>(target)) {
    LogError("a Transform cannot be destroyed on its own; destroy its object");
    return;
  }
  Engine::Current().QueueDestroy(target);
}

void GameObject::DestroyImmediate(GameObject* target) {
  if (target && target->IsAlive()) target->DestroyNow();
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (Transform* child : transform_->children()) child->gameObject().SetSceneRecursive(scene);
}

static void CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* child : go.transform().children()) CollectSubtree(child->gameObject(), out);
}

void GameObject::DestroyNow() {
  Engine& engine = Engine::Current();
  // The list holds parents before children and is taken before any hook can alter the tree. For A
  // with child B, OnDisable runs on A then B, OnDestroy on A then B, and the objects are marked
  // dead as B then A.
  std::vector<GameObject*> subtree;
  CollectSubtree(*this, subtree);
  // With this flag set RefreshActive yields false, so a hook that calls SetActive(true) cannot
  // wake part of the subtree again.
  for (GameObject* go : subtree) go->destroyRequested_ = true;
  // Disable hooks first (the whole subtree goes inactive), then destroy hooks.
  for (GameObject* go : subtree)
    if (go->activeInHierarchy_) {
      go->activeInHierarchy_ = false;
      go->DeactivateComponents();
    }
  for (GameObject* go : subtree) {
    engine.NotifyObjectDestroyed(*go);
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      engine.tasks().StopOwner(c);
      if (c->awoken_ && c->IsAlive()) c->OnDestroy();
      c->MarkDead();
    }
  }
  transform_->DetachFromParentList();
  transform_->parent_ = nullptr;
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    (*it)->MarkDead();
    engine.ForgetObject(*it);
  }
}

void Engine::DestroyComponentNow(Component* c) {
  if (!c->IsAlive()) return;
  GameObject& go = c->gameObject();
  tasks_.StopOwner(c);
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    UnregisterActive(c);
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  c->MarkDead();
  // Erasing the owning pointer frees the component, so c must not be used after this.
  std::erase_if(go.components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

// --- cloning ---

static GameObject* CloneStructure(const GameObject& original, Transform* parent, CloneContext& ctx,
                                  std::vector<std::pair<const Component*, Component*>>& pairs) {
  Engine& engine = Engine::Current();
  Scene* scene = parent ? parent->gameObject().scene() : engine.activeScene();
  GameObject* copy = GameObject::Create(original.name, scene);
  copy->tag = original.tag;
  copy->layer = original.layer;
  // Build inactive so no hook runs before every field is copied.
  copy->SetActive(false);
  // Objects, transforms and components all go into the map, so that a Ref to any of them can be
  // pointed at its copy.
  ctx.map[&original] = copy;
  ctx.map[&original.transform()] = &copy->transform();
  copy->transform().SetParent(parent, false);
  copy->transform().SetLocalPosition(original.transform().localPosition());
  copy->transform().SetLocalRotation(original.transform().localRotation());
  copy->transform().SetLocalScale(original.transform().localScale());
  for (const auto& c : original.components()) {
    // Create has already given the copy its own Transform.
    if (c.get() == &original.transform() || c->IsDestroyRequested()) continue;
    const TypeInfo* type = c->typeInfo();
    if (!type || !type->create) {
      LogError("cannot copy a component of an unregistered type on \"" + original.name + "\"");
      continue;
    }
    Component* cc = copy->AddComponent(type->create(), type, type->hookBits);
    // Must precede activation, because ActivateComponents calls OnEnable only on enabled
    // components.
    cc->SetEnabled(c->enabled());
    ctx.map[c.get()] = cc;
    pairs.emplace_back(c.get(), cc);
  }
  for (Transform* child : original.transform().children())
    if (!child->gameObject().IsDestroyRequested()) CloneStructure(child->gameObject(), &copy->transform(), ctx, pairs);
  return copy;
}

static void RestoreActive(const GameObject& original, GameObject& copy) {
  for (int i = 0; i < original.transform().childCount() && i < copy.transform().childCount(); ++i)
    RestoreActive(original.transform().GetChild(i)->gameObject(), copy.transform().GetChild(i)->gameObject());
  // While the copy's root is off, SetActive(true) on a child only sets its flag. The root's call
  // comes last and activates from the top down.
  copy.SetActive(original.activeSelf());
}

GameObject* GameObject::Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  CloneContext ctx;
  std::vector<std::pair<const Component*, Component*>> pairs;
  GameObject* copy = CloneStructure(original, parent, ctx, pairs);
  // Replaces the copied local position and rotation with the original's world ones; the scale
  // stays the local value.
  if (worldPositionStays) {
    copy->transform().SetPosition(original.transform().position());
    copy->transform().SetRotation(original.transform().rotation());
  }
  // Fields wait until the whole tree is mapped: a root component may refer to a child that is
  // cloned after it. typeInfo() is not null here, since CloneStructure records only components
  // with a type.
  for (auto& [from, to] : pairs)
    for (const FieldInfo& f : from->typeInfo()->fields) f.copy(from, to, ctx);
  // Children before the root, so that the root's activation wakes the whole
  // copy at once, after every field has been copied.
  RestoreActive(original, *copy);
  return copy;
}

}  // namespace engine
