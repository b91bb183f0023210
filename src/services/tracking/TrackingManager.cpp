/*
 * Queues analytics events, groups them into batches and posts them from coroutine tasks. SendEvent
 * and SendCrossPromoEvent append to their channel and call StartCheckSend, which starts either
 * StartSendingEvents or a CountingDown that later forces the same check. The channel's isSending
 * flag keeps a second sender from starting while one runs. A batch moves from events to inFlight
 * while it is posted, and saving the main queue writes both. Initialize has to come before the
 * first event, and uploads also wait for SetLMUID.
 */
#include "services/tracking/TrackingManager.h"

#include <cassert>
#include <charconv>

#include "appcore/OfflineData.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "engine/sdk/social_app_events.h"
#include "services/build_settings/ApiRequest.h"
#include "services/identity/DeviceInfo.h"
#include "services/identity/Uuid.h"
#include "services/native/LumettaSDK.h"
#include "services/tracking/TrackingMessage.h"
#include "services/util/Logger.h"
#include "services/util/SaveFiles.h"
#include "services/util/TimeStamp.h"

namespace Lumetta::SDK {

using Utilities::Logger;

namespace {

// Accepts only text that is a number to its last character: "12.5" gives 12.5, while "12s", "unk"
// and empty text give nothing.
std::optional<float> AsNumber(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  float value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return value;
}

}  // namespace

void TrackingManager::Awake() {
  SingletonPersistentAutoCreate::Awake();
  // An id set through SetCFGID before Awake wins over the stored one.
  if (cfgId.empty()) cfgId = OfflineData::GetString(OfflineKeys::CFGID, OfflineKeys::CFGID_DEFAULT);
  GenerateUID();
}

void TrackingManager::GenerateUID() {
  const double now = engine::Time::realtimeSinceStartup();
  // A pause of exactly 60 seconds keeps the session: paused at 100 and resumed at 160 keeps the
  // id, resumed at 161 makes a new one. An empty id is replaced whatever the time.
  if (!id.empty() && now - startPauseTime <= MAX_SESSION_INTERRUPTED_TIME) return;
  id = NewRandomUuid();
  startPauseTime = now;
}

void TrackingManager::OnApplicationPause(bool paused) {
  isPaused = paused;
  if (paused) {
    startPauseTime = engine::Time::realtimeSinceStartup();
    SaveTrackingEvents();
    return;
  }
  GenerateUID();
  FBAppActive({});
  StartCheckSendEvents(true);
  StartCheckSendXPromoEvents(true);
}

void TrackingManager::SetLMUID(const std::string& uid) {
  lmUID = uid;
  // Events queued before the id was known are still waiting, because StartSendingEvents leaves the
  // queue untouched until then.
  StartCheckSendEvents(true);
  StartCheckSendXPromoEvents(true);
}

// Stamps the session and configuration ids of this moment; events queued earlier keep theirs.
// Version "1.2" with build number "34" gives "1.2-34".
TrackingEvent TrackingManager::MakeEvent(const std::string& eventName, const std::optional<std::string>& eventValue,
                                         const std::optional<std::string>& level) const {
  assert(gameInfo && "TrackingManager::Initialize must come before the first event");
  const std::string appVersion = gameInfo ? gameInfo->buildVersion + "-" + gameInfo->buildNumber : "";
  return TrackingEvent{NewRandomUuid(), eventName, eventValue, Utils::GetTimeStamp(), id, cfgId, appVersion, level};
}

void TrackingManager::SendEvent(const std::string& eventName, const std::optional<std::string>& eventValue,
                                const std::optional<std::string>& level) {
  SendFBEvent(eventName, eventValue);
  // GetQueue loads the saved events first, so the new one lands behind them.
  std::deque<TrackingEvent>& events = GetQueue();
  events.push_back(MakeEvent(eventName, eventValue, level));
  if (events.size() > MAX_QUEUE) events.pop_front();
  StartCheckSendEvents(false);
}

void TrackingManager::SendCrossPromoEvent(const std::string& eventName, const std::optional<std::string>& eventValue,
                                          const std::optional<std::string>& level) {
  SendFBEvent(eventName, eventValue);
  xPromoQueue.events.push_back(MakeEvent(eventName, eventValue, level));
  StartCheckSendXPromoEvents(false);
}

void TrackingManager::SendFBEvent(const std::string& eventName, const std::optional<std::string>& eventValue) {
  if (!engine::SocialAppEvents::IsInitialized()) return;
  engine::SocialAppEvents::LogAppEvent(eventName, AsNumber(eventValue));
}

void TrackingManager::FBAppActive(const std::function<void()>& callback) {
  // The callback is captured by value, so the lambda stays valid if Init runs it after this call
  // has returned.
  auto activate = [callback] {
    engine::SocialAppEvents::ActivateApp();
    if (callback) callback();
  };
  if (engine::SocialAppEvents::IsInitialized()) {
    activate();
  } else {
    engine::SocialAppEvents::Init(activate);
  }
}

void TrackingManager::StartCheckSendEvents(bool forceSendAll) {
  // Called for its loading: events saved by an earlier run must count before the queue length is
  // tested.
  GetQueue();
  StartCheckSend(queue, forceSendAll);
}

void TrackingManager::StartCheckSendXPromoEvents(bool forceSendAll) { StartCheckSend(xPromoQueue, forceSendAll); }

// Five waiting events or a forced call start a sender, unless one is running, whose loop picks up
// the new events itself. With one to four events a count-down starts, and later events do not
// restart it.
void TrackingManager::StartCheckSend(EventChannel& channel, bool forceSendAll) {
  if (channel.events.size() >= MAX_EVENTS || forceSendAll) {
    if (channel.isSending) return;
    StopTask(channel.waitingCountdown);
    channel.waitingCountdown = {};
    StartTask(StartSendingEvents(channel));
  } else if (!channel.waitingCountdown.IsRunning() && !channel.events.empty()) {
    channel.waitingCountdown = StartTask(CountingDown(channel));
  }
}

engine::Task TrackingManager::CountingDown(EventChannel& channel) {
  co_await engine::WaitForSeconds(WAITING_TIME);
  // The handle is cleared first because StartCheckSend stops the task it refers to, which here
  // would be this running one.
  channel.waitingCountdown = {};
  StartCheckSend(channel, true);
}

engine::Task TrackingManager::StartSendingEvents(EventChannel& channel) {
  // The events stay queued, and a later check tries again.
  if (lmUID.empty() || !gameInfo) co_return;
  channel.isSending = true;
  // Read once per sending task; when offline, the events wait for a later check to start another
  // task.
  const bool reachable = LumettaSDK::IsInternetConnected();
  if (!reachable) Logger::Error("Cannot send event when you're offline");
  while (reachable && !channel.events.empty()) {
    co_await SendingEvent(channel);
    // The wait also spaces out retries of a failed batch, and is skipped once the queue is empty.
    if (!channel.events.empty()) co_await engine::WaitForSeconds(BATCH_INTERVAL);
  }
  channel.isSending = false;
}

engine::Task TrackingManager::SendingEvent(EventChannel& channel) {
  const size_t count = std::min(MAX_EVENTS, channel.events.size());
  // The batch leaves the queue before the post is awaited, since SendEvent may add to or drop from
  // the deque meanwhile. Seven waiting events go out as five, then two.
  channel.inFlight.assign(channel.events.begin(), channel.events.begin() + static_cast<std::ptrdiff_t>(count));
  channel.events.erase(channel.events.begin(), channel.events.begin() + static_cast<std::ptrdiff_t>(count));

  const engine::HttpResponse response =
      co_await PostToApi(*gameInfo, EndpointOf(channel), GenerateTrackingData(channel.inFlight));
  if (!response.IsSuccess()) {
    Logger::Error(std::to_string(response.status) + " - Send event Error: " + RequestErrorText(response));
    channel.events.insert(channel.events.end(), channel.inFlight.begin(), channel.inFlight.end());
  }
  // Cleared before the save below, which writes inFlight and events together and would otherwise
  // store a failed batch twice.
  channel.inFlight.clear();
  // The copy saved at the pause held this batch; bring it up to date.
  if (isPaused && &channel == &queue) SaveTrackingEvents();
}

std::string TrackingManager::EndpointOf(const EventChannel& channel) const {
  // Channels are told apart by address. Reading gameInfo relies on the check at the top of
  // StartSendingEvents.
  return &channel == &xPromoQueue ? xPromoEndpoint : gameInfo->trackingEventAPI;
}

std::vector<uint8_t> TrackingManager::GenerateTrackingData(const std::vector<TrackingEvent>& events) {
  DeviceInfo& device = DeviceInfo::Instance();
  const TrackingMessage message{engine::Device().packageId,
                                device.Country(),
                                device.DeviceModel(),
                                device.Platform(),
                                device.LMUID(),
                                device.OsVersion(),
                                LumettaSDK::VERSION,
                                events};
  const std::string text = nlohmann::ordered_json(message).dump();
  return std::vector<uint8_t>(text.begin(), text.end());
}

void TrackingManager::SendImpressionData(const TrackingImpressionEvent& eventData) {
  StartTask(PostingImpression(Utils::GetBodyRawFromSerializeClass(eventData)));
}

// Takes the body by value, so the task owns the bytes across its waits and can post them again.
engine::Task TrackingManager::PostingImpression(std::vector<uint8_t> body) {
  if (!gameInfo) co_return;
  for (int attempt = 0; attempt < IMPRESSION_ATTEMPTS; ++attempt) {
    const engine::HttpResponse response = co_await PostToApi(*gameInfo, impressionURL, body, Utils::IMPRESSION_TIMEOUT);
    // Only status 200 ends the attempts early; another success status is retried without a log
    // entry.
    if (response.IsSuccess() && response.status == 200) co_return;
    if (!response.IsSuccess())
      Logger::Error(std::to_string(response.status) + " - Send event Error: " + RequestErrorText(response));
  }
}

std::deque<TrackingEvent>& TrackingManager::GetQueue() {
  if (queueLoaded) return queue.events;
  // Set before reading, so a damaged file is tried once and a later call cannot overwrite events
  // queued since.
  queueLoaded = true;
  if (!Utils::IsSaveFileExist(TRACKING_SAVE)) return queue.events;
  try {
    const std::vector<TrackingEvent> saved = DecodeTrackingEvents(Utils::ReadSaveBytes(TRACKING_SAVE));
    queue.events.assign(saved.begin(), saved.end());
  } catch (const std::exception& e) {
    Logger::Error(std::string(TRACKING_SAVE) + ": " + e.what());
  }
  return queue.events;
}

void TrackingManager::SaveTrackingEvents() {
  // Loading through GetQueue matters here: a pause before any event was sent would otherwise see
  // an empty queue and delete the saved file.
  const std::deque<TrackingEvent>& waiting = GetQueue();
  if (waiting.empty() && queue.inFlight.empty()) {
    // Removing the file keeps events already delivered from being loaded at the next start.
    Utils::DeleteSaveFile(TRACKING_SAVE);
    return;
  }
  // A batch in flight is older than the queue and not yet delivered.
  std::vector<TrackingEvent> events(queue.inFlight.begin(), queue.inFlight.end());
  events.insert(events.end(), waiting.begin(), waiting.end());
  try {
    Utils::WriteSaveBytes(EncodeTrackingEvents(events), TRACKING_SAVE, "");
  } catch (const std::exception& e) {
    Logger::Error(std::string("[TrackingEvents]: ") + e.what());
  }
}

}  // namespace Lumetta::SDK
