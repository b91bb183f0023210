// Which campaign a button shows, what is reported, and the store pages.
#include <gtest/gtest.h>

#include "crosspromo/StoreLink.h"
#include "engine/platform/url_opener.h"
#include "services/native/LumettaSDK.h"
#include "tests/crosspromo/crosspromo_fixture.h"

namespace {

using Lumetta::SDK::CrossPromo;
using services_test::CrossPromoTest;
using Strings = std::vector<std::string>;

// These tests follow a button through repeated UpdateButton calls: which campaign it shows, which
// pictures stay in memory, what is reported, and which store page a tap opens. FetchTwo leaves
// campaigns 0 and 1 with promotion switched on, and other tests use the shipped campaign or none.
// Reports are checked twice, in the tracking queue at once and at the server after waiting,
// because the requests finish later.
class RotationTest : public CrossPromoTest {
 protected:
  // Two campaigns with pictures: demo-101 and demo-103 (demo-102 installed).
  void FetchTwo() {
    Lumetta::SDK::LumettaSDK::Settings().installedApps = {"com.lumetta.demo.paperkite"};
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(Fetch(gameInfo_));
    ASSERT_EQ(Promo().Campaigns().size(), 2u);
    Promo().SetIsEnableCP(true);
  }
};

TEST_F(RotationTest, ShowsZeroOneZeroAndKeepsAtMostTwoPictures) {
  FetchTwo();
  auto& button = MakeButton();
  std::vector<int> shown;
  std::weak_ptr<engine::Texture> released;
  for (int call = 0; call < 3; ++call) {
    const int next = call % 2;
    // A weak pointer lets the test see the release without keeping the picture alive. On call 0 it
    // is empty, since only picture 0 was preloaded, so the release is checked from call 1 on.
    released = Promo().Campaigns()[1 - next].texture;  // on screen before this call, off screen after it
    // The next picture is already in memory before the call, preloaded by the fetch or by the
    // previous call. The same address afterwards shows that it was not loaded a second time.
    const engine::Texture* before = Promo().Campaigns()[next].texture.get();
    Promo().UpdateButton(button, true);
    shown.push_back(button.Index());
    EXPECT_EQ(button.image->texture, Promo().GetTexture(next));
    if (call > 0) {
      EXPECT_TRUE(released.expired()) << "call " << call << ": the picture off screen was released";
      EXPECT_TRUE(Promo().HasTexture(1 - next)) << "and loaded again from its file as the next one";
    }
    EXPECT_EQ(Promo().Campaigns()[next].texture.get(), before) << "the shown picture stays";
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(XPromoValues("impression_cross_promo"), (Strings{"demo-101", "demo-103", "demo-101"}));
  ASSERT_TRUE(RunUntil([&] { return server_.Count("requests", "path=promo/track/impression") == 3; }));
  EXPECT_EQ(server_.Count("requests", "query=campaignId%3Ddemo-103"), 1u);
}

// A failed picture, even the first one, keeps only its own campaign off the
// button.
TEST_F(RotationTest, CampaignsWithoutPictureAreSkipped) {
  // Each expected list covers successive calls. With demo-101 failing, indexes 1 and 2 take turns;
  // with demo-101 and demo-103 failing, only index 1 is left and is shown again.
  const struct {
    std::vector<std::string> failing;
    std::vector<int> shown;
  } cases[] = {
      {{"demo-101.png"}, {1, 2, 1, 2}}, {{"demo-102.png"}, {0, 2, 0, 2}}, {{"demo-101.png", "demo-103.png"}, {1, 1}}};
  for (const auto& c : cases) {
    Restart();
    StartServices();
    for (const auto& picture : c.failing) server_.SetFault("promo/images/" + picture, "status=404");
    ASSERT_TRUE(Fetch(gameInfo_));
    // The faults are lifted once the fetch is over, so the skipping below rests on the pictures
    // missing from that fetch.
    for (const auto& picture : c.failing) server_.SetFault("promo/images/" + picture, "none");
    Promo().SetIsEnableCP(true);
    auto& button = MakeButton();
    std::vector<int> shown;
    for (size_t call = 0; call < c.shown.size(); ++call) {
      Promo().UpdateButton(button, true);
      // The marker -9 keeps a button without content from looking like one that shows a real
      // index.
      shown.push_back(button.HasContent() ? button.Index() : -9);
    }
    EXPECT_EQ(shown, c.shown) << c.failing.front();
  }
}

TEST_F(RotationTest, ShippedCampaignStandsInAndSwitchedOffHides) {
  ASSERT_TRUE(RunTask(Promo().LoadDefaultData()));
  ASSERT_TRUE(Promo().HasDefaultCrossPromo());
  auto& button = MakeButton();

  // The shipped campaign is loaded by now, yet the button stays hidden and its replacement shows:
  // the switch comes before having something to show.
  Promo().UpdateButton(button, true);
  EXPECT_FALSE(button.gameObject().activeSelf()) << "switched off by default";
  EXPECT_TRUE(button.replacementObject->activeSelf());
  EXPECT_FALSE(button.HasContent());

  Promo().SetIsEnableCP(true);
  Promo().UpdateButton(button, false);
  EXPECT_TRUE(button.gameObject().activeSelf());
  EXPECT_FALSE(button.replacementObject->activeSelf());
  EXPECT_EQ(button.Index(), CrossPromo::DEFAULT_INDEX);
  EXPECT_EQ(button.GameName->text, "Doodle Garden");
  EXPECT_EQ(button.Columns(), 4);
  EXPECT_EQ(button.Rows(), 2);
  EXPECT_TRUE(XPromoValues("impression_cross_promo").empty()) << "the shipped campaign reports nothing";

  Promo().SetIsEnableCP(false);
  Promo().UpdateButton(button, true);
  EXPECT_FALSE(button.gameObject().activeSelf());
  EXPECT_TRUE(button.replacementObject->activeSelf());
  // Switching off also takes the picture from the button, so a hidden button does not hold its
  // texture.
  EXPECT_EQ(button.image->texture, nullptr);
}

TEST_F(RotationTest, NothingToShowHidesTheButton) {
  Promo().SetIsEnableCP(true);
  auto& button = MakeButton();
  Promo().UpdateButton(button, true);
  EXPECT_FALSE(button.gameObject().activeSelf());
  EXPECT_FALSE(Promo().HasDefaultCrossPromo());
  // With no campaigns, index lookups answer with an empty name and a zero grid instead of failing.
  EXPECT_EQ(Promo().GetGameName(0), "");
  EXPECT_EQ(Promo().GetGridSize(3), (engine::Vec2{0, 0}));
}

TEST_F(RotationTest, TapReportsAndOpensTheStorePage) {
  FetchTwo();
  ASSERT_TRUE(RunTask(Promo().LoadDefaultData()));
  auto& button = MakeButton();
  Promo().UpdateButton(button, true);
  button.OnClick();
  EXPECT_EQ(XPromoValues("clicked_cross_promo"), (Strings{"demo-101"}));
  ASSERT_TRUE(RunUntil([&] { return server_.Count("requests", "path=promo/track/click") == 1; }));

  // The shipped campaign opens its store page but adds no click event, so the list below goes from
  // demo-101 straight to demo-103.
  Promo().OnCrossPromoTap(CrossPromo::DEFAULT_INDEX);
  Promo().OnCrossPromoTap(7);  // clamped to the last campaign
  EXPECT_EQ(XPromoValues("clicked_cross_promo"), (Strings{"demo-101", "demo-103"}));
  EXPECT_EQ(engine::OpenedURLs(),
            (Strings{"market://details?id=com.lumetta.demo.marblerun&referrer=campaign_id%253Ddemo-101",
                     "market://details?id=com.lumetta.doodlegarden&referrer=campaign_id%253Dcp_default",
                     "market://details?id=com.lumetta.demo.inkgarden&referrer=campaign_id%253Ddemo-103"}));
}

TEST_F(RotationTest, NativeAdIndexNeitherAnimatesNorTaps) {
  ASSERT_TRUE(RunTask(Promo().LoadDefaultData()));
  auto& button = MakeButton();
  button.SetContent(Lumetta::SDK::CrossPromoButton::NATIVE_AD_INDEX);
  // Half a second would be ten frames at 20 per second, ending on frame 2 of 8, so a zero here
  // means that nothing moved.
  RunSeconds(0.5);
  EXPECT_EQ(button.Frame(), 0);
  button.OnClick();
  EXPECT_TRUE(engine::OpenedURLs().empty());
}

TEST(StorePageUrl, ReferrerOnlyWithACampaignAndIdsEncoded) {
  // The bundle id is encoded once, so "&" becomes %26. The referrer is encoded twice: "=" becomes
  // %3D and then %253D, and "&" ends as %2526, so a campaign id cannot add parameters of its own.
  const struct {
    const char* bundleId;
    const char* campaignId;
    const char* url;
  } cases[] = {
      {"com.example.game", "", "market://details?id=com.example.game"},
      {"com.example.game", "c-42", "market://details?id=com.example.game&referrer=campaign_id%253Dc-42"},
      {"com.example.game", "a&b=c", "market://details?id=com.example.game&referrer=campaign_id%253Da%2526b%253Dc"},
      {"com.example.game&x=1", "", "market://details?id=com.example.game%26x%3D1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Lumetta::SDK::StorePageUrl(c.bundleId, c.campaignId), c.url);
}

TEST_F(CrossPromoTest, CampaignWithoutIdOpensThePlainStorePage) {
  server_.SetCampaigns({{{"campaignId", ""},
                         {"name", "No Id"},
                         {"bundleId", "com.example.noid"},
                         {"appId", ""},
                         {"resolution", "64x64"},
                         {"image", "demo-101.png"}}});
  ASSERT_TRUE(Fetch(gameInfo_));
  // An empty campaign id still opens the page, only without the referrer part.
  Promo().OnCrossPromoTap(0);
  EXPECT_EQ(engine::OpenedURLs(), (Strings{"market://details?id=com.example.noid"}));
}

}  // namespace
