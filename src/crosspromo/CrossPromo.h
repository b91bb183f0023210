#pragma once
// Cross-promotion of the maker's other games. Fetches the campaign list
// ("player/promo/fetch/v2"), drops the games already installed, streams
// each campaign's picture (a sheet of animation frames) into
// "CrossPromoData/data*.bin" in the persistent data folder, and puts one
// campaign at a time on a CrossPromoButton, rotating each time a screen
// shows a button. The campaign shipped in the package ("cp_def.bin",
// "cp_def_img.bin") stands in while no downloaded picture exists. Shown
// and tapped campaigns are reported to the tracking client's
// cross-promotion queue and to the campaign's own tracking links; a tap
// opens the store page.
//
// At most two decoded pictures stay in memory: the one shown last and the
// next one. The last good server answer is kept in the settings store
// ("promo_save_v2") for runs in which the server fails.
//
// A persistent singleton component of the start-up scene; main thread only.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "appcore/Singleton.h"
#include "crosspromo/CrossPromoData.h"
#include "engine/core/task.h"
#include "services/build_settings/GameInfo.h"

namespace Lumetta::SDK {

class CrossPromoButton;

class CrossPromo : public Utilities::SingletonPersistent<CrossPromo> {
 public:
  static constexpr const char* TAG = "[CrossPromo]";
  static constexpr const char* PROMO_API = "player/promo/fetch/v2";
  static constexpr const char* PROMO_DIR = "CrossPromoData";
  static constexpr const char* PROMO_DATA_NAME = "data";
  static constexpr const char* PROMO_DATA_EXT = ".bin";
  static constexpr const char* PROMO_SAVE = "promo_save_v2";
  static constexpr const char* DEFAULT_DATA_PATH = "cp_def.bin";
  static constexpr const char* DEFAULT_IMAGE_PATH = "cp_def_img.bin";
  // Seconds a picture download may take.
  static constexpr double PICTURE_TIMEOUT = 30;
  // The shipped campaign's index.
  static constexpr int DEFAULT_INDEX = -1;

  // Task: loads the shipped campaign and its picture.
  engine::Task LoadDefaultData();
  // Starts the fetch unless one runs.
  void CheckCrossPromoLink(const GameInfo& gameInfo);
  bool IsFetching() const { return checkingTask.IsRunning(); }

  bool IsEnableCP() const { return isEnableCP; }
  void SetIsEnableCP(bool enable) { isEnableCP = enable; }

  // Puts the next campaign with a picture on `button` (reporting its
  // impression), else the shipped campaign, else hides the button.
  // `allowNativeAds` does not change the outcome.
  void UpdateButton(CrossPromoButton& button, bool allowNativeAds);
  // Reports the tap and opens the campaign's store page.
  void OnCrossPromoTap(int index);

  bool HasCrossPromo() const { return !cpData.empty(); }
  // The shipped campaign has both its answer and its picture.
  bool HasDefaultCrossPromo() const;
  bool HasTexture(int index) const;
  // Campaign `index` (DEFAULT_INDEX: the shipped one; others clamped to the
  // list); nothing, "" or (0, 0) when there is no such campaign.
  std::shared_ptr<engine::Texture> GetTexture(int index) const;
  std::string GetGameName(int index) const;
  engine::Vec2 GetGridSize(int index) const;
  // Forgets every campaign and its picture.
  void DisposeCPData();

  // The picture file of campaign `index` in the persistent data folder:
  // "CrossPromoData/data.bin", "CrossPromoData/data1.bin", ...
  static std::string PictureFileName(int index);
  static std::filesystem::path PictureFile(int index);
  // The campaigns of this run, in server order (tests, inspection).
  const std::vector<CrossPromoData>& Campaigns() const { return cpData; }

 private:
  engine::Task CheckingCrossPromoURL(GameInfo gameInfo);
  engine::Task DownloadingPromoAsset(std::string URL, int index);
  engine::Task FetchingTrackingLink(std::string url);
  void PreloadingImage(int index);
  // Decodes the picture of the first campaign from `start` on (wrapping,
  // stopping at `shown`) whose picture was downloaded, unless that one is
  // in memory already. Campaigns without a picture file are stepped over,
  // so a failed download never keeps the later campaigns off the button.
  void PreloadNextPicture(int start, int shown);
  // The campaign list in a server answer; nothing (logged) when it does not parse.
  static std::optional<std::vector<CrossPromoResponse>> ParseCampaigns(const std::string& body);
  // The campaign `index` stands for, or null (see GetTexture).
  const CrossPromoData* Find(int index) const;
  // The event and the tracking link of a shown or tapped campaign.
  void Report(int index, const char* eventName, std::string CrossPromoResponse::*link);

  bool isEnableCP = false;
  std::optional<std::vector<CrossPromoResponse>> cpResponses;
  std::vector<CrossPromoData> cpData;
  int crossPromoIndex = 0;
  int lastPromoIndex = -1;
  engine::TaskHandle checkingTask;
  CrossPromoData defaultData;
};

}  // namespace Lumetta::SDK
