/*
 * Turns each touch of the frame into pointer callbacks on components. BeginFrame updates the
 * touch's entry in pointers_, casts its position with Raycast and passes both to Press, Move or
 * Release by phase. Press picks the handler objects by climbing from the hit object and keeps them
 * in the entry, so later phases reach the same objects wherever the finger goes. Hover is worked
 * out again in all three by comparing the old and new parent chains. Entries are dropped once
 * their finger has left the input's touch list.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/required_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

EventSystem& EventSystem::Get() { return RequiredSystem<EventSystem>("EventSystem"); }

namespace {

// The nearest object, from `go` up through its parents, with an active
// component implementing H.
template <class H>
GameObject* FindHandlerObject(GameObject* go) {
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject().components())
      if (c->isActiveAndEnabled() && c->As<H>()) return &t->gameObject();
  }
  return nullptr;
}

// Calls `fn` on every active handler H of `go`; false when it has none.
template <class H, class Fn>
bool Execute(GameObject* go, Fn fn) {
  if (!go) return false;
  // Gathered as Refs before any call, because a handler may add, remove or destroy components; one
  // that is gone by its turn is skipped.
  std::vector<Ref<Component>> handlers;
  for (const auto& c : go->components())
    if (c->isActiveAndEnabled() && c->As<H>()) handlers.emplace_back(c.get());
  for (Ref<Component>& r : handlers)
    if (Component* c = r.Get()) fn(*c->As<H>());
  return !handlers.empty();
}

template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* go, Fn fn) {
  GameObject* target = FindHandlerObject<H>(go);
  Execute<H>(target, fn);
  return target;
}

// Topmost element of a canvas subtree taking touches at `screen`: later
// siblings draw above earlier ones, children above their parent.
GameObject* TopHit(GameObject& go, const Vec2& screen) {
  // An inactive object ends the search for its whole subtree. Children are tried without asking
  // whether the point lies in their parent, so a child that sticks out can still be hit.
  if (!go.activeInHierarchy()) return nullptr;
  const auto& children = go.transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (GameObject* hit = TopHit((*it)->gameObject(), screen)) return hit;
  for (const auto& c : go.components())
    if (auto* g = c->As<Graphic>(); g && g->isActiveAndEnabled() && g->HitTest(screen)) return &go;
  return nullptr;
}

}  // namespace

RaycastResult EventSystem::RaycastUI(const Vec2& screen) const {
  // Nothing moves while the elements are tested: each is laid out once.
  const RectLayoutPass layout;
  std::vector<Canvas*> canvases = Engine::Current().FindObjectsOfType<Canvas>();
  // Nested canvases are part of their root canvas's tree.
  std::erase_if(canvases, [](Canvas* c) {
    const Transform* p = c->transform().parent();
    return p && p->gameObject().GetComponentInParent<Canvas>();
  });
  // Highest sorting order first; among equals the later one is on top.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  // Walking the ascending list backwards gives the top first: with orders 0, 5, 5 the second 5 is
  // tried, then the first, then 0.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (GameObject* hit = TopHit((*it)->gameObject(), screen))
      return RaycastResult{Ref<GameObject>(hit), {screen.x, screen.y, 0}, true};
  return {};
}

RaycastResult EventSystem::Raycast(const Vec2& screen) const {
  RaycastResult ui = RaycastUI(screen);
  // A UI hit ends the cast here, which is how UI elements keep touches from the drawing areas
  // behind them.
  if (ui.gameObject || !screenToRay) return ui;
  const PointerRay ray = screenToRay(screen);
  PointerHit hit;
  if (!RaycastPointer(ray.origin, ray.direction, raycastDistance, raycastLayerMask, hit)) return {};
  return RaycastResult{Ref<GameObject>(hit.gameObject), hit.point, false};
}

void EventSystem::UseMainCamera() {
  screenToRay = [](const Vec2& screen) {
    Camera* camera = Camera::main();
    // From z = -1000 the default raycastDistance of 1000 just reaches z = 0.
    if (!camera) return PointerRay{{screen.x, screen.y, -1000}, {0, 0, 1}};
    const Ray ray = camera->ScreenPointToRay(screen);
    return PointerRay{ray.origin, ray.direction};
  };
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && static_cast<bool>(it->second.pointerCurrentRaycast.gameObject);
}

void EventSystem::UpdateHover(PointerEventData& data, GameObject* now) {
  GameObject* before = data.pointerEnter.Get();
  if (before == now) return;
  // Exit the old chain up to the common parent, enter the new one.
  const Transform* common = nullptr;
  // Going from A/B to A/C stops at A: B gets the exit, C the enter and A neither. With no common
  // parent, both chains are walked to their roots.
  for (Transform* t = now ? &now->transform() : nullptr; t && !common; t = t->parent())
    if (before && before->transform().IsChildOf(t)) common = t;
  for (Transform* t = before ? &before->transform() : nullptr; t && t != common; t = t->parent())
    Execute<IPointerExitHandler>(&t->gameObject(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  // Set between the two walks: exit handlers still read the old object here, enter handlers the
  // new one.
  data.pointerEnter = Ref<GameObject>(now);
  for (Transform* t = now ? &now->transform() : nullptr; t && t != common; t = t->parent())
    Execute<IPointerEnterHandler>(&t->gameObject(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Press(PointerEventData& data, const RaycastResult& hit) {
  data.pressPosition = data.position;
  data.pointerPressRaycast = hit;
  data.pointerCurrentRaycast = hit;
  data.eligibleForClick = true;
  data.dragging = false;
  GameObject* go = hit.gameObject.Get();
  UpdateHover(data, go);
  GameObject* pressed =
      ExecuteHierarchy<IPointerDownHandler>(go, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // An object with only a click handler still has to count as pressed, or Release would never
  // click it.
  if (!pressed) pressed = FindHandlerObject<IPointerClickHandler>(go);
  data.pointerPress = Ref<GameObject>(pressed);
  data.pointerDrag = Ref<GameObject>(FindHandlerObject<IDragHandler>(go));
}

void EventSystem::Move(PointerEventData& data, const RaycastResult& hit) {
  data.pointerCurrentRaycast = hit;
  UpdateHover(data, hit.gameObject.Get());
  GameObject* drag = data.pointerDrag.Get();
  if (!drag || data.delta == Vec2(0, 0)) return;
  // Distance is measured from the press, not from the last event: with the threshold 10, a press
  // at (100, 100) starts dragging at (106, 108). The same call then goes on to the first OnDrag.
  if (!data.dragging && glm::length(data.position - data.pressPosition) >= dragThreshold) {
    data.dragging = true;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    // A press on something else than the dragged object is let go.
    if (data.pointerPress.Get() != drag) {
      Execute<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
      data.eligibleForClick = false;
      data.pointerPress.Reset();
    }
  }
  if (data.dragging) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, const RaycastResult& hit) {
  data.pointerCurrentRaycast = hit;
  GameObject* pressed = data.pointerPress.Get();
  Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // The nearest click handler under the lifted finger must be the very object that took the press.
  // Up comes before click and click before the end of the drag; the targets are cleared only after
  // all three.
  if (pressed && data.eligibleForClick && FindHandlerObject<IPointerClickHandler>(hit.gameObject.Get()) == pressed)
    Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.pointerPress.Reset();
  data.pointerDrag.Reset();
  data.dragging = false;
  UpdateHover(data, nullptr);  // a lifted finger is over nothing
}

void EventSystem::BeginFrame() {
  const Input& input = Input::Get();
  for (const Touch& t : input.touches()) {
    PointerEventData& data = pointers_[t.fingerId];
    data.pointerId = t.fingerId;
    // Must come before position is overwritten. At Began the entry is new or left from an earlier
    // touch, so a difference would be meaningless.
    data.delta = t.phase == TouchPhase::Began ? Vec2(0, 0) : t.position - data.position;
    data.position = t.position;
    const RaycastResult hit = Raycast(t.position);
    switch (t.phase) {
      case TouchPhase::Began: Press(data, hit); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: Move(data, hit); break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: Release(data, hit); break;
    }
  }
  // Forget pointers whose touch is gone, keeping the last one's state for
  // IsPointerOverGameObject until its finger lifts.
  std::erase_if(pointers_, [&](const auto& p) {
    return std::none_of(input.touches().begin(), input.touches().end(),
                        [&](const Touch& t) { return t.fingerId == p.first; });
  });
}

}  // namespace engine
