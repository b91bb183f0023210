#pragma once
// Developer console commands that drive the SDK stand-ins:
//   ads_status                  the mediation debugger's report
//   ads_debugger                opens the mediation debugging screen
//   ads_fill FORMAT RATE        fill rate (0..1) of banner|interstitial|rewarded
//   ads_fail FORMAT CODE        the next load of FORMAT fails with CODE
//   ads_close                   closes the full-screen ad now (no reward)
//   ads_finish                  runs the full-screen ad to its end and closes it
//   ads_click                   clicks the full-screen ad or the banner
//   audioads_fill RATE          fill rate of the audio ads
//   push_message TITLE BODY     delivers a push message
//   social_events               lists the app events logged so far
#include "engine/platform/console.h"

namespace engine {

void RegisterSdkCommands(Console& console);

}  // namespace engine
