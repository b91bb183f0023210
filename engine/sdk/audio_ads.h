#pragma once
// Stand-in of the audio-ad SDK: an initialisation whose finished callback
// arrives on a worker thread, and audio logo ad units (a small logo on
// screen while an audio clip "plays", with an action button shown after a
// delay). Deterministic for a seed.
//
//   Initialize(appKey)  -> after `initDelay`, the finished callbacks run on
//                          a worker thread (joined before the frame goes on,
//                          so runs stay reproducible)
//   a new AudioAdUnit   -> after a latency, availability true with chance
//                          `fillRate` (else tried again after `retrySeconds`)
//   ShowAd of an available ad -> OnShow and OnImpression, the logo for
//                          `duration` seconds, then OnClose; availability
//                          goes false and the unit loads the next ad
// Settings: "Config/sdk/audio_ads.json". Everything but the finished
// callback runs on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace engine {

class SdkSettingsFile;

struct AudioAdsSettings {
  unsigned long long seed = 1;
  float initDelay = 0.5f;  // seconds from Initialize to the finished callback
  float fillRate = 1;      // chance (0..1) that a load finds an ad
  float minLatency = 1;    // seconds to load an ad, drawn in [min, max]
  float maxLatency = 3;
  float retrySeconds = 10;  // wait after a load that found nothing
  float duration = 15;      // seconds an audio ad plays

  static AudioAdsSettings Load();
  static AudioAdsSettings Read(const SdkSettingsFile& file);
};

enum class AudioAdLogLevel { None, Info, Debug };
enum class AudioAdType { AudioLogoAd };
enum class AudioAdPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };
enum class AudioAdActionButton { Mute, Close };

class AudioAds {
 public:
  static bool IsInitialized();
  static void SetLogLevel(AudioAdLogLevel level);
  // Adds a callback for the end of initialisation. It runs on a worker
  // thread: only queue work for the main thread from it.
  static void AddInitializationFinished(std::function<void()> callback);
  // Starts initialisation once; an empty app key is an error (nothing starts).
  static void Initialize(const std::string& appKey);
  // Everything back to an uninitialised SDK with `settings` (tests).
  static void Reset(const AudioAdsSettings& settings);
  static AudioAdsSettings& Settings();
  // The app's pause hook (logged; the stand-in's ads run on regardless).
  static void OnApplicationPause(bool paused);
};

// One ad unit, owned by the game. Destroying it (or Close) ends its ads.
class AudioAdUnit {
 public:
  explicit AudioAdUnit(AudioAdType type);
  ~AudioAdUnit();
  AudioAdUnit(const AudioAdUnit&) = delete;
  AudioAdUnit& operator=(const AudioAdUnit&) = delete;

  // Where the logo goes: a screen corner or edge, offsets and size in the
  // SDK's own units (passed on unchanged).
  void SetLogo(AudioAdPosition position, int xOffset, int yOffset, int size);
  // The button shown beside the logo `delay` seconds after the ad starts.
  void SetActionButton(AudioAdActionButton button, float delay);

  bool IsAdAvailable() const;
  void ShowAd();
  // Stops the unit: no more loads, a playing ad ends without OnClose.
  void Close();
  // Taps the logo of the playing ad (console, tests).
  void Click();
  bool IsPlaying() const;

  Event<bool> OnAvailabilityChanged;
  Event<> OnShow;
  Event<> OnClose;
  Event<> OnClick;
  Event<> OnImpression;

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
