// The campaign fetch: installed games, picture files, the saved answer.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "appcore/OfflineData.h"
#include "engine/platform/device.h"
#include "services/native/LumettaSDK.h"
#include "tests/crosspromo/crosspromo_fixture.h"

namespace {

using Lumetta::OfflineData;
using Lumetta::SDK::CrossPromo;
using Lumetta::SDK::LumettaSDK;
using services_test::CrossPromoTest;

// These tests run the campaign fetch against the fixture's server and check what it leaves behind:
// the campaign list, one picture file per index, and the saved answer used when the server fails.
// Faults set on the server make the answer or single pictures fail. The restart tests fetch once
// to fill the storage, start the services anew and fetch again. Fetch returning true means only
// that fetching ended, so success or failure is read from the campaigns, files and log.
std::vector<std::string> BundleIds(const CrossPromo& promo) {
  std::vector<std::string> ids;
  for (const auto& data : promo.Campaigns()) ids.push_back(data.response.bundleId);
  return ids;
}

bool AnyPartFile() {
  // With the error code, a missing folder gives an empty loop instead of an exception, and the
  // answer is then false.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(CrossPromo::PictureFile(0).parent_path(), ec))
    if (entry.path().extension() == ".part") return true;
  return false;
}

TEST_F(CrossPromoTest, InstalledGameIsLeftOutAndPicturesAreStoredByIndex) {
  LumettaSDK::Settings().installedApps = {"com.lumetta.demo.paperkite"};  // the second campaign
  ASSERT_TRUE(Fetch(gameInfo_));

  // Indexes count the campaigns that remain, not the server's list: with the second one left out,
  // demo-103 moves up to index 1 and is stored as data1.bin.
  EXPECT_EQ(BundleIds(Promo()), (std::vector<std::string>{"com.lumetta.demo.marblerun", "com.lumetta.demo.inkgarden"}));
  EXPECT_EQ(CrossPromo::PictureFile(0).filename(), "data.bin");
  EXPECT_EQ(CrossPromo::PictureFile(1).filename(), "data1.bin");
  EXPECT_EQ(ReadBytes(CrossPromo::PictureFile(0)), ReadBytes(server_.PictureDir() / "demo-101.png"));
  EXPECT_EQ(ReadBytes(CrossPromo::PictureFile(1)), ReadBytes(server_.PictureDir() / "demo-103.png"));
  EXPECT_FALSE(std::filesystem::exists(CrossPromo::PictureFile(2)));
  EXPECT_FALSE(AnyPartFile());

  EXPECT_TRUE(Promo().HasTexture(0)) << "the first picture is preloaded";
  EXPECT_FALSE(Promo().HasTexture(1));
  EXPECT_EQ(Promo().GetGridSize(0), (engine::Vec2{4, 2}));  // 64-pixel cells on 256 x 128
  EXPECT_EQ(Promo().GetGameName(0), "Marble Run Doodle");
  EXPECT_FALSE(OfflineData::GetString(CrossPromo::PROMO_SAVE, "").empty());

  const auto rows = server_.Rows("promo_fetches");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["lmUid"], Lumetta::SDK::DeviceInfo::Instance().LMUID());
  EXPECT_EQ(rows[0]["platform"], "Android");
  EXPECT_EQ(rows[0]["bundleId"], engine::Device().packageId);
}

TEST_F(CrossPromoTest, SecondFetchWhileOneRunsDoesNothing) {
  // The delay keeps the first request open while the second call arrives, so a single counted
  // request means the second call was dropped.
  server_.SetFault("player/promo/fetch/v2", "delay=200,first=1");
  Promo().CheckCrossPromoLink(gameInfo_);
  Promo().CheckCrossPromoLink(gameInfo_);
  ASSERT_TRUE(RunUntil([] { return !Promo().IsFetching(); }));
  EXPECT_EQ(server_.Count("promo_fetches"), 1u);
}

// Without the server, the saved answer still lists the campaigns, but their
// pictures cannot be fetched again: the old files go, and the button falls
// back to the shipped campaign.
TEST_F(CrossPromoTest, ServerDownUsesTheSavedAnswerAndTheShippedCampaign) {
  ASSERT_TRUE(Fetch(gameInfo_));
  ASSERT_TRUE(std::filesystem::exists(CrossPromo::PictureFile(0)));

  Restart();
  // Restart has to be followed by StartServices, which creates the CrossPromo component that the
  // calls below reach through Promo().
  StartServices();
  ASSERT_TRUE(RunTask(Promo().LoadDefaultData()));
  server_.SetFault("player/promo/fetch/v2", "status=500");
  // The picture faults come only after the first fetch, which needed the pictures to succeed. From
  // here the saved list is readable but none of its pictures can be downloaded.
  server_.SetFault("promo/images/demo-101.png", "close");
  server_.SetFault("promo/images/demo-102.png", "close");
  server_.SetFault("promo/images/demo-103.png", "close");
  ASSERT_TRUE(Fetch(gameInfo_));

  EXPECT_EQ(Promo().Campaigns().size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(std::filesystem::exists(CrossPromo::PictureFile(i))) << i;
  EXPECT_FALSE(AnyPartFile());
  Promo().SetIsEnableCP(true);
  auto& button = MakeButton();
  // All three campaigns lack a picture, so the button takes the shipped one, which must already
  // have been loaded by LoadDefaultData above.
  Promo().UpdateButton(button, true);
  EXPECT_EQ(button.Index(), CrossPromo::DEFAULT_INDEX);
  EXPECT_EQ(button.GameName->text, "Doodle Garden");
}

TEST_F(CrossPromoTest, DamagedSavedAnswerIsRemoved) {
  // This is JSON cut off in the middle. The 503 sends the fetch to the saved text, which fails to
  // parse and must be deleted.
  OfflineData::SetString(CrossPromo::PROMO_SAVE, "[{\"name\": ");
  server_.SetFault("player/promo/fetch/v2", "status=503");
  ASSERT_TRUE(Fetch(gameInfo_));
  EXPECT_FALSE(Promo().HasCrossPromo());
  EXPECT_FALSE(OfflineData::ContainsKey(CrossPromo::PROMO_SAVE));
  EXPECT_TRUE(log_.Contains("[CROSSPROMOTE]"));
  EXPECT_TRUE(log_.Contains("Error: HTTP 503"));
}

TEST_F(CrossPromoTest, UnparsableAnswerRemovesTheSavedOne) {
  ASSERT_TRUE(Fetch(gameInfo_));
  const std::string saved = OfflineData::GetString(CrossPromo::PROMO_SAVE, "");
  Restart();
  StartServices();
  server_.SetFault("player/promo/fetch/v2", "malformed,first=1");
  ASSERT_TRUE(Fetch(gameInfo_));
  // Without this check the missing key below could also mean that the first fetch had saved
  // nothing.
  ASSERT_FALSE(saved.empty());
  EXPECT_FALSE(Promo().HasCrossPromo()) << "the bad answer removed the saved one before it could be used";
  EXPECT_FALSE(OfflineData::ContainsKey(CrossPromo::PROMO_SAVE));
}

// A picture whose connection breaks half-way leaves no file behind, and the
// rotation skips its campaign.
TEST_F(CrossPromoTest, PictureBrokenMidDownloadLeavesNoPartialFile) {
  const std::string picture = ReadBytes(server_.PictureDir() / "demo-103.png");
  const std::string large(300 * 1024, 'x');
  httplib::Server host;
  host.set_keep_alive_max_count(1);  // no idle connection holds up stop()
  host.Get("/broken", [&](const httplib::Request&, httplib::Response& res) {
    // The promised length is 307200 bytes. The first call, at offset 0, writes 153600; the next
    // comes at offset 153600 and returns false, so exactly half is missing, the number expected in
    // the log below.
    res.set_content_provider(large.size(), "image/png", [&](size_t offset, size_t, httplib::DataSink& sink) {
      if (offset >= large.size() / 2) return false;  // the connection breaks here
      sink.write(large.data() + offset, large.size() / 2);
      return true;
    });
  });
  host.Get("/good", [&](const httplib::Request&, httplib::Response& res) { res.set_content(picture, "image/png"); });
  const int port = host.bind_to_any_port("127.0.0.1");
  // Listening blocks, so it needs its own thread. The handlers use local variables by reference,
  // which is why the thread is joined before the test ends.
  std::thread serving([&] { host.listen_after_bind(); });
  while (!host.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const std::string base = "http://127.0.0.1:" + std::to_string(port) + "/";
  // This handler is added after binding because its answer contains links with the port, which is
  // unknown until then.
  host.Post("/player/promo/fetch/v2", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content("[{\"imageLink\":\"" + base +
                        "broken\",\"campaignId\":\"b\",\"bundleId\":\"com.example.broken\"},"
                        "{\"imageLink\":\"" +
                        base +
                        "good\",\"campaignId\":\"g\",\"bundleId\":\"com.example.good\","
                        "\"resolution\":\"128x128\"}]",
                    "application/json");
  });

  std::filesystem::create_directories(CrossPromo::PictureFile(0).parent_path());
  // An old file at index 0 shows that a failed download also clears what was there before, so a
  // stale picture cannot pass for the new campaign's. Its folder is made first because a file
  // stream does not create folders.
  std::ofstream(CrossPromo::PictureFile(0)) << "left from an earlier run";
  ASSERT_TRUE(Fetch(GameInfoFor(base)));
  host.stop();
  serving.join();

  ASSERT_EQ(Promo().Campaigns().size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(CrossPromo::PictureFile(0))) << "neither the old nor a partial file";
  EXPECT_FALSE(AnyPartFile());
  // The good picture keeps index 1 although index 0 failed: files follow the campaign's position,
  // not the number of successful downloads.
  EXPECT_EQ(ReadBytes(CrossPromo::PictureFile(1)), picture);
  // libcurl's words for a body cut short: the break came mid-download.
  EXPECT_TRUE(log_.Contains("]transfer closed with 153600 bytes remaining"));

  Promo().SetIsEnableCP(true);
  auto& button = MakeButton();
  Promo().UpdateButton(button, true);
  EXPECT_EQ(button.Index(), 1);
}

}  // namespace
