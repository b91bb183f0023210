/*
 * Runs start-up as a chain of coroutines, then keeps the services current while the app runs.
 * Start launches Booting, which prepares install time and tracking and hands over to
 * StartLoadingGame; that waits in turn for the identity, the configuration, the minimum splash
 * time and the game view before it turns to ads and sound mode. Virtual steps in between let a
 * subclass add its own work. Later, sound-mode and revenue callbacks only set flags that Update
 * consumes, and a return to focus repeats the requests that need a connection.
 */
#include "app/boot/Boot.h"

#include <charconv>
#include <stdexcept>

#include "ads/MaxMediation.h"
#include "appcore/OfflineData.h"
#include "crosspromo/CrossPromo.h"
#include "engine/core/time.h"
#include "localisation/Localization.h"
#include "services/adapters/FireBaseMgr.h"
#include "services/config/NewVersionChecker.h"
#include "services/config/RemoteConfig.h"
#include "services/identity/DeviceInfo.h"
#include "services/native/LumettaSDK.h"
#include "services/tracking/TrackingManager.h"
#include "services/util/Logger.h"
#include "services/util/TimeStamp.h"
#include "ui/UIManager.h"

namespace Lumetta {

using SDK::DeviceInfo;
using SDK::LumettaSDK;
using SDK::TrackingManager;
using Utilities::Logger;

// The two loops meet in ascending order, 0.009 at index 8 and 0.01 at index 9, which
// ConversionBin's first-match search relies on.
const std::array<float, 64> Boot::LTV_BIN = [] {
  std::array<float, 64> bins{};
  for (int i = 0; i < 9; ++i) bins[i] = 0.001f * (i + 1);
  for (int i = 9; i < 64; ++i) bins[i] = 0.01f * (i - 8);
  return bins;
}();

// Zero revenue lands in bin 0, 0.0095 passes 0.009 and stops at bin 9, and 0.60 exceeds the last
// bound, so it gets 63.
int Boot::ConversionBin(double revenue) {
  for (int i = 0; i < 64; ++i)
    if (revenue <= LTV_BIN[i]) return i;
  return 63;
}

std::string Boot::AuthorizationStatusName(int status) {
  switch (status) {
    case 1: return "restricted";
    case 2: return "denied";
    case 3: return "authorized";
    default: return "not_determined";
  }
}

std::optional<int64_t> Boot::ParseInstallTime(const std::string& text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing text such as "12x"; an empty or out-of-range text already fails
  // in from_chars.
  if (error != std::errc() || end != text.data() + text.size() || value == 0) return std::nullopt;
  return value;
}

double Boot::SecondsSince(double start) const { return engine::Time::realtimeSinceStartup() - start; }

// --- creation and the boot task ---

void Boot::Awake() {
  Utilities::SingletonPersistent<Boot>::Awake();
  if (IsDestroyRequested()) return;
  engine::Engine::Current().time().targetFrameRate = TARGET_FRAME_RATE;
  isInternetConnected = false;
  // Later steps dereference gameInfo without checking it, so start-up must not get past this point
  // without one.
  if (!gameInfo) throw std::runtime_error("Please add your GameInfo object to run the game");
}

void Boot::Start() { StartTask(Booting()); }

engine::Task Boot::Booting() {
  InternalInit();
  // Comes after InternalInit because that initialises the tracking this event goes through.
  TrackingManager::Instance()->FBAppActive([] { TrackingManager::Instance()->SendEvent("open"); });
  co_await StartLoadingGame(SPLASH_VIEW);
}

void Boot::InternalInit() {
  SetupInstallTime();
  LumettaSDK::SetupSoundModeDetector();
  if (links.initAttribution) links.initAttribution();
  TrackingManager::Instance()->Initialize(*gameInfo);
}

// Keeps the first valid time across runs, since UpdateConversionValue measures its window from it.
// A missing or unparsable entry is replaced by the current time and marks the run as a new
// install.
void Boot::SetupInstallTime() {
  installTime = 0;
  const std::optional<int64_t> stored = OfflineData::ContainsKey("INSTALL_TIME")
                                            ? ParseInstallTime(OfflineData::GetString("INSTALL_TIME", ""))
                                            : std::nullopt;
  if (stored) {
    installTime = *stored;
    newInstall = false;
    return;
  }
  installTime = Utils::GetTimeStamp();
  OfflineData::SetString("INSTALL_TIME", std::to_string(installTime));
  newInstall = true;
}

engine::Task Boot::PreGameLoading() { co_await engine::NextFrame(); }
engine::Task Boot::EndGameLoading() { co_await engine::NextFrame(); }
engine::Task Boot::PushGameView() { co_await engine::NextFrame(); }

// The path is taken by value so that it lives in the coroutine frame across every suspension; a
// reference could outlive the caller's string.
engine::Task Boot::StartLoadingGame(std::string splashScreenPath) {
  co_await PreGameLoading();
  TrackingManager::Instance()->SendEvent("loading_start");
  // Taken after PreGameLoading, so time spent in that step does not count towards the splash
  // minimum or the reported loading time.
  const double start = engine::Time::realtimeSinceStartup();
  OnStartBooting();
  UIManager* views = UIManager::Instance();
  if (views) {
    views->PushView(splashScreenPath, UILayer::OVERLAY, nullptr);
    co_await views->WaitForReady();
  }

  // Captured by reference, which works because the local stays in the suspended coroutine's frame
  // while the loop below polls it once per frame.
  bool identityLoaded = false;
  DeviceInfo::Instance().Init([&identityLoaded] { identityLoaded = true; });
  isInternetConnected = LumettaSDK::IsInternetConnected();
  while (!identityLoaded) co_await engine::NextFrame();
  DeviceInfo& identity = DeviceInfo::Instance();
  // Passes the identity on before first_open is sent, so tracking already has the ID by then.
  OnLMUIDCallback(identity.LMUID());
  if (identity.ShouldTrackFirstOpen()) {
    const std::string ad = identity.AdvertisingID().empty() ? "unk" : identity.AdvertisingID();
    TrackingManager::Instance()->SendEvent("first_open", ad + "," + identity.DeveloperDeviceID());
  }
  if (Localization* localization = Localization::Instance()) localization->Initialize();
  if (SDK::CrossPromo* promo = SDK::CrossPromo::Instance()) co_await promo->LoadDefaultData();

  co_await LoadConfiguration();
  co_await EndGameLoading();

  // Loading that took 1.2 seconds leaves 1.8 to wait; from 3 seconds on the result is zero or
  // negative and the wait is skipped.
  const double remaining = MIN_SPLASH_SECONDS - SecondsSince(start);
  Logger::Info("-------------- Remain : " + std::to_string(remaining) + " seconds", "[Boot]");
  if (remaining > 0) co_await engine::WaitForSecondsRealtime(static_cast<float>(remaining));
  if (newInstall) {
    Logger::Info("Register App For Network Attribution");
    LumettaSDK::SkAdNetworkRegisterAppForNetworkAttribution();
    LumettaSDK::SkAdNetworkUpdateConversionValue(0);
  }
  if (ShowATTPopup) {
    // Start-up does not wait for the user's answer, only for one frame; the answer arrives later
    // through OnRequestTrackingAuthorizationCompleted.
    TriggerATTPopup(nullptr);
    co_await engine::NextFrame();
  }
  // The game view is pushed before the splash is popped, so the splash covers its creation.
  co_await PushGameView();
  if ((views = UIManager::Instance())) {
    views->PopView(UILayer::OVERLAY, nullptr);
    co_await views->WaitForReady();
  }

  // From here on OnApplicationFocus may act on the connection state.
  isBootLoaded = true;
  // Must follow LoadConfiguration, which compares the stored number with the running build;
  // written earlier, the two would always match and a new build would go unnoticed.
  OfflineData::SetString("BUILD_NUMBER", gameInfo->buildNumber);
  const double loading = SecondsSince(start);
  Logger::Info("-------------- Loading time : " + std::to_string(loading) + " seconds", "[Boot]");
  TrackingManager::Instance()->SendEvent("loading_end", std::to_string(loading));
  OnEndBooting();
  co_await engine::NextFrame();  // unused resources are released with their last reference

  // With this setting on, the sound-mode steps further down also wait until the ad service is
  // initialised.
  if (SetupAdsAtStart) {
    SetupAds();
    while (!MaxMediation::Instance() || !MaxMediation::Instance()->IsInitialized()) co_await engine::NextFrame();
    // Revenue moves the lifetime value the conversion bins are made from.
    MaxMediation::Instance()->MaxLTVChanged.Add([self = engine::Ref<Boot>(this)](float) {
      if (self) self->MarkDirtyLTV();
    });
    if (ShowBannerAfterLoad) MaxMediation::Instance()->ShowBanner();
  }
  // The current mode is read and reported before subscribing, so the first event does not depend
  // on a change happening.
  soundMode = LumettaSDK::GetSoundMode();
  TrackSoundMode();
  soundModeSubscription = LumettaSDK::SoundModeChanged().Add([self = engine::Ref<Boot>(this)](const std::string& mode) {
    if (self) self->OnSoundModeChanged(mode);
  });
  LumettaSDK::StartListeningSoundModeChange();
}

engine::Task Boot::LoadConfiguration() {
  auto onConfig = [self = engine::Ref<Boot>(this)](const SDK::GameConfig& config) {
    if (self) self->OnGameConfigResponse(config);
  };
  SDK::RemoteConfig& remote = SDK::RemoteConfig::Instance();
  // Identity and version requests depend on the connection alone; ForceTestOfflineData switches
  // only the configuration source below.
  if (isInternetConnected) {
    if (DeviceInfo::Instance().ShouldReAuthen()) StartTask(DeviceInfo::Instance().RequestingLMUID(*gameInfo, false));
    if (auto* checker = SDK::NewVersionChecker::Instance()) checker->StartCheckingNewVersion(*gameInfo);
  }
  if (isInternetConnected && !ForceTestOfflineData) {
    co_await remote.StartLoadingConfig(*gameInfo, onConfig);
  } else {
    // With no stored build number the empty default differs from any non-empty one, so a first run
    // counts as a new build.
    const bool newBuild = OfflineData::GetString("BUILD_NUMBER", "") != gameInfo->buildNumber;
    co_await remote.LoadOfflineConfig(onConfig, newBuild);
  }
}

void Boot::OnGameConfigResponse(const SDK::GameConfig& config) {
  Logger::Info("[GameConfig]: cfgId " + config.cfgId + ", " + std::to_string(config.levelsData.size()) + " levels");
  TrackingManager::Instance()->SetCFGID(config.cfgId);
  OfflineData::SetString("CFGID", config.cfgId);
  if (SDK::CrossPromo* promo = SDK::CrossPromo::Instance()) promo->SetIsEnableCP(config.showCrossPromote);
  if (MaxMediation* ads = MaxMediation::Instance())
    ads->SetAdsFrequency(config.adsFrequencyDef ? &*config.adsFrequencyDef : nullptr);
}

void Boot::OnLMUIDCallback(const std::string& id) {
  TrackingManager::Instance()->SetLMUID(id);
  if (FireBaseMgr* push = FireBaseMgr::Instance()) push->SetupInfo(*gameInfo, id);
  if (SDK::CrossPromo* promo = SDK::CrossPromo::Instance()) promo->CheckCrossPromoLink(*gameInfo);
  if (MaxMediation* ads = MaxMediation::Instance()) ads->SetUserID(id);
  PostSetUserId(id);
}

// StartLoadingGame and BootExt::OnEndBooting both call this; the check skips a service that is
// already initialised.
void Boot::SetupAds() {
  MaxMediation* ads = MaxMediation::Instance();
  if (ads && !ads->IsInitialized()) ads->Initialize(gameInfo->AppLovinKey);
}

// --- while the app runs ---

void Boot::Update() {
  // Each flag is cleared before its work runs, so a change raised during that work is kept for the
  // next frame.
  if (soundModeChanged) {
    soundModeChanged = false;
    TrackSoundMode();
  }
  if (dirtyLTV) {
    dirtyLTV = false;
    UpdateConversionValue();
  }
}

// Only records the mode. Several changes between two updates therefore give one event, carrying
// the last mode.
void Boot::OnSoundModeChanged(const std::string& newSoundMode) {
  soundMode = newSoundMode;
  soundModeChanged = true;
}

void Boot::TrackSoundMode() {
  const std::string lmuid = DeviceInfo::Instance().LMUID();
  Logger::Info("Sound Mode: " + soundMode + " " + lmuid);
  TrackingManager::Instance()->SendEvent("sound_mode", soundMode, lmuid);
}

void Boot::UpdateConversionValue() {
  // An age of exactly 86,399,999 ms still updates; one millisecond more stops it.
  if (Utils::GetTimeStamp() - installTime > CONVERSION_WINDOW_MS) return;
  const double revenue = MaxMediation::GetMaxLTV();
  const int bin = ConversionBin(revenue);
  Logger::Info("Update Conversion Value: " + std::to_string(bin) + " " + std::to_string(revenue));
  LumettaSDK::SkAdNetworkUpdateConversionValue(bin);
}

void Boot::OnApplicationFocus(bool hasFocus) {
  Logger::Info("ApplicationFocus: " + std::string(hasFocus ? "True" : "False"));
  // Focus gained during loading is ignored, as StartLoadingGame makes these requests itself.
  if (hasFocus && isBootLoaded) OnInternetConnectionResponse(LumettaSDK::IsInternetConnected());
}

void Boot::OnApplicationPause(bool paused) {
  Logger::Info("ApplicationPause: " + std::string(paused ? "True" : "False"));
}

void Boot::OnInternetConnectionResponse(bool isConnected) {
  Logger::Info("OnInternetConnectionResponse: " + std::string(isConnected ? "True" : "False"));
  const bool wasConnected = isInternetConnected;
  isInternetConnected = isConnected;
  if (!isConnected) return;
  // Attribution starts again only on a change from offline to online, whereas the requests below
  // repeat on every connected call.
  if (!wasConnected && links.initAttribution) links.initAttribution();
  if (DeviceInfo::Instance().ShouldReAuthen()) StartTask(DeviceInfo::Instance().RequestingLMUID(*gameInfo, false));
  if (auto* checker = SDK::NewVersionChecker::Instance()) checker->StartCheckingNewVersion(*gameInfo);
  if (!ForceTestOfflineData)
    StartTask(SDK::RemoteConfig::Instance().StartCheckingNewConfig(
        *gameInfo, [self = engine::Ref<Boot>(this)](const SDK::GameConfig& c) {
          if (self) self->OnGameConfigResponse(c);
        }));
}

// --- tracking consent ---

bool Boot::CanTriggerATT() const {
  return !isTriggeredATT && LumettaSDK::GetAuthorizationTrackingStatus() == LumettaSDK::TRACKING_NOT_DETERMINED;
}

// Only the first call can open the prompt, and only while the status is undetermined; its callback
// then waits for the answer. In every other case the callback runs at once with the status read
// here, even if a prompt is still open.
void Boot::TriggerATTPopup(std::function<void(int)> callbackDone) {
  const int status = LumettaSDK::GetAuthorizationTrackingStatus();
  if (!isTriggeredATT) {
    isTriggeredATT = true;
    if (status == LumettaSDK::TRACKING_NOT_DETERMINED) {
      // Registered ahead of the tracking function, so the caller's callback runs first.
      if (callbackDone) RegisterAuthorizationStatusCallback(callbackDone);
      RegisterAuthorizationStatusCallback(TrackAuthorizationTrackingStatus);
      LumettaSDK::RequestAuthorizationTracking();
      return;
    }
  }
  if (callbackDone) callbackDone(status);
}

void Boot::RegisterAuthorizationStatusCallback(std::function<void(int)> callback) {
  if (!authorizationStatusDelegates)
    authorizationStatusDelegates = std::make_unique<std::vector<std::function<void(int)>>>();
  // std::function has no equality: a plain function pointer is compared by target, others are added as given.
  using Fn = void (*)(int);
  // target yields null for a lambda, so only plain functions such as
  // TrackAuthorizationTrackingStatus are kept from being listed twice.
  if (const Fn* fn = callback.target<Fn>())
    for (const auto& existing : *authorizationStatusDelegates)
      if (const Fn* other = existing.target<Fn>(); other && *other == *fn) return;
  authorizationStatusDelegates->push_back(std::move(callback));
}

void Boot::OnRequestTrackingAuthorizationCompleted(const std::string& value) {
  // from_chars leaves the value untouched on failure, so unreadable text is reported as 0,
  // "not_determined".
  int16_t status = 0;
  std::from_chars(value.data(), value.data() + value.size(), status);
  if (!authorizationStatusDelegates) return;
  // The list is moved out first, so a callback that registers another does not alter the vector
  // being walked. Each callback runs once; a newly registered one waits for the next answer.
  auto callbacks = std::move(*authorizationStatusDelegates);
  authorizationStatusDelegates->clear();
  for (const auto& callback : callbacks) callback(status);
}

void Boot::TrackAuthorizationTrackingStatus(int status) {
  const std::string lmuid = DeviceInfo::Instance().LMUID();
  const std::string name = AuthorizationStatusName(status);
  Logger::Info("Authorization Tracking Status: " + name + " " + lmuid);
  TrackingManager::Instance()->SendEvent("authorization_tracking_status", name, lmuid);
}

}  // namespace Lumetta
