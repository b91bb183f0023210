/*
 * Plays the push service from one process-wide state whose delayed answers go through SdkPump. A
 * dependency check and the first token handler each queue a call, and that call compares the
 * generation it captured with the current one before it acts. Reset raises the generation, so
 * answers requested earlier are dropped instead of reaching the new state. Messages skip the pump
 * and go straight to their handlers.
 */
#include "engine/sdk/push_messaging.h"

#include <thread>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/sdk/sdk_pump.h"
#include "engine/sdk/sdk_settings.h"

namespace engine {

namespace {

struct PushState {
  PushMessagingSettings settings = PushMessagingSettings::Load();
  unsigned long long generation = 0;
  bool fetchingToken = false;
  std::string token;
  Event<const std::string&> tokenReceived;
  Event<const PushMessage&> messageReceived;
};

PushState& Sdk() {
  static PushState state;
  return state;
}

// A registration token: 152 characters drawn from the seed, like the
// real tokens' length and alphabet.
std::string MakeToken(unsigned long long seed) {
  // The alphabet holds 26 + 26 + 10 + 2 = 64 characters, so valid indexes run from 0 to 63.
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  Random random(seed);
  std::string token;
  for (int i = 0; i < 152; ++i) token += alphabet[random.Range(0, 64)];
  return token;
}

}  // namespace

PushMessagingSettings PushMessagingSettings::Read(const SdkSettingsFile& file) {
  PushMessagingSettings s;
  file.Read("seed", s.seed);
  file.Read("checkDelay", s.checkDelay);
  file.Read("dependencyStatus", s.dependencyStatus);
  file.Read("tokenDelay", s.tokenDelay);
  return s;
}

PushMessagingSettings PushMessagingSettings::Load() { return Read(SdkSettingsFile("push_messaging")); }

void PushMessaging::CheckAndFixDependencies(std::function<void(PushDependencyStatus)> continuation) {
  // Status is fixed at the time of the request; changing the settings during the delay doesn't
  // alter the answer.
  const auto status = static_cast<PushDependencyStatus>(Sdk().settings.dependencyStatus);
  SdkPump::Get().After(Sdk().settings.checkDelay,
                       [continuation = std::move(continuation), status, generation = Sdk().generation] {
                         if (generation != Sdk().generation) return;
                         // Capturing by reference works because join keeps this call's captures
                         // alive until the worker ends. The main thread is blocked meanwhile, so a
                         // continuation that waits for it would hang; SdkPump::Post hands work
                         // back without waiting.
                         std::thread worker([&] { continuation(status); });
                         worker.join();
                       });
}

Event<const std::string&>::Id PushMessaging::AddTokenReceived(std::function<void(const std::string&)> handler) {
  PushState& sdk = Sdk();
  const auto id = sdk.tokenReceived.Add(std::move(handler));
  // The flag stays set after the token arrives, so later handlers start no second fetch until
  // Reset clears it.
  if (!sdk.fetchingToken) {
    sdk.fetchingToken = true;
    SdkPump::Get().After(sdk.settings.tokenDelay, [generation = sdk.generation] {
      PushState& sdk = Sdk();
      if (generation != sdk.generation) return;
      sdk.token = MakeToken(sdk.settings.seed);
      LogInfo("[PushSDK] token issued");
      sdk.tokenReceived.Invoke(sdk.token);
    });
  }
  return id;
}

Event<const PushMessage&>::Id PushMessaging::AddMessageReceived(std::function<void(const PushMessage&)> handler) {
  return Sdk().messageReceived.Add(std::move(handler));
}

void PushMessaging::DeliverMessage(const PushMessage& message) { Sdk().messageReceived.Invoke(message); }

const std::string& PushMessaging::Token() { return Sdk().token; }

void PushMessaging::Reset(const PushMessagingSettings& settings) {
  PushState& sdk = Sdk();
  // Computed before the assignment below, which sets the counter back to 0. If it was 3, the new
  // state gets 4 and queued calls holding 3 do nothing.
  const unsigned long long generation = sdk.generation + 1;
  sdk = PushState{};
  sdk.settings = settings;
  sdk.generation = generation;
}

PushMessagingSettings& PushMessaging::Settings() { return Sdk().settings; }

}  // namespace engine
