/*
 * Compares the store's build number with this build's through one API request.
 * StartCheckingNewVersion launches the task, which sets isNewVersionChecked only after both
 * numbers have parsed, so every earlier exit leaves the next call free to try again.
 */
#include "services/config/NewVersionChecker.h"

#include <charconv>

#include "engine/platform/device.h"
#include "services/build_settings/ApiRequest.h"
#include "services/config/ServerRecords.h"
#include "services/util/Logger.h"

namespace Lumetta::SDK {

using Utilities::Logger;

namespace {

std::optional<int32_t> ParseInt32(const std::string& text) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parser stops at the first character that does not fit, so "12a" ends early and is refused,
  // as are " 12" and values beyond 32 bits.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void NewVersionChecker::StartCheckingNewVersion(const GameInfo& gameInfo) {
  if (IsChecking() || isNewVersionChecked) return;
  checkingTask = StartTask(CheckingNewVersion(gameInfo));
}

std::optional<bool> NewVersionChecker::IsNewerBuild(const std::string& storeBuild, const std::string& thisBuild) {
  const auto store = ParseInt32(storeBuild);
  const auto current = ParseInt32(thisBuild);
  if (!store || !current) return std::nullopt;
  return *store > *current;
}

// Takes the settings by value because the task outlives the caller's reference across the await.
engine::Task NewVersionChecker::CheckingNewVersion(GameInfo gameInfo) {
  const VersionData body{engine::Device().packageId, PLATFORM};
  const engine::HttpResponse response =
      co_await PostToApi(gameInfo, UPDATER_API, Utils::GetBodyRawFromSerializeClass(body));
  if (!response.IsSuccess()) {
    Logger::Error("Error: " + RequestErrorText(response));
    co_return;
  }
  if (response.status != 200) co_return;
  ResponseData answer;
  try {
    answer = Utils::FromJson<ResponseData>(response.text());
  } catch (const std::exception& e) {
    Logger::Error(e.what(), TAG);
    co_return;
  }
  Logger::Info("Response data: " + response.text() + " vs data: " + answer.message, TAG);
  // Store build "120" against this build's "119" gives true; equal numbers give false, which still
  // completes the check.
  const std::optional<bool> newer = IsNewerBuild(answer.message, gameInfo.buildNumber);
  if (!newer) co_return;
  hasNewBuildVersion = *newer;
  isNewVersionChecked = true;
}

}  // namespace Lumetta::SDK
