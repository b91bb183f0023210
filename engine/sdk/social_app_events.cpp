/*
 * Records initialisation, activations and events in one process-wide state and writes each report
 * to the log. Events are accepted whether or not Init has run. LoggedEvents returns the live list,
 * so its contents change with later calls.
 */
#include "engine/sdk/social_app_events.h"

#include "engine/core/log.h"

namespace engine {

namespace {

struct SocialState {
  bool initialized = false;
  int activations = 0;
  std::vector<SocialAppEvent> events;
};

SocialState& State() {
  static SocialState state;
  return state;
}

}  // namespace

bool SocialAppEvents::IsInitialized() { return State().initialized; }

void SocialAppEvents::Init(const std::function<void()>& onInitialized) {
  if (!State().initialized) LogInfo("[SocialSDK] initialised");
  State().initialized = true;
  if (onInitialized) onInitialized();
}

void SocialAppEvents::ActivateApp() {
  ++State().activations;
  LogInfo("[SocialSDK] app activated");
}

void SocialAppEvents::LogAppEvent(const std::string& name, std::optional<float> valueToSum) {
  LogInfo("[SocialSDK] event " + name + (valueToSum ? " sum " + std::to_string(*valueToSum) : ""));
  auto& events = State().events;
  // The list grows by one per call, so testing for equality is enough. At 1000 entries the oldest
  // goes first: after 1001 events, numbers 2 to 1001 remain.
  if (events.size() == MAX_RECORDED_EVENTS) events.erase(events.begin());
  events.push_back({name, valueToSum});
}

const std::vector<SocialAppEvent>& SocialAppEvents::LoggedEvents() { return State().events; }

int SocialAppEvents::ActivationCount() { return State().activations; }

void SocialAppEvents::Reset() { State() = {}; }

}  // namespace engine
