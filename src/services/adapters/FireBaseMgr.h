#pragma once
// Push-notification registration: starts the messaging SDK once the player
// reaches the push level, and posts the registration token with the LMUID
// to "player/push/registration" once both are known (once, no retry).
// Incoming messages raise MessageNotifyEvent with their body.
// A persistent singleton placed in the start-up scene. Main thread only,
// except the SDK's dependency-check continuation, which only logs and
// registers the two handlers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "appcore/Singleton.h"
#include "engine/core/task.h"
#include "services/build_settings/GameInfo.h"
#include "ui/EventChannels.h"

namespace engine {
struct PushMessage;
}

class FireBaseMgr : public Lumetta::Utilities::SingletonPersistent<FireBaseMgr> {
 public:
  static constexpr const char* PUSH_REGISTER_API = "player/push/registration";
  static constexpr const char* TAG = "[FIREBASE]";

  // Raised with the body of each received notification.
  std::shared_ptr<StringEvent> MessageNotifyEvent;

  // Stores the build settings and the LMUID; only the first call counts.
  void SetupInfo(const Lumetta::SDK::GameInfo& info, const std::string& lmUid);
  // Starts the messaging SDK and the registration task; once only.
  void OnInitializeFireBaseMessenger();

  // Listens to the level catalogue's push-registration event.
  void Start() override;
  void OnDestroy() override;

  bool IsRegistered() const { return isRegistered; }
  const std::string& Token() const { return token; }
  const std::string& Lmuid() const { return lmuid; }

 private:
  engine::Task StartRegisterPN();
  void OnTokenReceived(const std::string& receivedToken);
  void OnMessageReceived(const engine::PushMessage& message);

  std::optional<Lumetta::SDK::GameInfo> gameInfo;
  std::string token;
  std::string lmuid;
  bool isSetUp = false;
  bool isInitCall = false;
  bool isRegistered = false;
  uint64_t pushEventListener = 0;
};
