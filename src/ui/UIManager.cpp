/*
 * Runs pushes and pops of views as coroutines, one at a time. A request starts at once when no
 * transition runs and the queue is empty; otherwise it becomes a command that Update runs later.
 * isInTransition is the lock: StartPush and StartPop set it before the task starts, and each way
 * out of Push and Pop has to clear it, or the queue would stall.
 */
#include "ui/UIManager.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "ui/ViewFade.h"

using engine::Ref;

class UIManager::PushMenuCommand final : public UIManager::MenuCommand {
 public:
  PushMenuCommand(std::string p, UILayer l, ViewCallback c) : path(std::move(p)), layer(l), callback(std::move(c)) {}
  void Run(UIManager& m) override { m.StartPush(path, layer, callback); }
  std::string path;
  UILayer layer;
  ViewCallback callback;
};

class UIManager::PopMenuCommand final : public UIManager::MenuCommand {
 public:
  PopMenuCommand(UILayer l, DoneCallback c) : layer(l), callback(std::move(c)) {}
  void Run(UIManager& m) override { m.StartPop(layer, callback); }
  UILayer layer;
  DoneCallback callback;
};

class UIManager::GetTopMenuCommand final : public UIManager::MenuCommand {
 public:
  GetTopMenuCommand(UILayer l, ViewCallback c) : layer(l), callback(std::move(c)) {}
  void Run(UIManager& m) override {
    const auto& stack = m.Stack(layer);
    if (callback) callback(stack.empty() ? nullptr : stack.back().Get());
  }
  UILayer layer;
  ViewCallback callback;
};

void UIManager::PushView(const std::string& path, UILayer layer, ViewCallback callback) {
  if (IsReady()) StartPush(path, layer, std::move(callback));
  else queueCommands.push_back(std::make_unique<PushMenuCommand>(path, layer, std::move(callback)));
}

void UIManager::PopView(UILayer layer, DoneCallback callback) {
  if (IsReady()) StartPop(layer, std::move(callback));
  else queueCommands.push_back(std::make_unique<PopMenuCommand>(layer, std::move(callback)));
}

void UIManager::PopView(UIView* view, DoneCallback callback) {
  if (view) PopView(view->GetLayer(), std::move(callback));
}

// Queued like a push or pop, so the callback sees the layer as earlier requests leave it.
void UIManager::GetTopView(UILayer layer, ViewCallback callback) {
  if (IsReady()) GetTopMenuCommand(layer, std::move(callback)).Run(*this);
  else queueCommands.push_back(std::make_unique<GetTopMenuCommand>(layer, std::move(callback)));
}

engine::Task UIManager::WaitForReady() {
  while (!IsReady()) co_await engine::NextFrame();
}

std::shared_ptr<engine::Template> UIManager::GetViewTemplate(const std::string& path) {
  if (auto it = viewTemplateCache.find(path); it != viewTemplateCache.end()) return it->second;
  auto tmpl = engine::Resources::Load(path);
  // A failed load isn't cached, so the next request for the path tries again.
  if (tmpl) viewTemplateCache[path] = tmpl;
  return tmpl;
}

void UIManager::Update() {
  // One queued command per frame, and only between transitions.
  if (isInTransition || queueCommands.empty()) return;
  // Taken off the queue before it runs, so a callback that makes new requests doesn't meet its own
  // command at the front.
  std::unique_ptr<MenuCommand> command = std::move(queueCommands.front());
  queueCommands.pop_front();
  command->Run(*this);
}

void UIManager::StartPush(const std::string& path, UILayer layer, ViewCallback callback) {
  isInTransition = true;
  StartTask(Push(path, layer, std::move(callback)));
}

void UIManager::StartPop(UILayer layer, DoneCallback callback) {
  if (Stack(layer).empty()) return;  // nothing to pop: no callback, still ready
  isInTransition = true;
  StartTask(Pop(layer, std::move(callback)));
}

// The path and callback are taken by value because the coroutine can outlive the command or caller
// that supplied them.
engine::Task UIManager::Push(std::string path, UILayer layer, ViewCallback callback) {
  const int index = static_cast<int>(layer);
  std::shared_ptr<engine::Template> tmpl = GetViewTemplate(path);
  engine::Transform* parent = index < static_cast<int>(LayerTransforms.size()) ? LayerTransforms[index].Get() : nullptr;
  engine::GameObject* go = tmpl ? tmpl->Instantiate(parent ? parent : &transform()) : nullptr;
  UIView* view = go ? go->GetComponent<UIView>() : nullptr;
  if (!view) {
    // The known paths all hold a view; anything else is a content fault.
    engine::LogError("[UIManager]view template \"" + path + "\" has no UIView");
    if (go) engine::GameObject::Destroy(go);
    isInTransition = false;
    co_return;
  }
  Ref<UIView> ref(view);
  view->SetLayer(layer);
  view->OnLoaded();
  view->PlayShowAnimation();
  while (ref && ref->IsInAnimation()) co_await engine::NextFrame();
  // The view was destroyed during its show animation: it never enters the stack and the callback
  // isn't called.
  if (!ref) {
    isInTransition = false;
    co_return;
  }
  auto& stack = Stack(layer);
  std::erase_if(stack, [](const Ref<UIView>& v) { return !v; });
  const size_t n = stack.size();
  ref->OnActivated();
  if (n > 0 && stack.back()) stack.back()->OnDeactivated();
  if (ref->isFullscreen) {
    // Hides what the new fullscreen view covers, down to and including the next fullscreen one.
    // With A (fullscreen), B, C (fullscreen), D on the stack, pushing a fullscreen E hides D and C
    // and stops there; A and B were already hidden when C was pushed.
    for (size_t i = n; i-- > 0;) {
      UIView* below = stack[i].Get();
      if (!below) continue;
      below->SetActive(false);
      if (below->isFullscreen) break;
    }
  }
  stack.push_back(ref);
  // Cleared before the callback, so that a push or pop made inside it can start at once if nothing
  // is queued.
  isInTransition = false;
  if (callback) callback(ref.Get());
}

engine::Task UIManager::Pop(UILayer layer, DoneCallback callback) {
  auto& stack = Stack(layer);
  // StartPop has checked that the stack isn't empty, and the flag holds back other pushes and pops
  // meanwhile.
  Ref<UIView> removed = stack.back();
  stack.pop_back();
  if (!stack.empty() && stack.back()) stack.back()->OnActivated();
  if (removed) removed->OnDeactivated();
  if (removed && removed->isFullscreen) {
    // The reverse of the walk in Push: popping E shows D and C again and leaves A and B hidden
    // under C. It comes before the hide animation, so the views below are already active while it
    // plays.
    for (size_t i = stack.size(); i-- > 0;) {
      UIView* below = stack[i].Get();
      if (!below) continue;
      below->SetActive(true);
      if (below->isFullscreen) break;
    }
  }
  if (removed) {
    removed->PlayHideAnimation();
    while (removed && removed->IsInAnimation()) co_await engine::NextFrame();
  }
  if (removed) {
    removed->OnUnloaded();
    removed->Destroy();
  }
  // The manager stays busy until the frame ends, so no queued command starts before then.
  co_await engine::EndOfFrame();
  isInTransition = false;
  if (callback) callback();
}

void RegisterViewStackTypes() {
  RegisterViewFadeTypes();
  engine::RegisterComponent<UIView>("UIView")
      .Field("isFullscreen", &UIView::isFullscreen)
      .Method("OnStartPlayingAnimShow", &UIView::OnStartPlayingAnimShow)
      .Method("OnEndPlayingAnimShow", &UIView::OnEndPlayingAnimShow)
      .Method("OnStartPlayingAnimHide", &UIView::OnStartPlayingAnimHide)
      .Method("OnEndPlayingAnimHide", &UIView::OnEndPlayingAnimHide)
      .Method("OnClose", &UIView::OnClose);
  engine::RegisterComponent<UIManager>("UIManager").Field("LayerTransforms", &UIManager::LayerTransforms);
}
