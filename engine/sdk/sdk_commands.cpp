/*
 * Registers console commands that change or report the state of the ad, audio ad, push and social
 * modules. Each command is a small lambda that checks its words, calls the module directly and,
 * where it has something to say, writes to the console log. Bad input prints a usage line and
 * changes nothing. The commands hold no state of their own beyond a reference to the console.
 */
#include "engine/sdk/sdk_commands.h"

#include <cstdlib>

#include "engine/sdk/ad_mediation.h"
#include "engine/sdk/audio_ads.h"
#include "engine/sdk/push_messaging.h"
#include "engine/sdk/social_app_events.h"

namespace engine {

namespace {

// A number read from a console word; false when the word is not one.
bool ParseNumber(const std::string& word, double& value) {
  // strtod leaves end at the first character it couldn't use, so the whole word must be consumed:
  // "0.5" passes, "0.5x" stops at the x and fails. An empty word would also end on the terminator,
  // hence the separate test. The output is written even when the result is false.
  char* end = nullptr;
  value = std::strtod(word.c_str(), &end);
  return !word.empty() && end && *end == '\0';
}

void RegisterAdCommands(Console& console) {
  // The lambdas outlive this function, so they keep a Ref and test it before each line instead of
  // holding a plain reference.
  Ref<Console> log(&console);
  auto write = [log](const std::string& line) {
    if (log) log->Log(line);
  };
  console.RegisterCommand(
      "ads_status", [write](const ConsoleArgs&) { write(AdMediation::Get().DebugReport()); }, 0, 0,
      "Ad mediation state and counts");
  console.RegisterCommand(
      "ads_debugger", [](const ConsoleArgs&) { AdMediation::Get().ShowMediationDebugger(); }, 0, 0,
      "Open the mediation debugger");
  console.RegisterCommand(
      "ads_fill",
      [write](const ConsoleArgs& a) {
        AdFormat format;
        double rate;
        // The order matters: rate has no value until ParseNumber has run, and the range tests come
        // after it. Both 0 and 1 are accepted. The handler indexes a[0] and a[1] without a check
        // of its own, so keep the counts given with the registration in step with it.
        if (!ParseAdFormat(a[0], format) || !ParseNumber(a[1], rate) || rate < 0 || rate > 1)
          return write("usage: ads_fill banner|interstitial|rewarded RATE (0..1)");
        AdMediation::Get().settings().Of(format).fillRate = static_cast<float>(rate);
        write(std::string(AdFormatName(format)) + " fill rate " + a[1]);
      },
      2, 2, "Fill rate of a format");
  console.RegisterCommand(
      "ads_fail",
      [write](const ConsoleArgs& a) {
        AdFormat format;
        double code;
        if (!ParseAdFormat(a[0], format) || !ParseNumber(a[1], code))
          return write("usage: ads_fail banner|interstitial|rewarded CODE");
        // The cast drops any fraction, so "3.7" fails the load with code 3, while the message
        // below repeats the word as typed.
        AdMediation::Get().FailNextLoad(format, static_cast<int>(code));
        write("next " + std::string(AdFormatName(format)) + " load fails with " + a[1]);
      },
      2, 2, "Make the next load of a format fail");
  console.RegisterCommand(
      "ads_close", [](const ConsoleArgs&) { AdMediation::Get().CloseFullscreenAd(); }, 0, 0,
      "Close the full-screen ad now");
  console.RegisterCommand(
      "ads_finish", [](const ConsoleArgs&) { AdMediation::Get().FinishFullscreenAd(); }, 0, 0,
      "Watch the full-screen ad to its end");
  console.RegisterCommand(
      "ads_click", [](const ConsoleArgs&) { AdMediation::Get().ClickAd(); }, 0, 0, "Click the ad on screen");
}

void RegisterOtherCommands(Console& console) {
  Ref<Console> log(&console);
  auto write = [log](const std::string& line) {
    if (log) log->Log(line);
  };
  console.RegisterCommand(
      "audioads_fill",
      [write](const ConsoleArgs& a) {
        double rate;
        if (!ParseNumber(a[0], rate) || rate < 0 || rate > 1) return write("usage: audioads_fill RATE (0..1)");
        AudioAds::Settings().fillRate = static_cast<float>(rate);
      },
      1, 1, "Fill rate of the audio ads");
  console.RegisterCommand(
      "push_message",
      [](const ConsoleArgs& a) {
        PushMessaging::DeliverMessage(PushMessage{"console", PushNotification{a[0], a[1]}});
      },
      2, 2, "Deliver a push message");
  console.RegisterCommand(
      "social_events",
      [write](const ConsoleArgs&) {
        // An event without a value prints its name alone; to_string writes six decimals, so a
        // value of 1.5 shows as "1.500000".
        for (const SocialAppEvent& e : SocialAppEvents::LoggedEvents())
          write(e.name + (e.valueToSum ? " " + std::to_string(*e.valueToSum) : ""));
      },
      0, 0, "App events logged to the social SDK");
}

}  // namespace

void RegisterSdkCommands(Console& console) {
  RegisterAdCommands(console);
  RegisterOtherCommands(console);
}

}  // namespace engine
