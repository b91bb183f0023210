#pragma once
// The game's analytics client for the maker's API server. Every event is
// stamped (time, session id, configuration id, app version), queued, and
// uploaded in batches of up to MAX_EVENTS:
//   - a queue that reaches MAX_EVENTS is sent at once; a shorter one after
//     a WAITING_TIME count-down;
//   - one sending task per queue posts a batch, waits a second, and goes on
//     until the queue is empty; a failed batch (transport error or status
//     400 and up) goes back to the end of its queue; another success status
//     than 200 drops it;
//   - nothing is sent before SetLMUID, or while the device is offline.
// The main queue survives restarts in "tracking.bin" (MS-NRBF, written when
// the app is paused); the cross-promotion queue and impressions live in
// memory only. Each event is also logged to the social SDK.
//
// A persistent singleton component made on first use; main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "appcore/Singleton.h"
#include "engine/core/task.h"
#include "services/build_settings/GameInfo.h"
#include "services/tracking/TrackingEvent.h"
#include "services/tracking/TrackingImpressionEvent.h"

namespace Lumetta::SDK {

class TrackingManager : public Utilities::SingletonPersistentAutoCreate<TrackingManager> {
 public:
  // A pause longer than this (seconds) starts a new session id.
  static constexpr double MAX_SESSION_INTERRUPTED_TIME = 60;
  // Largest main queue; the oldest event is dropped beyond it.
  static constexpr size_t MAX_QUEUE = 3000;
  static constexpr const char* TRACKING_SAVE = "tracking.bin";
  // Seconds of the count-down before a partial batch is sent.
  static constexpr float WAITING_TIME = 10.0f;
  // Batch size, and the queue length that sends at once.
  static constexpr size_t MAX_EVENTS = 5;
  // Seconds between two batches of one sending task.
  static constexpr float BATCH_INTERVAL = 1.0f;
  static constexpr const char* impressionURL = "tracking/impression";
  static constexpr const char* xPromoEndpoint = "tracking/xpromo";
  static constexpr int IMPRESSION_ATTEMPTS = 3;

  void Awake() override;
  // Paused: the pause time is kept and the main queue saved. Resumed: a
  // new session after a long pause, app activation, a send check.
  void OnApplicationPause(bool paused) override;
  // A desktop quit comes without a pause: keep the queue for the next start.
  void OnApplicationQuit() override { SaveTrackingEvents(); }

  // The build settings (base URL, token, events path, version). Required
  // before the first event.
  void Initialize(const GameInfo& gameInfo) { SetGameInfo(gameInfo); }
  void SetGameInfo(const GameInfo& info) { gameInfo = info; }
  // The configuration id of events created from now on.
  void SetCFGID(const std::string& id) { cfgId = id; }
  // Allows sending and checks both queues at once.
  void SetLMUID(const std::string& uid);

  // Queues an event on the main queue (value and level may be absent).
  void SendEvent(const std::string& eventName, const std::optional<std::string>& eventValue = std::nullopt,
                 const std::optional<std::string>& level = std::nullopt);
  // Queues an event on the cross-promotion queue (no size limit).
  void SendCrossPromoEvent(const std::string& eventName, const std::optional<std::string>& eventValue = std::nullopt,
                           const std::optional<std::string>& level = std::nullopt);
  // Logs an app event to the social SDK only (when it is initialised), with
  // the value as a number to sum when it reads as one.
  void SendFBEvent(const std::string& eventName, const std::optional<std::string>& eventValue);
  // Posts one impression at once, up to IMPRESSION_ATTEMPTS times; never saved.
  void SendImpressionData(const TrackingImpressionEvent& eventData);
  // Reports app activation to the social SDK (initialising it first when
  // needed), then runs `callback` if given.
  void FBAppActive(const std::function<void()>& callback);

  // Sends now when the queue holds MAX_EVENTS or more (or when forced),
  // otherwise starts the count-down if none runs and events wait.
  void StartCheckSendEvents(bool forceSendAll);
  void StartCheckSendXPromoEvents(bool forceSendAll);

  // The main queue, read from "tracking.bin" on first use (a damaged file
  // is logged and gives an empty queue).
  std::deque<TrackingEvent>& GetQueue();
  // Writes the main queue, with a batch in flight, to "tracking.bin", or
  // deletes the file when there is nothing.
  void SaveTrackingEvents();
  // The UTF-8 JSON body of the upload of `events`.
  std::vector<uint8_t> GenerateTrackingData(const std::vector<TrackingEvent>& events);

  // State, for the boot sequence and tests.
  const std::string& SessionId() const { return id; }
  const std::deque<TrackingEvent>& XPromoQueue() const { return xPromoQueue.events; }
  bool IsSendingEvent() const { return queue.isSending; }
  bool IsSendingXPromoEvent() const { return xPromoQueue.isSending; }
  bool IsCountingDown() const { return queue.waitingCountdown.IsRunning(); }

 private:
  // One queue with its sending task and count-down.
  struct EventChannel {
    std::deque<TrackingEvent> events;
    std::vector<TrackingEvent> inFlight;  // the batch being posted
    bool isSending = false;
    engine::TaskHandle waitingCountdown;
  };

  TrackingEvent MakeEvent(const std::string& eventName, const std::optional<std::string>& eventValue,
                          const std::optional<std::string>& level) const;
  void StartCheckSend(EventChannel& channel, bool forceSendAll);
  engine::Task CountingDown(EventChannel& channel);
  engine::Task StartSendingEvents(EventChannel& channel);
  engine::Task SendingEvent(EventChannel& channel);
  engine::Task PostingImpression(std::vector<uint8_t> body);
  // The path of a channel's uploads.
  std::string EndpointOf(const EventChannel& channel) const;
  // Renews the session id when there is none or the pause was long.
  void GenerateUID();

  EventChannel queue;  // loaded from disk on first use (queueLoaded)
  EventChannel xPromoQueue;
  bool queueLoaded = false;
  std::string lmUID;
  std::string id;  // session id
  std::string cfgId;
  std::optional<GameInfo> gameInfo;
  // Real-time seconds of the last pause (or of the session's start).
  double startPauseTime = -1e18;
  bool isPaused = false;
};

}  // namespace Lumetta::SDK
