#pragma once
// Stand-in of the push-messaging SDK: a dependency check that finishes on a
// worker thread, a registration token and incoming messages.
//   CheckAndFixDependencies -> after `checkDelay`, the continuation runs on
//                              a worker thread with `dependencyStatus`
//   the first token handler -> the token (made from the seed) arrives on the
//                              main thread `tokenDelay` seconds later
//   DeliverMessage          -> every message handler, on the main thread
// Settings: "Config/sdk/push_messaging.json".
#include <functional>
#include <string>

#include "engine/core/event.h"

namespace engine {

class SdkSettingsFile;

enum class PushDependencyStatus {
  Available = 0,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther
};

struct PushNotification {
  std::string title;
  std::string body;
};

struct PushMessage {
  std::string from;
  PushNotification notification;
};

struct PushMessagingSettings {
  unsigned long long seed = 1;
  float checkDelay = 0.3f;   // seconds of the dependency check
  int dependencyStatus = 0;  // PushDependencyStatus reported by the check
  float tokenDelay = 1;      // seconds from the first token handler to the token

  static PushMessagingSettings Load();
  static PushMessagingSettings Read(const SdkSettingsFile& file);
};

class PushMessaging {
 public:
  // Runs `continuation` on a worker thread once the check is done (joined
  // before the frame goes on, so runs stay reproducible).
  static void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> continuation);
  // Handlers; the first token handler makes the SDK fetch its token.
  static Event<const std::string&>::Id AddTokenReceived(std::function<void(const std::string&)> handler);
  static Event<const PushMessage&>::Id AddMessageReceived(std::function<void(const PushMessage&)> handler);
  // Hands a message to the message handlers (console, tests).
  static void DeliverMessage(const PushMessage& message);
  // The token the SDK hands out ("" before it was fetched).
  static const std::string& Token();
  static void Reset(const PushMessagingSettings& settings);
  static PushMessagingSettings& Settings();
};

}  // namespace engine
