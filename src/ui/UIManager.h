#pragma once
// The view stack: one stack of views per layer. Pushes and pops are
// step-wise (they wait for the views' show and hide animations); requests
// made while one runs are queued and run one per frame, in arrival order.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "appcore/Singleton.h"
#include "engine/scene/resources.h"
#include "ui/UIView.h"

class UIManager : public Lumetta::Utilities::SingletonPersistent<UIManager> {
 public:
  using ViewCallback = std::function<void(UIView*)>;
  using DoneCallback = std::function<void()>;

  class MenuCommand {
   public:
    virtual ~MenuCommand() = default;
    virtual void Run(UIManager& manager) = 0;
  };
  class PushMenuCommand;
  class PopMenuCommand;
  class GetTopMenuCommand;

  // The layer nodes of the UI canvas, BACKGROUND, FOREGROUND, OVERLAY.
  std::vector<engine::Ref<engine::Transform>> LayerTransforms;

  void PushView(const std::string& path, UILayer layer, ViewCallback callback);
  void PopView(UILayer layer, DoneCallback callback);
  void PopView(UIView* view, DoneCallback callback);
  void GetTopView(UILayer layer, ViewCallback callback);
  template <class T>
  T* GetActiveView(UILayer layer) const {
    for (const engine::Ref<UIView>& v : Stack(layer))
      if (T* t = dynamic_cast<T*>(v.Get())) return t;
    return nullptr;
  }
  bool IsLayerEmpty(UILayer layer) const { return Stack(layer).empty(); }
  bool IsReady() const { return !isInTransition && queueCommands.empty(); }
  bool IsInTransition() const { return isInTransition; }
  // Finishes in the first frame in which IsReady() holds (checked at once).
  engine::Task WaitForReady();
  std::shared_ptr<engine::Template> GetViewTemplate(const std::string& path);

  void Update() override;

 private:
  const std::vector<engine::Ref<UIView>>& Stack(UILayer layer) const { return viewStacks[static_cast<int>(layer)]; }
  std::vector<engine::Ref<UIView>>& Stack(UILayer layer) { return viewStacks[static_cast<int>(layer)]; }
  void StartPush(const std::string& path, UILayer layer, ViewCallback callback);
  void StartPop(UILayer layer, DoneCallback callback);
  engine::Task Push(std::string path, UILayer layer, ViewCallback callback);
  engine::Task Pop(UILayer layer, DoneCallback callback);

  std::map<std::string, std::shared_ptr<engine::Template>> viewTemplateCache;
  std::array<std::vector<engine::Ref<UIView>>, static_cast<int>(UILayer::COUNT)> viewStacks;
  std::deque<std::unique_ptr<MenuCommand>> queueCommands;
  bool isInTransition = false;
};

// Registers "UIManager", "UIView" and "ViewFade" for scene files.
void RegisterViewStackTypes();
