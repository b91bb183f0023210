/*
 * Answers the game's native bridge calls from settings and state held in the process. The static
 * methods share one BridgeState: callers fill it through Settings, and the queries read it back or
 * turn to engine::Device. Sound mode calls go to a MuteDetector that exists only after
 * SetupSoundModeDetector, and its changes are passed on through the bridge's own event. Console
 * commands drive the same methods by hand.
 */
#include "services/native/LumettaSDK.h"

#include <algorithm>
#include <memory>

#include "engine/platform/console.h"
#include "engine/platform/device.h"
#include "services/native/MuteDetector.h"

namespace Lumetta::SDK {

namespace {

struct BridgeState {
  LumettaSDKSettings settings;
  std::unique_ptr<MuteDetector> detector;
  std::vector<std::string> toasts;
  engine::Event<const std::string&> soundModeChanged;
  engine::Event<const std::string&> toastShown;
};

BridgeState& State() {
  // Built on the first call, so no use depends on the order in which static objects are
  // initialised.
  static BridgeState state;
  return state;
}

}  // namespace

LumettaSDKSettings& LumettaSDK::Settings() { return State().settings; }

std::string LumettaSDK::GetCountryCode() {
  // A country code in the settings takes precedence over the locale.
  if (!State().settings.countryCode.empty()) return State().settings.countryCode;
  const std::string& locale = engine::Device().locale;
  const auto dash = locale.find('-');
  // For "en-US" the dash is at 2 and the rest from 3 is "US"; a locale without a dash gives "".
  return dash == std::string::npos ? "" : locale.substr(dash + 1);
}

std::string LumettaSDK::GetAdvertisingIdentifier() { return State().settings.advertisingId; }

void LumettaSDK::SetupSoundModeDetector() {
  BridgeState& state = State();
  // A second call would otherwise replace the detector and lose its listening state.
  if (state.detector) return;
  state.detector = std::make_unique<MuteDetector>();
  state.detector->Setup();
  // Subscribers attach to the bridge's event, not the detector's, so they can do so before set-up
  // and remain attached when Reset destroys the detector.
  state.detector->ModeChanged.Add([](const std::string& mode) { State().soundModeChanged.Invoke(mode); });
}

void LumettaSDK::StartListeningSoundModeChange() {
  if (State().detector) State().detector->StartListening();
}

void LumettaSDK::StopListeningSoundModeChange() {
  if (State().detector) State().detector->StopListening();
}

std::string LumettaSDK::GetSoundMode() { return State().detector ? State().detector->GetSoundMode() : ""; }

void LumettaSDK::SetSoundMode(const std::string& mode) {
  // Without a detector the mode is dropped, not kept for a later set-up.
  if (State().detector) State().detector->SetSoundMode(mode);
}

engine::Event<const std::string&>& LumettaSDK::SoundModeChanged() { return State().soundModeChanged; }

bool LumettaSDK::IsAppInstalled(const std::string& bundleID) {
  const auto& apps = State().settings.installedApps;
  return std::find(apps.begin(), apps.end(), bundleID) != apps.end();
}

void LumettaSDK::ShowToast(const std::string& message) {
  // Stored before the event is raised, so a handler that reads Toasts already finds the message
  // there.
  State().toasts.push_back(message);
  State().toastShown.Invoke(message);
}

const std::vector<std::string>& LumettaSDK::Toasts() { return State().toasts; }
engine::Event<const std::string&>& LumettaSDK::ToastShown() { return State().toastShown; }

bool LumettaSDK::IsInternetConnected() { return engine::Device().internetReachable; }

void LumettaSDK::RegisterConsoleCommands(engine::Console& console) {
  engine::Ref<engine::Console> ref(&console);
  console.RegisterCommand(
      "sound_mode",
      [ref](const engine::ConsoleArgs& args) {
        // With no argument the command only reports; the mode is read back after setting, so the
        // line shows what the detector holds.
        if (!args.empty()) SetSoundMode(args[0]);
        if (ref) ref->Log("sound mode: " + GetSoundMode());
      },
      0, 1, "Show or set the ringer mode");
  console.RegisterCommand(
      "reachability",
      [ref](const engine::ConsoleArgs& args) {
        // Other words are refused before the device is touched; without this test "yes" would
        // count as off in the comparison below.
        if (!args.empty() && args[0] != "on" && args[0] != "off") {
          if (ref) ref->Log("reachability takes on or off");
          return;
        }
        if (!args.empty()) engine::Device().internetReachable = args[0] == "on";
        if (ref) ref->Log(std::string("reachability: ") + (IsInternetConnected() ? "on" : "off"));
      },
      0, 1, "Show or switch the network reachability");
}

void LumettaSDK::Reset() {
  BridgeState& state = State();
  // Clears settings, detector and toasts, but keeps the subscribers of both events. Sound mode
  // calls do nothing again until the next SetupSoundModeDetector.
  state.settings = {};
  state.detector.reset();
  state.toasts.clear();
}

}  // namespace Lumetta::SDK
