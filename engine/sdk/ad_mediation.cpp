/*
 * Imitates an ad mediation SDK with test ads: settings and seeded random numbers decide whether a
 * load fills, how long it takes and what the ad pays. A load gets a request number, StartLoad
 * draws its outcome and FinishLoad delivers it after the delay; showing then uses the stored ad,
 * and closing the view settles the reward. Delays go through SdkPump, and each timed call carries
 * the generation it was made in, so that Reset cancels what is still waiting. Load answers carry
 * their request number too, so a newer request replaces an older one.
 */
#include "engine/sdk/ad_mediation.h"

#include <cstdio>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/sdk/sdk_pump.h"
#include "engine/sdk/sdk_settings.h"
#include "engine/sdk/test_ad_views.h"

namespace engine {

namespace {

// Parsing, settings and the debug report walk this list. Elsewhere forcedFailures_ is indexed by
// the enum value, three random streams are seeded, and what is neither banner nor interstitial
// counts as rewarded, so a fourth format needs changes there too.
constexpr AdFormat ALL_FORMATS[] = {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded};

// Bumped by Reset: timed calls of an earlier instance see it and do nothing
// (they must not touch the instance they captured, which is gone).
unsigned long long currentGeneration = 0;

bool IsCurrentGeneration(unsigned long long generation) { return generation == currentGeneration; }

std::unique_ptr<AdMediation>& Instance() {
  static std::unique_ptr<AdMediation> instance;
  return instance;
}

void ReadFormat(const SdkSettingsFile& file, AdFormatSettings& f) {
  file.Read("fillRate", f.fillRate);
  file.Read("minLatency", f.minLatency);
  file.Read("maxLatency", f.maxLatency);
  file.Read("minRevenue", f.minRevenue);
  file.Read("maxRevenue", f.maxRevenue);
  file.Read("failureCodes", f.failureCodes);
  file.Read("displayFailRate", f.displayFailRate);
  file.Read("duration", f.duration);
  file.Read("refreshSeconds", f.refreshSeconds);
  file.Read("network", f.network);
}

std::string Dollars(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", value);
  return text;
}

}  // namespace

// These names are also the section names in the settings file and the texts ParseAdFormat accepts,
// so changing one changes both.
const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
  }
  return "";
}

bool ParseAdFormat(const std::string& name, AdFormat& format) {
  for (AdFormat f : ALL_FORMATS)
    if (name == AdFormatName(f)) {
      format = f;
      return true;
    }
  return false;
}

AdFormatSettings& AdMediationSettings::Of(AdFormat format) {
  return format == AdFormat::Banner ? banner : format == AdFormat::Interstitial ? interstitial : rewarded;
}
const AdFormatSettings& AdMediationSettings::Of(AdFormat format) const {
  return const_cast<AdMediationSettings*>(this)->Of(format);
}

AdMediationSettings AdMediationSettings::Read(const SdkSettingsFile& file) {
  AdMediationSettings s;
  file.Read("seed", s.seed);
  file.Read("initDelay", s.initDelay);
  file.Read("autoClose", s.autoClose);
  for (AdFormat f : ALL_FORMATS) ReadFormat(file.Section(AdFormatName(f)), s.Of(f));
  return s;
}

AdMediationSettings AdMediationSettings::Load() { return Read(SdkSettingsFile("ad_mediation")); }

// --- instance ---

AdMediation& AdMediation::Get() {
  if (!Instance()) Instance().reset(new AdMediation(AdMediationSettings::Load()));
  return *Instance();
}

void AdMediation::Reset(const AdMediationSettings& settings) {
  ++currentGeneration;
  if (Instance()) {
    // The views are closed before the assignment below, which drops the old instance's references
    // to them.
    if (Instance()->adView_) Instance()->adView_->Close();
    if (Instance()->bannerView_) GameObject::Destroy(&Instance()->bannerView_->gameObject());
  }
  // Replaced in place, so that the callback events stay where their
  // subscribers expect them (their handlers are dropped).
  if (Instance()) *Instance() = AdMediation(settings);
  else Instance().reset(new AdMediation(settings));
}

AdMediation::AdMediation(const AdMediationSettings& settings) : settings_(settings) {
  // Each format has its own stream so that its outcomes do not depend on
  // how the game interleaves its requests.
  for (int i = 0; i < 3; ++i) random_[i].Seed(settings.seed * 1000003ull + static_cast<unsigned long long>(i));
}

// The reference stays valid across Reset, which assigns into the same instance; timed calls rely
// on this when they capture it.
AdCallbacks& AdMediation::CallbacksOf(AdFormat format) {
  return format == AdFormat::Banner ? Banner : format == AdFormat::Interstitial ? Interstitial : Rewarded;
}

// --- set-up ---

void AdMediation::SetSdkKey(const std::string& key) { sdkKey_ = key; }

void AdMediation::SetUserId(const std::string& userId) { userId_ = userId; }

void AdMediation::InitializeSdk() {
  // Repeated calls do nothing, during the delay or after it. A missing key returns before
  // initializing_ is set, so a later call with a key still works.
  if (initialized_ || initializing_) return;
  if (sdkKey_.empty()) {
    LogError("[AdMediationSDK] initialise: no SDK key set");
    return;
  }
  initializing_ = true;
  SdkPump::Get().After(settings_.initDelay, [this, generation = currentGeneration] {
    if (!IsCurrentGeneration(generation)) return;
    initialized_ = true;
    LogInfo("[AdMediationSDK] initialised");
    OnSdkInitialized.Invoke();
  });
}

// --- loading ---

AdInfo AdMediation::MakeAd(AdFormat format, const std::string& unit) {
  const AdFormatSettings& f = settings_.Of(format);
  Random& random = RandomOf(format);
  AdInfo ad;
  ad.adUnitIdentifier = unit;
  ad.format = AdFormatName(format);
  ad.networkName = f.network;
  ad.networkPlacement = f.network + "-" + AdFormatName(format) + "-placement";
  ad.creativeIdentifier = "creative-" + std::to_string(random.Range(100000, 1000000));
  const double t = random.Value();
  // A linear blend: a range of 0.01 to 0.05 with t = 0.25 gives 0.02.
  ad.revenue = f.minRevenue + (f.maxRevenue - f.minRevenue) * t;
  return ad;
}

void AdMediation::StartLoad(AdFormat format, const std::string& unit, unsigned long long request) {
  const AdFormatSettings& f = settings_.Of(format);
  Random& random = RandomOf(format);
  ++StatsOf(format).loadRequests;
  // The outcome is drawn now, not on delivery, in the order latency, fill, code; another order
  // would change what a seed produces. A maxLatency below minLatency is raised to it: a minimum of
  // 2 and a maximum of 1 give the range 2 to 2.
  const float latency = random.Range(f.minLatency, std::max(f.minLatency, f.maxLatency));
  // With a fillRate of 0.8 a draw of 0.79 fills and one of 0.8 does not.
  bool filled = random.Value() < f.fillRate;
  int code =
      f.failureCodes.empty() ? AD_NO_FILL : f.failureCodes[random.Range(0, static_cast<int>(f.failureCodes.size()))];
  // A queued failure overrides the draw and is used up by this one load.
  auto& forced = forcedFailures_[static_cast<int>(format)];
  if (!forced.empty()) {
    filled = false;
    code = forced.front();
    forced.erase(forced.begin());
  }
  SdkPump::Get().After(latency, [=, this, generation = currentGeneration] {
    if (IsCurrentGeneration(generation)) FinishLoad(format, unit, request, filled, code);
  });
}

// If a unit is loaded as request 4 and again as request 5, the answer to 4 no longer matches and
// is dropped without a callback.
bool AdMediation::IsCurrentRequest(AdFormat format, const std::string& unit, unsigned long long request) const {
  if (format == AdFormat::Banner) {
    auto it = banners_.find(unit);
    return it != banners_.end() && it->second.request == request;
  }
  const auto& units = format == AdFormat::Interstitial ? interstitials_ : rewardeds_;
  auto it = units.find(unit);
  return it != units.end() && it->second.request == request;
}

void AdMediation::FinishLoad(AdFormat format, const std::string& unit, unsigned long long request, bool filled,
                             int code) {
  if (!IsCurrentRequest(format, unit, request)) return;  // replaced by a later load
  AdCallbacks& callbacks = CallbacksOf(format);
  if (!filled) {
    ++StatsOf(format).loadFailures;
    // A failed load keeps the refresh going, so the banner can try again after refreshSeconds.
    if (format == AdFormat::Banner) ScheduleBannerRefresh(unit, request);
    callbacks.OnAdLoadFailed.Invoke(unit, AdError{code, "No fill"});
    return;
  }
  ++StatsOf(format).loads;
  AdInfo ad = MakeAd(format, unit);
  if (format == AdFormat::Banner) {
    BannerState& banner = banners_[unit];
    banner.loaded = true;
    banner.ad = ad;
    // Needed because a banner can be made visible before its ad arrives; until then
    // UpdateBannerView passes it over.
    UpdateBannerView();
    ScheduleBannerRefresh(unit, request);
    callbacks.OnAdLoaded.Invoke(unit, ad);
    if (banner.visible) PayRevenue(format, unit, ad);
    return;
  }
  UnitState& state = (format == AdFormat::Interstitial ? interstitials_ : rewardeds_)[unit];
  state.ready = true;
  state.ad = ad;
  callbacks.OnAdLoaded.Invoke(unit, ad);
}

void AdMediation::PayRevenue(AdFormat format, const std::string& unit, const AdInfo& ad) {
  StatsOf(format).revenue += ad.revenue;
  CallbacksOf(format).OnAdRevenuePaid.Invoke(unit, ad);
}

// --- banners ---

void AdMediation::CreateBanner(const std::string& unit, BannerPosition) {
  BannerState& banner = banners_[unit];
  // A new number retires the unit's earlier load and refresh timer. The view below is shared by
  // all banner units and made on first need.
  banner.request = nextRequest_++;
  if (!bannerView_) bannerView_ = Ref<TestBannerView>(TestBannerView::Create([this] { ClickAd(); }));
  StartLoad(AdFormat::Banner, unit, banner.request);
}

// Keeps one timer chain per request: the timer either starts a load, whose FinishLoad sets the
// next timer, or, while the banner is hidden, just sets itself again. The request number stays the
// same throughout, so creating the banner anew ends the old chain.
void AdMediation::ScheduleBannerRefresh(const std::string& unit, unsigned long long request) {
  SdkPump::Get().After(settings_.banner.refreshSeconds, [=, this, generation = currentGeneration] {
    if (!IsCurrentGeneration(generation) || !IsCurrentRequest(AdFormat::Banner, unit, request)) return;
    // Banners refresh only while they are on screen.
    if (banners_[unit].visible) StartLoad(AdFormat::Banner, unit, request);
    else ScheduleBannerRefresh(unit, request);
  });
}

void AdMediation::SetBannerBackgroundColor(const std::string& unit, const Color& color) {
  banners_[unit].background = color;
  UpdateBannerView();
}

void AdMediation::ShowBanner(const std::string& unit) {
  auto it = banners_.find(unit);
  if (it == banners_.end()) {
    LogWarning("[AdMediationSDK] show banner: no banner created for " + unit);
    return;
  }
  const bool wasVisible = it->second.visible;
  it->second.visible = true;
  UpdateBannerView();
  if (!wasVisible && it->second.loaded) {
    const AdInfo ad = it->second.ad;
    // The ad is copied, so a refresh in between does not change what is paid for; a banner hidden
    // by then pays nothing.
    SdkPump::Get().After(0, [=, this, generation = currentGeneration] {
      if (IsCurrentGeneration(generation) && IsBannerVisible(unit)) PayRevenue(AdFormat::Banner, unit, ad);
    });
  }
}

void AdMediation::HideBanner(const std::string& unit) {
  auto it = banners_.find(unit);
  if (it == banners_.end()) return;
  it->second.visible = false;
  UpdateBannerView();
}

bool AdMediation::IsBannerVisible(const std::string& unit) const {
  auto it = banners_.find(unit);
  return it != banners_.end() && it->second.visible && it->second.loaded;
}

// One view serves all units: the first one in the container's order that is both visible and
// loaded wins. ClickAd searches in the same way, so that a click goes to the banner on screen; the
// two loops must stay alike.
void AdMediation::UpdateBannerView() {
  if (!bannerView_) return;
  for (const auto& [unit, banner] : banners_)
    if (banner.visible && banner.loaded) {
      bannerView_->Show(banner.background, "Test banner: " + banner.ad.networkName);
      return;
    }
  bannerView_->Hide();
}

// --- full-screen ads ---

void AdMediation::LoadInterstitial(const std::string& unit) {
  UnitState& state = interstitials_[unit];
  // Loading gives up an ad that was ready: the unit is not ready again until a new answer arrives
  // filled.
  state.ready = false;
  state.request = nextRequest_++;
  StartLoad(AdFormat::Interstitial, unit, state.request);
}

bool AdMediation::IsInterstitialReady(const std::string& unit) const {
  auto it = interstitials_.find(unit);
  return it != interstitials_.end() && it->second.ready;
}

void AdMediation::ShowInterstitial(const std::string& unit) { ShowFullscreen(AdFormat::Interstitial, unit); }

void AdMediation::LoadRewardedAd(const std::string& unit) {
  UnitState& state = rewardeds_[unit];
  state.ready = false;
  state.request = nextRequest_++;
  StartLoad(AdFormat::Rewarded, unit, state.request);
}

bool AdMediation::IsRewardedAdReady(const std::string& unit) const {
  auto it = rewardeds_.find(unit);
  return it != rewardeds_.end() && it->second.ready;
}

void AdMediation::ShowRewardedAd(const std::string& unit) { ShowFullscreen(AdFormat::Rewarded, unit); }

void AdMediation::ShowFullscreen(AdFormat format, const std::string& unit) {
  auto& units = format == AdFormat::Interstitial ? interstitials_ : rewardeds_;
  UnitState& state = units[unit];
  AdCallbacks& callbacks = CallbacksOf(format);
  const AdFormatSettings& f = settings_.Of(format);
  SdkPump& pump = SdkPump::Get();
  const unsigned long long generation = currentGeneration;

  // Only one full-screen ad can be up. A second show fails as not ready, yet its own ad, if
  // loaded, stays ready for later. The random draw for a display failure is made only when the ad
  // could otherwise be shown.
  const bool notReady = !state.ready || showing_.has_value();
  if (notReady || RandomOf(format).Value() < f.displayFailRate) {
    const AdInfo ad = state.ad;
    const AdError error =
        notReady ? AdError{AD_NOT_READY, "Ad not ready"} : AdError{AD_DISPLAY_FAILED, "Display failed"};
    if (!notReady) state.ready = false;  // a failed display uses the ad up
    ++StatsOf(format).displayFailures;
    pump.After(0, [=, this, &callbacks] {
      if (IsCurrentGeneration(generation)) callbacks.OnAdDisplayFailed.Invoke(unit, error, ad);
    });
    return;
  }

  state.ready = false;
  showing_ = ShowingAd{format, unit, state.ad, Engine::Current().time().unscaledTime};
  ++StatsOf(format).displays;
  const std::string title = std::string("Test ") + (format == AdFormat::Rewarded ? "rewarded video" : "interstitial") +
                            "\n" + state.ad.networkName;
  adView_ = Ref<TestAdView>(TestAdView::Create(
      title, f.duration, settings_.autoClose, [this] { CloseFullscreenAd(); }, [this] { ClickAd(); }));
  const AdInfo ad = state.ad;
  pump.After(0, [=, this, &callbacks] {
    if (!IsCurrentGeneration(generation)) return;
    callbacks.OnAdDisplayed.Invoke(unit, ad);
    PayRevenue(format, unit, ad);
  });
}

double AdMediation::FullscreenAdElapsed() const { return adView_ ? adView_->elapsed() : 0; }

void AdMediation::FinishFullscreenAd() {
  if (!showing_) return;
  // Finish comes first because CloseFullscreenAd judges by the view's elapsed time. Should the
  // view close the ad by itself, the call below finds showing_ empty and returns.
  if (adView_) adView_->Finish();
  CloseFullscreenAd();
}

void AdMediation::CloseFullscreenAd() {
  if (!showing_) return;
  const ShowingAd ad = *showing_;
  // Worked out before the view is let go. With a duration of 30, closing at 12 earns no reward;
  // the 1e-6 lets a time that rounding left just short of 30 count as full.
  const bool watchedToEnd = adView_ && adView_->elapsed() + 1e-6 >= settings_.Of(ad.format).duration;
  // Cleared before Close, so that a nested call from the view returns at the top and the callbacks
  // are queued once.
  showing_.reset();
  if (adView_) adView_->Close();
  adView_.Reset();
  AdCallbacks& callbacks = CallbacksOf(ad.format);
  const bool rewarded = ad.format == AdFormat::Rewarded && watchedToEnd;
  if (rewarded) ++StatsOf(ad.format).rewards;
  SdkPump::Get().After(0, [=, this, &callbacks, generation = currentGeneration] {
    if (!IsCurrentGeneration(generation)) return;
    // The reward goes out before hidden, so a game that acts on hidden already knows of it.
    if (rewarded) callbacks.OnAdReceivedReward.Invoke(ad.unit, AdReward{}, ad.ad);
    callbacks.OnAdHidden.Invoke(ad.unit, ad.ad);
  });
}

void AdMediation::ClickAd() {
  std::string unit;
  AdInfo ad;
  AdFormat format = AdFormat::Banner;
  if (showing_) {
    format = showing_->format;
    unit = showing_->unit;
    ad = showing_->ad;
  } else {
    for (const auto& [u, banner] : banners_)
      if (banner.visible && banner.loaded) {
        unit = u;
        ad = banner.ad;
        break;
      }
    if (unit.empty()) return;
  }
  AdCallbacks& callbacks = CallbacksOf(format);
  SdkPump::Get().After(0, [=, this, &callbacks, generation = currentGeneration] {
    if (IsCurrentGeneration(generation)) callbacks.OnAdClicked.Invoke(unit, ad);
  });
}

// Failures queue up per format: codes 1 and then 2 fail the next two loads in that order.
void AdMediation::FailNextLoad(AdFormat format, int code) { forcedFailures_[static_cast<int>(format)].push_back(code); }

// --- debugger ---

std::string AdMediation::DebugReport() const {
  std::ostringstream out;
  // The key itself is not printed, only whether one is set.
  out << "Mediation debugger\n"
      << "SDK key: " << (sdkKey_.empty() ? "(none)" : "set") << "\n"
      << "Initialised: " << (initialized_ ? "yes" : "no") << "\n"
      << "User id: " << (userId_.empty() ? "(none)" : userId_) << "\n";
  for (AdFormat f : ALL_FORMATS) {
    const AdFormatStats& s = Stats(f);
    const AdFormatSettings& fs = settings_.Of(f);
    out << AdFormatName(f) << ": fill " << fs.fillRate << ", requests " << s.loadRequests << ", loaded " << s.loads
        << ", failed " << s.loadFailures << ", shown " << s.displays << ", display failures " << s.displayFailures
        << ", rewards " << s.rewards << ", revenue $" << Dollars(s.revenue) << "\n";
  }
  return out.str();
}

// The view gets the text as it stands now; later counts need a new call.
void AdMediation::ShowMediationDebugger() { TestDebuggerView::Create(DebugReport()); }

}  // namespace engine
