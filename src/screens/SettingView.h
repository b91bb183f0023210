#pragma once
// The settings screen (FOREGROUND, fullscreen): music and sound toggles,
// language, community link, version line, and the developer-mode unlock
// keyed in Morse on the two toggles (sound a dot, music a dash; see
// MorseUnlock.h). Buttons call the On...Pressed methods by name.
#include <memory>
#include <vector>

#include "crosspromo/CrossPromoButton.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "screens/MorseUnlock.h"
#include "services/build_settings/GameInfo.h"
#include "ui/EventListener.h"
#include "ui/UIView.h"

class SettingView : public UIView {
 public:
  static constexpr const char* PATH = "UI/Views/SettingView";
  static constexpr int ACTIVE = 0;    // sprites index of "on"
  static constexpr int DEACTIVE = 1;  // sprites index of "off"
  static constexpr const char* CHEAT_ACTIVATED = "Cheat Activated";

  engine::Ref<engine::Image> musicButton;
  engine::Ref<engine::Image> sfxButton;
  engine::Ref<engine::Image> languageImage;
  // The toggles' grounds: [ACTIVE] "on", [DEACTIVE] "off".
  std::vector<std::shared_ptr<engine::Texture>> sprites;
  engine::Ref<Lumetta::SDK::CrossPromoButton> crossPromoButton;  // may be absent
  std::shared_ptr<Lumetta::SDK::GameInfo> gameInfo;
  engine::Ref<engine::Text> debugInfo;

  void OnMusicPressed();
  void OnSoundPressed();
  void OnLanguagePressed();
  void OnChatPressed();

  const MorseUnlock& cheat() const { return cheat_; }

  void OnLoaded() override;
  void OnUnloaded() override { Unsubscribe(); }
  void OnDestroy() override { Unsubscribe(); }
  void Update() override;

 private:
  void UpdateLanguageImage();
  void UpdateSoundSprites();
  void Unlock();
  void Unsubscribe();

  MorseUnlock cheat_;
  CallbackList::Id languageSubscription_ = 0;
};
