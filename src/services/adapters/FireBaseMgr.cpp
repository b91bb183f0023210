/*
 * Brings up push messaging and registers this device with the API server. The application's event
 * starts the dependency check and the registration task side by side; the SDK's token handler and
 * SetupInfo then fill the state that the task polls for. The flags isSetUp and isInitCall make
 * repeated calls harmless, and the two inputs may arrive in either order.
 */
#include "services/adapters/FireBaseMgr.h"

#include "app/GameApplication.h"
#include "engine/platform/device.h"
#include "engine/sdk/push_messaging.h"
#include "engine/sdk/sdk_pump.h"
#include "services/adapters/PushRegisterParams.h"
#include "services/build_settings/ApiRequest.h"
#include "services/identity/DeviceInfo.h"
#include "services/util/Logger.h"

using Lumetta::Utilities::Logger;

void FireBaseMgr::Start() {
  pushEventListener =
      Lumetta::GameApplication::Instance()->InitFireBaseEvent.Add([this] { OnInitializeFireBaseMessenger(); });
}

void FireBaseMgr::OnDestroy() {
  if (Lumetta::GameApplication::HasInstance())
    Lumetta::GameApplication::Instance()->InitFireBaseEvent.Remove(pushEventListener);
}

void FireBaseMgr::SetupInfo(const Lumetta::SDK::GameInfo& info, const std::string& lmUid) {
  if (isSetUp) return;
  isSetUp = true;
  gameInfo = info;
  lmuid = lmUid;
}

void FireBaseMgr::OnInitializeFireBaseMessenger() {
  if (isInitCall) return;
  isInitCall = true;
  // The callbacks below capture this reference instead of a bare this and test it before each use,
  // because they run later than this call.
  engine::Ref<FireBaseMgr> self(this);
  engine::SdkPump* pump = &engine::SdkPump::Get();
  engine::PushMessaging::CheckAndFixDependencies([self, pump](engine::PushDependencyStatus status) {
    // Worker thread: log, and register the handlers on the main thread.
    if (status != engine::PushDependencyStatus::Available) {
      Logger::Error("Could not resolve all Firebase dependencies: " + std::to_string(static_cast<int>(status)), TAG);
      return;
    }
    Logger::Info("Firebase is ready to use by your app", TAG);
    // The check continues on a worker thread, so the handlers are added through the pump, whose
    // pointer was fetched beforehand on the calling thread.
    pump->Post([self] {
      if (!self) return;
      engine::PushMessaging::AddTokenReceived([self](const std::string& t) {
        if (self) self->OnTokenReceived(t);
      });
      engine::PushMessaging::AddMessageReceived([self](const engine::PushMessage& m) {
        if (self) self->OnMessageReceived(m);
      });
    });
  });
  // Started without waiting for the check's result; the task idles until a token arrives.
  StartTask(StartRegisterPN());
}

void FireBaseMgr::OnTokenReceived(const std::string& receivedToken) {
  Logger::Info("Received Registration Token: " + receivedToken, TAG);
  token = receivedToken;
}

void FireBaseMgr::OnMessageReceived(const engine::PushMessage& message) {
  try {
    Logger::Info("Received a new message from: " + message.from, TAG);
    Logger::Info("Title: " + message.notification.title, TAG);
    Logger::Info("Body: " + message.notification.body, TAG);
    // The event is optional; the logging and the raise share one try block, so a standard
    // exception from a listener ends as a log line.
    if (MessageNotifyEvent) MessageNotifyEvent->Raise(message.notification.body);
  } catch (const std::exception& e) {
    Logger::Error(e.what(), "[OnMessageReceived]");
  }
}

// Waits frame by frame until SetupInfo has run and the token is not empty; isSetUp also guarantees
// that the optional gameInfo dereferenced below holds a value. A token received after the wait
// replaces the member but is not posted.
engine::Task FireBaseMgr::StartRegisterPN() {
  while (!isSetUp || token.empty()) co_await engine::NextFrame();
  Lumetta::SDK::PushRegisterParams params;
  params.token = token;
  params.lmUid = lmuid;
  params.bundleId = engine::Device().packageId;
  params.country = Lumetta::SDK::DeviceInfo::Instance().Country();
  const engine::HttpResponse response = co_await Lumetta::SDK::PostToApi(
      *gameInfo, PUSH_REGISTER_API, Lumetta::Utils::GetBodyRawFromSerializeClass(params));
  // Only a status of exactly 200 marks the device registered; a 204, for example, is just logged.
  if (response.IsTransportError()) {
    Logger::Info("Requesting failed: " + response.error, TAG);
  } else if (response.status != 200) {
    Logger::Info("Response code: " + std::to_string(response.status), TAG);
  } else {
    isRegistered = true;
    Logger::Info("Register Successful", TAG);
  }
}
