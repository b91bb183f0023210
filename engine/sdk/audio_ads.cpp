/*
 * Simulates an audio-ad SDK on timers from SdkPump. One shared state holds the settings, the
 * random source and a generation number, and each ad unit keeps its own state in a shared_ptr. A
 * new unit schedules a load; a filled load makes it available, ShowAd puts up the logo and starts
 * a duration timer, and the end of that timer schedules the next load. Timed calls hold a weak
 * pointer or a generation number, so they do nothing once their unit is destroyed or closed, or
 * the SDK is reset. Initialisation callbacks must be registered before the init delay ends.
 */
#include "engine/sdk/audio_ads.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/sdk/sdk_pump.h"
#include "engine/sdk/sdk_settings.h"
#include "engine/sdk/test_ad_views.h"

namespace engine {

namespace {

struct AudioAdsState {
  AudioAdsSettings settings = AudioAdsSettings::Load();
  // Must stay declared after settings: members initialise in declaration order, and this reads the
  // seed.
  Random random{settings.seed};
  bool initializing = false;
  // Atomic because finished callbacks may read it from the worker thread.
  std::atomic<bool> initialized{false};
  unsigned long long generation = 0;  // bumped by Reset; stale timed calls do nothing
  std::mutex callbacksMutex;
  std::vector<std::function<void()>> finished;
};

AudioAdsState& Sdk() {
  static AudioAdsState state;
  return state;
}

Vec2 CornerOf(AudioAdPosition position) {
  switch (position) {
    case AudioAdPosition::TopLeft: return {0, 1};
    case AudioAdPosition::TopCenter: return {0.5f, 1};
    case AudioAdPosition::TopRight: return {1, 1};
    case AudioAdPosition::BottomLeft: return {0, 0};
    case AudioAdPosition::BottomCenter: return {0.5f, 0};
    case AudioAdPosition::BottomRight: return {1, 0};
  }
  // A value outside the enum falls back to the top right, the same corner a unit starts with.
  return {1, 1};
}

}  // namespace

AudioAdsSettings AudioAdsSettings::Read(const SdkSettingsFile& file) {
  AudioAdsSettings s;
  file.Read("seed", s.seed);
  file.Read("initDelay", s.initDelay);
  file.Read("fillRate", s.fillRate);
  file.Read("minLatency", s.minLatency);
  file.Read("maxLatency", s.maxLatency);
  file.Read("retrySeconds", s.retrySeconds);
  file.Read("duration", s.duration);
  return s;
}

AudioAdsSettings AudioAdsSettings::Load() { return Read(SdkSettingsFile("audio_ads")); }

// --- SDK ---

bool AudioAds::IsInitialized() { return Sdk().initialized; }

void AudioAds::SetLogLevel(AudioAdLogLevel level) {
  LogInfo("[AudioAdSDK] log level " + std::to_string(static_cast<int>(level)));
}

// A callback added after the finished callbacks have run is stored but not called, unless the SDK
// is reset and initialised again with it added anew.
void AudioAds::AddInitializationFinished(std::function<void()> callback) {
  std::lock_guard lock(Sdk().callbacksMutex);
  Sdk().finished.push_back(std::move(callback));
}

void AudioAds::Initialize(const std::string& appKey) {
  AudioAdsState& sdk = Sdk();
  if (sdk.initializing || sdk.initialized) return;
  if (appKey.empty()) {
    LogError("[AudioAdSDK] initialise: no app key");
    return;
  }
  // Stays true after initialisation ends; Reset clears it. An empty key returns before this point,
  // so a later call with a proper key still works.
  sdk.initializing = true;
  SdkPump::Get().After(sdk.settings.initDelay, [generation = sdk.generation] {
    AudioAdsState& sdk = Sdk();
    // A Reset during the delay moves the generation on, say from 0 to 1, so the pending call that
    // captured 0 stops here.
    if (generation != sdk.generation) return;
    sdk.initialized = true;
    // The real SDK reports from its own thread; so does the stand-in. The
    // thread is joined at once so that a run stays reproducible.
    std::thread worker([] {
      std::vector<std::function<void()>> callbacks;
      {
        std::lock_guard lock(Sdk().callbacksMutex);
        // Copied so that the lock is free while callbacks run; one that registers another callback
        // would otherwise deadlock on the mutex.
        callbacks = Sdk().finished;
      }
      for (auto& callback : callbacks) callback();
    });
    // Blocks the main thread, so a finished callback must not wait for main-thread work.
    worker.join();
  });
}

void AudioAds::Reset(const AudioAdsSettings& settings) {
  AudioAdsState& sdk = Sdk();
  // Also ends the life of existing units: their stored generation no longer matches, so their
  // pending timers do nothing.
  ++sdk.generation;
  sdk.settings = settings;
  sdk.random.Seed(settings.seed);
  sdk.initializing = false;
  sdk.initialized = false;
  std::lock_guard lock(sdk.callbacksMutex);
  sdk.finished.clear();
}

AudioAdsSettings& AudioAds::Settings() { return Sdk().settings; }

void AudioAds::OnApplicationPause(bool paused) {
  LogInfo(std::string("[AudioAdSDK] ") + (paused ? "paused" : "resumed"));
}

// --- ad unit ---

struct AudioAdUnit::State {
  AudioAdUnit* owner = nullptr;  // cleared when the unit goes
  unsigned long long generation = 0;
  Vec2 corner{1, 1};
  float xOffset = 0, yOffset = 0, size = 64;
  float buttonDelay = 0;
  bool available = false;
  bool closed = false;
  Ref<TestLogoView> logo;
  unsigned long long playing = 0;  // id of the playing ad, 0 when none
  unsigned long long lastAd = 0;

  bool Alive() const { return owner && !closed && generation == Sdk().generation; }
};

namespace {

void ScheduleLoad(const std::weak_ptr<AudioAdUnit::State>& weak, float delay);

void FinishLoad(const std::weak_ptr<AudioAdUnit::State>& weak, bool filled) {
  auto state = weak.lock();
  if (!state || !state->Alive()) return;
  if (!filled) {
    ScheduleLoad(weak, Sdk().settings.retrySeconds);
    return;
  }
  state->available = true;
  state->owner->OnAvailabilityChanged.Invoke(true);
}

void ScheduleLoad(const std::weak_ptr<AudioAdUnit::State>& weak, float delay) {
  AudioAdsSettings& s = Sdk().settings;
  // Latency and fill are both drawn when the load is scheduled, in this order, so outcomes depend
  // on the order of loads and not on when the answers arrive. After an unfilled load with
  // retrySeconds 10 and a drawn latency of 2, the next answer comes 12 seconds later. A maximum
  // below the minimum counts as the minimum.
  const float latency = Sdk().random.Range(s.minLatency, std::max(s.minLatency, s.maxLatency));
  const bool filled = Sdk().random.Value() < s.fillRate;
  SdkPump::Get().After(delay + latency, [weak, filled] { FinishLoad(weak, filled); });
}

void EndAd(const std::shared_ptr<AudioAdUnit::State>& state) {
  if (state->logo) state->logo->Close();
  state->logo.Reset();
  state->playing = 0;
}

}  // namespace

AudioAdUnit::AudioAdUnit(AudioAdType) : state_(std::make_shared<State>()) {
  state_->owner = this;
  state_->generation = Sdk().generation;
  ScheduleLoad(state_, 0);
}

AudioAdUnit::~AudioAdUnit() {
  // Ends the ad while the owner is still set; clearing the owner then stops late timers and logo
  // taps from reaching the destroyed unit.
  Close();
  state_->owner = nullptr;
}

// Read when ShowAd creates the logo, so a change during an ad applies to the next one.
void AudioAdUnit::SetLogo(AudioAdPosition position, int xOffset, int yOffset, int size) {
  state_->corner = CornerOf(position);
  state_->xOffset = static_cast<float>(xOffset);
  state_->yOffset = static_cast<float>(yOffset);
  state_->size = static_cast<float>(size);
}

void AudioAdUnit::SetActionButton(AudioAdActionButton, float delay) { state_->buttonDelay = delay; }

bool AudioAdUnit::IsAdAvailable() const { return state_->Alive() && state_->available && !state_->playing; }

bool AudioAdUnit::IsPlaying() const { return state_->playing != 0; }

void AudioAdUnit::ShowAd() {
  if (!IsAdAvailable()) return;
  State& s = *state_;
  s.available = false;
  // Ids start at 1, which keeps 0 free to mean that nothing is playing.
  s.playing = ++s.lastAd;
  std::weak_ptr<State> weak = state_;
  s.logo = Ref<TestLogoView>(TestLogoView::Create(s.corner, s.xOffset, s.yOffset, s.size, s.buttonDelay, [weak] {
    if (auto state = weak.lock(); state && state->owner) state->owner->Click();
  }));
  const unsigned long long ad = s.playing;
  SdkPump& pump = SdkPump::Get();
  // State changes at once but the events wait for the pump, so handlers do not run inside ShowAd.
  // A Close before then suppresses them.
  pump.After(0, [weak] {
    auto state = weak.lock();
    if (!state || !state->Alive()) return;
    state->owner->OnAvailabilityChanged.Invoke(false);
    state->owner->OnShow.Invoke();
    state->owner->OnImpression.Invoke();
  });
  pump.After(Sdk().settings.duration, [weak, ad] {
    auto state = weak.lock();
    // The id ties this timer to its own ad.
    if (!state || !state->Alive() || state->playing != ad) return;
    EndAd(state);
    state->owner->OnClose.Invoke();
    ScheduleLoad(weak, 0);
  });
}

void AudioAdUnit::Click() {
  if (!state_->playing) return;
  std::weak_ptr<State> weak = state_;
  SdkPump::Get().After(0, [weak] {
    if (auto state = weak.lock(); state && state->Alive()) state->owner->OnClick.Invoke();
  });
}

void AudioAdUnit::Close() {
  state_->closed = true;
  state_->available = false;
  EndAd(state_);
}

}  // namespace engine
