/*
 * Takes one configuration request from question to delivery. StartLoadingConfig posts the device
 * and build to the API; a new URL in the answer leads to LoadOnlineConfig, other outcomes to
 * LoadOfflineConfig, which turns to LoadPackagedConfig when the cached copy cannot be used. Two
 * stored items have to agree across these steps: the cached file and CONFIG_URL, the address it
 * was downloaded from, empty for the packaged default. Each routine awaits the next, so the
 * request flag stays set until delivery is over.
 */
#include "services/config/RemoteConfig.h"

#include <charconv>
#include <optional>
#include <stdexcept>

#include "appcore/OfflineData.h"
#include "engine/platform/device.h"
#include "services/build_settings/ApiRequest.h"
#include "services/config/GameConfigJson.h"
#include "services/config/ServerRecords.h"
#include "services/identity/DeviceInfo.h"
#include "services/util/PackagedData.h"
#include "services/util/SaveFiles.h"

namespace Lumetta::SDK {

using Utilities::Logger;

namespace {

// A plain GET of a file, without token.
engine::HttpCall Download(const std::string& url) {
  return Utils::SendRequest(Utils::GetRequest(url, "GET", "", {}, RemoteConfig::DOWNLOAD_TIMEOUT));
}

// The server's answer, or nothing (logged) when it is not a ResponseData.
std::optional<ResponseData> ReadAnswer(const std::string& body) {
  try {
    return Utils::FromJson<ResponseData>(body);
  } catch (const std::exception& e) {
    Logger::Error(e.what(), RemoteConfig::TAG);
    return std::nullopt;
  }
}

}  // namespace

int32_t RemoteConfig::BuildNumberOf(const GameInfo& gameInfo) {
  const std::string& text = gameInfo.buildNumber;
  int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size())
    Logger::Error("buildNumber \"" + text + "\" is not a 32-bit number; sending 0", TAG);
  return error == std::errc() ? number : 0;
}

engine::Task RemoteConfig::StartLoadingConfig(GameInfo gameInfo, ConfigCallback callbackRes) {
  if (isRequestingConfig) co_return;
  isRequestingConfig = true;
  proxyURL = gameInfo.ApiBaseUrl() + PROXY_PATH;
  // When the stored build number differs from the current one, the fallbacks after a failed
  // request or download skip the cached file and deliver the packaged default.
  bool forceLoadDefault = OfflineData::GetString(OfflineKeys::BUILD_NUMBER, "") != gameInfo.buildNumber;

  DeviceInfo& device = DeviceInfo::Instance();
  const RemoteConfigRequestInfo body{engine::Device().packageId, device.LMUID(), device.Platform(),
                                     BuildNumberOf(gameInfo)};
  // gameInfo is a by-value parameter, so it lives in the coroutine frame and outlasts the
  // suspension here.
  const engine::HttpResponse response =
      co_await PostToApi(gameInfo, gameInfo.remoteConfigAPI, Utils::GetBodyRawFromSerializeClass(body));

  if (!response.IsSuccess()) {
    Logger::Error("Error: " + RequestErrorText(response));
    co_await LoadOfflineConfig(callbackRes, forceLoadDefault);
  } else if (response.status != 200) {
    // An answer that passes IsSuccess with a status other than 200 is not parsed and falls back
    // without an error line.
    co_await LoadOfflineConfig(callbackRes, forceLoadDefault);
  } else {
    const std::optional<ResponseData> answer = ReadAnswer(response.text());
    const bool isUrl = answer && answer->message.find("http") != std::string::npos;
    // CONFIG_URL is empty after a packaged load, so any URL then counts as new and is downloaded.
    if (isUrl && answer->message != OfflineData::GetString(OfflineKeys::CONFIG_URL, "")) {
      co_await LoadOnlineConfig(answer->message, callbackRes, forceLoadDefault);
    } else {
      // Both cases here count as answered, so StartCheckingNewConfig asks no more in this run; a
      // failed request or download leaves the flag as it was.
      isOnlineConfigLoaded = true;
      // No usable URL: the default; the same URL as before: the cache.
      co_await LoadOfflineConfig(callbackRes, !isUrl);
    }
  }
  co_await engine::NextFrame();
  // Cleared last: a callback that calls StartLoadingConfig during delivery still meets the guard,
  // and that call ends at once.
  isRequestingConfig = false;
}

engine::Task RemoteConfig::StartCheckingNewConfig(GameInfo gameInfo, ConfigCallback callbackRes) {
  if (isOnlineConfigLoaded) co_return;
  co_await StartLoadingConfig(std::move(gameInfo), std::move(callbackRes));
}

engine::Task RemoteConfig::LoadOnlineConfig(std::string url, ConfigCallback callbackRes, bool forceLoadDefault) {
  const engine::HttpResponse response = co_await Download(url);
  std::string result;
  if (response.IsSuccess()) {
    result = response.text();
  } else {
    Logger::Error("Error: " + RequestErrorText(response) + " - url: " + url);
    // The lambda writes into this frame's result, which stays alive because the frame is suspended
    // until the retry ends.
    co_await RetryingWithProxyURL(url, [&result](const std::string& body) { result = body; });
  }
  if (result.empty()) {
    co_await LoadOfflineConfig(callbackRes, forceLoadDefault);
    co_return;
  }
  // co_await is not allowed inside a catch handler, so a parse failure only leaves config empty
  // and the fallback is awaited further down.
  std::optional<GameConfig> config;
  try {
    config = ParseGameConfigJson(result);
  } catch (const std::exception& e) {
    Logger::Error(url + ": " + e.what(), TAG);
  }
  if (config && config->levelsData.empty()) {
    // An empty answer or an error body maps to a record without levels; it
    // must neither replace a playable configuration nor be cached as one.
    Logger::Error(url + ": the configuration has no levelsData; keeping the previous one", TAG);
    config.reset();
  }
  if (!config) {
    co_await LoadOfflineConfig(callbackRes, forceLoadDefault);
    co_return;
  }
  // The URL is recorded only once its file is saved. When saving fails the cached file is deleted,
  // so a later answer repeating the old URL finds no file and leads to the packaged default, not
  // to a stale or partial copy.
  if (Utils::SaveFile(*config, CONFIG_FILE)) {
    OfflineData::SetString(OfflineKeys::CONFIG_URL, url);
  } else {
    Utils::DeleteSaveFile(CONFIG_FILE);
  }
  if (callbackRes) callbackRes(*config);
  isOnlineConfigLoaded = true;
}

engine::Task RemoteConfig::RetryingWithProxyURL(std::string URL, std::function<void(const std::string&)> callbackDone) {
  if (proxyURL.empty()) {
    Logger::Error("no proxy address before the first configuration request", "[ProxyRetry-RemoteConfig]");
    if (callbackDone) callbackDone("");
    co_return;
  }
  const engine::HttpResponse response = co_await Download(proxyURL + URL);
  if (!response.IsSuccess()) Logger::Error(RequestErrorText(response), "[ProxyRetry-RemoteConfig]");
  if (callbackDone) callbackDone(response.IsSuccess() ? response.text() : "");
}

engine::Task RemoteConfig::LoadOfflineConfig(ConfigCallback callbackRes, bool forceLoadDefault) {
  bool loadDefault = forceLoadDefault || !Utils::IsSaveFileExist(CONFIG_FILE);
  if (!loadDefault) {
    try {
      const GameConfig config = Utils::LoadFile<GameConfig>(CONFIG_FILE);
      // Thrown to share the catch below: a cache without levels is deleted and replaced just like
      // an unreadable one.
      if (config.levelsData.empty()) throw std::runtime_error(std::string(CONFIG_FILE) + ": holds no levelsData");
      if (callbackRes) callbackRes(config);
    } catch (const std::exception& e) {
      Logger::Error(e.what());
      Utils::DeleteSaveFile(CONFIG_FILE);
      loadDefault = true;
    }
  }
  if (loadDefault) co_await LoadPackagedConfig(callbackRes);
  co_await engine::NextFrame();
}

engine::Task RemoteConfig::LoadPackagedConfig(ConfigCallback callbackRes) {
  co_await Utils::GetPackagedData<GameConfig>(PACKAGED_CONFIG, [&callbackRes](const GameConfig& config) {
    if (callbackRes) callbackRes(config);
    if (!Utils::SaveFile(config, CONFIG_FILE)) Utils::DeleteSaveFile(CONFIG_FILE);
    // Cleared even when saving failed: the cache no longer stands for a downloaded file, so the
    // next URL from the server differs from the stored one and is fetched.
    OfflineData::SetString(OfflineKeys::CONFIG_URL, "");
  });
}

}  // namespace Lumetta::SDK
