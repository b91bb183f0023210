#pragma once
// Stand-in of the social network's app-events SDK. It only logs (engine log,
// info level) and keeps what the game reported, so tests can read it back.
// Main thread only.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SocialAppEvent {
  std::string name;
  std::optional<float> valueToSum;  // none: logged without a value
};

class SocialAppEvents {
 public:
  // The record keeps this many of the latest events.
  static constexpr size_t MAX_RECORDED_EVENTS = 1000;

  static bool IsInitialized();
  // Initialises the SDK; `onInitialized` (may be empty) runs once it is
  // ready, which the stand-in is at once. A second call only runs it.
  static void Init(const std::function<void()>& onInitialized);
  // Reports that the app became active.
  static void ActivateApp();
  // Logs an app event, with a number to sum when given.
  static void LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt);

  // What was reported since the last Reset, oldest first.
  static const std::vector<SocialAppEvent>& LoggedEvents();
  static int ActivationCount();
  // Back to an uninitialised SDK with an empty record (tests).
  static void Reset();
};

}  // namespace engine
