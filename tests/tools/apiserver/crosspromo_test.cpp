// Cross-promotion: the campaign list, its pictures and tracking links, and the data folder.

#include "test_server.h"

#include "tools/apiserver/api_paths.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <fstream>

namespace apiserver::testing {
namespace {

// Asks for the cross-promotion campaigns as a given game and checks the list, its picture and
// tracking links, and what happens to bad entries. FetchCampaigns returns the parsed array, and
// PathOf makes its links usable for TestServer's Get. Campaigns come from the server's start
// content, from an admin request or from campaigns.json in the data folder. An admin list is
// refused whole for one bad entry, while a file keeps its good ones.
json FetchCampaigns(const TestServer& server, const std::string& bundleId = "com.lumetta.drawgame") {
  auto answer = server.Post(std::string(kPromoFetchPath), PromoRequestBody(bundleId));
  EXPECT_TRUE(answer && answer->status == 200);
  return answer ? json::parse(answer->body) : json();
}

std::string PathOf(const std::string& url) { return url.substr(url.find('/', url.find("://") + 3) + 1); }

TEST(CrossPromo, TheAnswerIsAnArrayOfCampaignsWithTheMembersInOrder) {
  TestServer server;
  json campaigns = FetchCampaigns(server);
  ASSERT_EQ(campaigns.size(), 3u);
  // The game reads the array through its {"array": ...} wrapper: members and order matter.
  auto answer = server.Post(std::string(kPromoFetchPath), PromoRequestBody("com.lumetta.drawgame"));
  // An ordered_json keeps the members as they were sent. The plain json type sorts them by name,
  // so the order could not be checked with it.
  auto first = nlohmann::ordered_json::parse(answer->body)[0];
  std::vector<std::string> members;
  for (const auto& [member, value] : first.items()) {
    members.push_back(member);
    EXPECT_TRUE(value.is_string()) << member;
  }
  EXPECT_EQ(members, (std::vector<std::string>{"imageLink", "clickedLink", "name", "impressionLink", "campaignId",
                                               "bundleId", "appId", "resolution"}));
  EXPECT_EQ(server.AdminGet("promo_fetches")[0]["bundleId"], "com.lumetta.drawgame");
}

TEST(CrossPromo, EachPictureIsAFrameSheetMatchingItsResolution) {
  TestServer server;
  for (const json& campaign : FetchCampaigns(server)) {
    std::string link = campaign["imageLink"];
    ASSERT_TRUE(link.starts_with("http://127.0.0.1:" + std::to_string(server.Port()) + "/")) << link;
    auto picture = server.Get(PathOf(link));
    ASSERT_EQ(picture->status, 200) << link;
    EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
    int width = 0, height = 0, channels = 0;
    // The last argument asks for three bytes per pixel whatever the file holds, and the offsets in
    // cellPixels rely on that. The buffer belongs to the caller until stbi_image_free.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(picture->body.data()),
                                            int(picture->body.size()), &width, &height, &channels, 3);
    ASSERT_NE(pixels, nullptr) << link;
    // Reading stops at the first character that is no digit, so "128x128" gives 128. Frames are
    // taken to be square.
    int cell = std::stoi(campaign["resolution"].get<std::string>());
    EXPECT_EQ(width % cell, 0) << link;
    EXPECT_EQ(height % cell, 0) << link;
    // The sheet is a grid of frames: 384 by 256 pixels with cells of 128 hold 3 times 2, so 6
    // frames.
    int frames = (width / cell) * (height / cell);
    EXPECT_GE(frames, 2) << "an animated sheet: " << link;
    // Frames differ from one another (the disc moves), so the animation is visible.
    auto cellPixels = [&](int frame) {
      // Frames are numbered row by row. With 3 columns of 128 pixels, frame 4 lies in column 1 and
      // row 1, so it starts at x 128 and y 128. The pixels are then copied one row at a time,
      // because a cell's rows are not adjacent in memory.
      int x0 = (frame % (width / cell)) * cell, y0 = (frame / (width / cell)) * cell;
      std::vector<stbi_uc> copy;
      for (int y = y0; y < y0 + cell; ++y)
        copy.insert(copy.end(), pixels + (size_t(y) * width + x0) * 3, pixels + (size_t(y) * width + x0 + cell) * 3);
      return copy;
    };
    EXPECT_NE(cellPixels(0), cellPixels(1)) << link;
    // Has to come after the last use of cellPixels, which reads the buffer through a reference.
    stbi_image_free(pixels);
  }
}

TEST(CrossPromo, TheAskingGameIsNotPromotedToItself) {
  TestServer server;
  // The bundle id is that of a game in the list itself, so two of the three campaigns remain.
  json campaigns = FetchCampaigns(server, "com.lumetta.demo.paperkite");
  ASSERT_EQ(campaigns.size(), 2u);
  for (const json& campaign : campaigns) EXPECT_NE(campaign["bundleId"], "com.lumetta.demo.paperkite");
}

TEST(CrossPromo, TrackingLinksAreAnsweredAndLoggedWithTheirCampaign) {
  TestServer server;
  json campaign = FetchCampaigns(server)[0];
  for (const char* link : {"impressionLink", "clickedLink"}) {
    auto hit = server.Get(PathOf(campaign[link]));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->status, 200) << link;
  }
  // %3D is an encoded equals sign, so the filter value is "campaignId=demo-101" and it is compared
  // with the query text of the logged requests. The log keeps the order of the requests,
  // impression before click.
  json log = server.AdminGet("requests?query=campaignId%3Ddemo-101");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0]["path"], "promo/track/impression");
  EXPECT_EQ(log[1]["path"], "promo/track/click");
}

TEST(CrossPromo, TheCampaignListIsReplacedThroughAdminAndBadEntriesAreRefused) {
  TestServer server;
  json one = json::array({{{"campaignId", "c-1"},
                           {"name", "Only One"},
                           {"bundleId", "com.example.one"},
                           {"appId", ""},
                           {"resolution", "128x128"},
                           {"image", ""}}});
  server.AdminPost("campaigns", one);
  json campaigns = FetchCampaigns(server);
  ASSERT_EQ(campaigns.size(), 1u);
  EXPECT_EQ(campaigns[0]["imageLink"], "") << "a campaign without a picture has an empty link";
  EXPECT_EQ(campaigns[0]["campaignId"], "c-1");

  // The entry has an id but none of its other members. The error counts entries from 0, so the
  // first one is "campaign 0".
  auto refused = server.Client().Post("/admin/campaigns", R"([{"campaignId": "c-2"}])", "application/json");
  EXPECT_EQ(refused->status, 400);
  EXPECT_NE(refused->body.find("campaign 0"), std::string::npos) << refused->body;
  EXPECT_EQ(FetchCampaigns(server).size(), 1u) << "a refused list changes nothing";
}

// The file has one good entry with an unusable picture name and one bad entry. The first is served
// without its picture, the second is left out and named in the log as "campaign 1", its position
// counted from 0.
TEST(CrossPromo, ABadCampaignFileIsReportedAndItsGoodEntriesStillServed) {
  TemporaryFolder folder;
  std::ofstream(folder.Path() / "campaigns.json")
      << R"([{"campaignId": "ok", "name": "Fine", "bundleId": "b", "appId": "", "resolution": "64x64",
               "image": "../apiserver.db"},
              {"campaignId": 5}])";
  // The file must be in the folder before the server starts, so that the server finds it instead
  // of an empty folder.
  ServerSettings settings;
  settings.dataDir = folder.Path().string();
  TestServer server(settings);
  json campaigns = FetchCampaigns(server);
  ASSERT_EQ(campaigns.size(), 1u);
  EXPECT_EQ(campaigns[0]["imageLink"], "") << "a picture name that is not a plain file name is never linked";
  bool reported = false;
  for (const auto& line : server.LogLines())
    reported |= line.find("campaigns.json") != std::string::npos && line.find("campaign 1") != std::string::npos;
  EXPECT_TRUE(reported);

  // The file changes while the server runs, and the next fetch already sees it. A file that is no
  // JSON gives an empty list with status 200 rather than an error.
  std::ofstream(folder.Path() / "campaigns.json") << "not json";
  EXPECT_TRUE(FetchCampaigns(server).empty());
}

TEST(CrossPromo, DownloadsResolveOnlyPlainFileNamesInsideTheDataFolder) {
  TestServer server;
  // %2F is an encoded slash: "..%2Fapiserver.db" decodes to "../apiserver.db", which leaves the
  // folder. Such names, hidden names and absolute paths get the same 404 as a file that does not
  // exist.
  for (std::string path : {"promo/images/..%2Fapiserver.db", "promo/images/.hidden", "config/files/..%2Fcampaigns.json",
                           "promo/images/missing.png", "config/files/%2Fetc%2Fpasswd"}) {
    auto answer = server.Get(path);
    ASSERT_TRUE(answer) << path;
    EXPECT_EQ(answer->status, 404) << path;
  }
}

}  // namespace
}  // namespace apiserver::testing
