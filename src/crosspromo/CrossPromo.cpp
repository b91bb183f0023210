/*
 * Fetches a campaign list, stores a picture file per campaign and rotates the campaigns over the
 * buttons. CheckCrossPromoLink starts the fetch task, which fills cpData in list order; an index
 * into cpData also names the picture file and is what a button holds and passes back on a tap.
 * UpdateButton picks the next campaign with a decoded picture, releases the one shown before and
 * has the following one decoded. LoadDefaultData fills a separate record that UpdateButton falls
 * back on.
 */
#include "crosspromo/CrossPromo.h"

#include <algorithm>

#include "appcore/OfflineData.h"
#include "crosspromo/CrossPromoButton.h"
#include "crosspromo/PictureDecoder.h"
#include "crosspromo/StoreLink.h"
#include "engine/platform/data_paths.h"
#include "engine/platform/device.h"
#include "engine/platform/url_opener.h"
#include "services/build_settings/ApiRequest.h"
#include "services/identity/DeviceInfo.h"
#include "services/native/LumettaSDK.h"
#include "services/tracking/TrackingEventNames.h"
#include "services/tracking/TrackingManager.h"
#include "services/util/Logger.h"
#include "services/util/PackagedData.h"
#include "services/util/SaveFiles.h"

namespace Lumetta::SDK {

using Utilities::Logger;

namespace {

constexpr const char* PARSE_TAG = "[CROSSPROMOTE]";
constexpr const char* LINK_TAG = "[Xpromo]";

}  // namespace

// --- the shipped campaign ---

engine::Task CrossPromo::LoadDefaultData() {
  co_await Utils::GetPackagedText(DEFAULT_DATA_PATH, [this](const std::string& text) {
    if (!text.empty()) defaultData.response = Utils::FromJson<CrossPromoResponse>(text);
  });
  co_await Utils::GetPackagedData(DEFAULT_IMAGE_PATH, [this](const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return;
    std::string error;
    defaultData.texture = DecodePicture(bytes, DEFAULT_IMAGE_PATH, error);
    if (!defaultData.texture) Logger::Error(error, TAG);
  });
  UpdateCrossPromoImageInfo(defaultData);
}

bool CrossPromo::HasDefaultCrossPromo() const { return defaultData.texture && !defaultData.response.bundleId.empty(); }

// --- fetching the campaigns ---

void CrossPromo::CheckCrossPromoLink(const GameInfo& gameInfo) {
  // A call during a running fetch is dropped together with its gameInfo.
  if (checkingTask.IsRunning()) return;
  checkingTask = StartTask(CheckingCrossPromoURL(gameInfo));
}

std::optional<std::vector<CrossPromoResponse>> CrossPromo::ParseCampaigns(const std::string& body) {
  try {
    return Utilities::JsonHelper::getJsonArray<CrossPromoResponse>(body);
  } catch (const std::exception& e) {
    Logger::Important(e.what(), PARSE_TAG);
    return std::nullopt;
  }
}

engine::Task CrossPromo::CheckingCrossPromoURL(GameInfo gameInfo) {
  DeviceInfo& device = DeviceInfo::Instance();
  const CrossPromoRequest body{device.LMUID(), device.Platform(), engine::Device().packageId};
  const engine::HttpResponse response =
      co_await PostToApi(gameInfo, PROMO_API, Utils::GetBodyRawFromSerializeClass(body));
  // Cleared first, so that after a failure below the empty value leads on to the saved answer.
  cpResponses.reset();
  if (!response.IsSuccess()) {
    Logger::Error("Error: " + RequestErrorText(response), TAG);
  } else if (response.status == 200) {
    cpResponses = ParseCampaigns(response.text());
    // Only an answer that parsed is saved; a 200 answer that does not parse also wipes the saved
    // one, so this fetch then ends with no campaigns.
    if (cpResponses) OfflineData::SetString(PROMO_SAVE, response.text());
    else OfflineData::ClearKey(PROMO_SAVE);
  }
  if (!cpResponses) {
    const std::string saved = OfflineData::GetString(PROMO_SAVE, "");
    if (!saved.empty() && !(cpResponses = ParseCampaigns(saved))) OfflineData::ClearKey(PROMO_SAVE);
  }
  DisposeCPData();
  if (!cpResponses) co_return;
  // The saved text keeps the installed games too, so this filter is applied afresh at each fetch.
  std::erase_if(*cpResponses, [](const CrossPromoResponse& r) { return LumettaSDK::IsAppInstalled(r.bundleId); });

  std::error_code ec;
  std::filesystem::create_directories(engine::PersistentDataPath() / PROMO_DIR, ec);
  const std::vector<CrossPromoResponse> campaigns = *cpResponses;
  for (size_t i = 0; i < campaigns.size(); ++i) {
    CrossPromoData data;
    data.response = campaigns[i];
    // Added before its download, even without a picture, so that positions in cpData match the
    // file numbers while other code may run between the awaits.
    cpData.push_back(std::move(data));
    if (campaigns[i].imageLink.empty()) {
      co_await engine::NextFrame();
      continue;
    }
    co_await DownloadingPromoAsset(campaigns[i].imageLink, static_cast<int>(i));
    co_await engine::NextFrame();
    co_await engine::NextFrame();
  }
  // -1 matches no index, so no campaign counts as shown and the search may go through the whole
  // list.
  PreloadNextPicture(0, -1);
}

std::string CrossPromo::PictureFileName(int index) {
  const std::string number = index == 0 ? "" : std::to_string(index);
  return std::string(PROMO_DIR) + "/" + PROMO_DATA_NAME + number + PROMO_DATA_EXT;
}

std::filesystem::path CrossPromo::PictureFile(int index) {
  return engine::PersistentDataPath() / PictureFileName(index);
}

engine::Task CrossPromo::DownloadingPromoAsset(std::string URL, int index) {
  const std::filesystem::path file = PictureFile(index);
  std::error_code ec;
  // The file of an earlier list goes first: if this download fails, no file is left and
  // PreloadNextPicture steps over the campaign instead of decoding another one's picture.
  std::filesystem::remove(file, ec);
  // The body streams through the HTTP client's 64 KiB buffer into a part
  // file that becomes `file` only once the whole picture has arrived.
  engine::HttpRequest request = Utils::GetRequest(URL, "GET", "", {}, PICTURE_TIMEOUT);
  request.downloadPath = file;
  const engine::HttpResponse response = co_await Utils::SendRequest(request);
  if (!response.IsSuccess()) Logger::Error(RequestErrorText(response), TAG);
}

void CrossPromo::PreloadingImage(int index) {
  const std::filesystem::path file = PictureFile(index);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return;
  try {
    const std::vector<uint8_t> bytes = Utils::ReadSaveBytes(PictureFileName(index));
    std::string error;
    CrossPromoData& data = cpData[static_cast<size_t>(index)];
    data.texture = DecodePicture(bytes, file.string(), error);
    // Thrown to reach the catch below, which logs it; the campaign stays in the list without a
    // texture and UpdateButton passes it by.
    if (!data.texture) throw std::runtime_error(error);
    UpdateCrossPromoImageInfo(data);
  } catch (const std::exception& e) {
    Logger::Important(e.what(), PARSE_TAG);
  }
}

void CrossPromo::PreloadNextPicture(int start, int shown) {
  const int n = static_cast<int>(cpData.size());
  for (int step = 0; step < n; ++step) {
    // With three campaigns, start 2 and shown 1, this tries 2, then 0, and stops at 1. At most one
    // picture is decoded per call.
    const int index = (start + step) % n;
    if (index == shown || HasTexture(index)) return;
    std::error_code ec;
    if (std::filesystem::exists(PictureFile(index), ec)) return PreloadingImage(index);
  }
}

void CrossPromo::DisposeCPData() {
  for (CrossPromoData& data : cpData) data.Dispose();
  cpData.clear();
}

// --- showing the campaigns ---

void CrossPromo::UpdateButton(CrossPromoButton& button, bool allowNativeAds) {
  if (!isEnableCP) {
    button.Hide();
    return;
  }
  if (!cpData.empty()) {
    const int n = static_cast<int>(cpData.size());
    // A newer list may be shorter: a stored 5 becomes 2 in a list of three, a valid index.
    crossPromoIndex %= n;
    int shown = crossPromoIndex;
    // From 1 in a list of four where only 3 has a texture, this goes 1, 2, 3. After n steps it is
    // back where it began, and the test below then fails.
    for (int step = 0; step < n && !HasTexture(shown); ++step) shown = (shown + 1) % n;
    if (HasTexture(shown)) {
      Report(shown, TrackingEventNames::IMPRESSION_CROSS_PROMO, &CrossPromoResponse::impressionLink);
      button.SetContent(shown);
      // Released only after the button has its new picture. The check against n is needed because
      // Find clamps an index left from a longer, older list while cpData[] does not.
      if (lastPromoIndex != -1 && lastPromoIndex != shown && lastPromoIndex < n && HasTexture(lastPromoIndex))
        cpData[static_cast<size_t>(lastPromoIndex)].Dispose();
      lastPromoIndex = shown;
      crossPromoIndex = (shown + 1) % n;
      PreloadNextPicture(crossPromoIndex, shown);
      return;
    }
  }
  if (HasDefaultCrossPromo()) {
    button.SetContent(DEFAULT_INDEX);
  } else {
    button.Hide();
  }
}

const CrossPromoData* CrossPromo::Find(int index) const {
  if (index == DEFAULT_INDEX) return &defaultData;
  if (cpData.empty()) return nullptr;
  // The pointer leads into cpData, so it must not be kept across a change to the list. Index 7 in
  // a list of three gives the last campaign.
  return &cpData[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(cpData.size()) - 1))];
}

bool CrossPromo::HasTexture(int index) const {
  const CrossPromoData* data = Find(index);
  return data && data->texture;
}

std::shared_ptr<engine::Texture> CrossPromo::GetTexture(int index) const {
  const CrossPromoData* data = Find(index);
  return data ? data->texture : nullptr;
}

std::string CrossPromo::GetGameName(int index) const {
  const CrossPromoData* data = Find(index);
  return data ? data->response.name : "";
}

engine::Vec2 CrossPromo::GetGridSize(int index) const {
  const CrossPromoData* data = Find(index);
  return data ? data->gridSize : engine::Vec2{0, 0};
}

// --- reporting and the store ---

void CrossPromo::Report(int index, const char* eventName, std::string CrossPromoResponse::*link) {
  if (index == DEFAULT_INDEX) return;
  const CrossPromoData* data = Find(index);
  if (!data) return;
  TrackingManager::Instance()->SendCrossPromoEvent(eventName, data->response.campaignId);
  // The member pointer selects the impression or the click address. The task is not awaited here,
  // so it takes its URL by value and keeps its own copy.
  if (cpResponses && !(data->response.*link).empty()) StartTask(FetchingTrackingLink(data->response.*link));
}

engine::Task CrossPromo::FetchingTrackingLink(std::string url) {
  const engine::HttpResponse response =
      co_await Utils::SendRequest(Utils::GetRequest(url, "GET", "", {}, Utils::REQUEST_TIMEOUT));
  if (response.IsSuccess()) {
    Logger::Important("Response code: " + std::to_string(response.status), LINK_TAG);
  } else {
    Logger::Error("Error: " + RequestErrorText(response), LINK_TAG);
  }
}

void CrossPromo::OnCrossPromoTap(int index) {
  Report(index, TrackingEventNames::CLICKED_CROSS_PROMO, &CrossPromoResponse::clickedLink);
  const CrossPromoData* data = Find(index);
  if (!data) return;
  // The shipped campaign gets here too: Report skips it, but Find returns its record, so its store
  // page is requested all the same.
  engine::OpenURL(StorePageUrl(data->response.bundleId, data->response.campaignId));
}

}  // namespace Lumetta::SDK
