/*
 * Checks how a device gets its id and how that id is registered with the server. The first tests
 * cover the pure parts: ids made from a name, random ids and the parsing of a registration answer.
 * The fixture tests then run Init, which reads a stored id back or makes one from the advertising
 * id or at random, and stores it. RequestingLMUID sends that id to the test server and adopts the
 * server's id only when forced. Bridge settings and device facts have to be set before Init, and a
 * later run is imitated by replacing the singleton while the stored keys stay.
 */
#include "services/identity/DeviceInfo.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "appcore/OfflineData.h"
#include "engine/platform/data_paths.h"
#include "engine/platform/device.h"
#include "services/identity/Uuid.h"
#include "services/native/LumettaSDK.h"
#include "tests/services_support/services_fixture.h"

namespace {

using Lumetta::OfflineData;
using Lumetta::SDK::DeviceInfo;
using Lumetta::SDK::LumettaSDK;
namespace OfflineKeys = Lumetta::OfflineKeys;

// Accepts lower-case digits only, so a match also shows that ids are not written in upper case.
const std::regex kUuidForm("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");

// The advertising id is written to the bridge settings first because Init reads it from there.
// Init works only once per instance, so a test that wants a second result has to reset or restart
// in between.
DeviceInfo& InitDevice(const std::string& advertisingId = "") {
  LumettaSDK::Settings().advertisingId = advertisingId;
  DeviceInfo& device = DeviceInfo::Instance();
  device.Init();
  return device;
}

// Reference values from an independent implementation (Python's uuid module
// over hashlib.md5, no namespace).
TEST(NameBasedUuid, MatchesReferenceDigests) {
  // The id is the MD5 digest with the version and variant bits replaced. For "abc" the digest is
  // 900150983cd24fb0d6963f7d28e17f72: the third group 4fb0 becomes 3fb0, and in the fourth the top
  // bits of d6 become binary 10, which turns d696 into 9696. The last name holds a two-byte UTF-8
  // character and shows that the raw bytes are hashed.
  const struct {
    const char* name;
    const char* uuid;
  } cases[] = {
      {"", "d41d8cd9-8f00-3204-a980-0998ecf8427e"},
      {"abc", "90015098-3cd2-3fb0-9696-3f7d28e17f72"},
      {"38400000-8cf0-11bd-b23e-10b96e4ef00d", "6029ea69-8ce8-349c-98b6-91c6a9b8399a"},
      {"h\xc3\xa9llo", "be50e847-8cf2-3ff3-995b-c7307fb91b50"},
  };
  for (const auto& c : cases) EXPECT_EQ(DeviceInfo::GenerateUID(c.name), c.uuid) << c.name;
}

TEST(NameBasedUuid, VersionAndVariantDigitsForManyIds) {
  for (int i = 0; i < 200; ++i) {
    const std::string uuid = DeviceInfo::GenerateUID("ad-id-" + std::to_string(i));
    ASSERT_TRUE(std::regex_match(uuid, kUuidForm)) << uuid;
    // Index 14 is the first digit of the third group (8 + 1 + 4 + 1) and holds the version; index
    // 19 is the first digit of the fourth group and holds the variant.
    EXPECT_EQ(uuid[14], '3') << uuid;
    // The variant's top two bits are binary 10, which leaves only 8, 9, a and b as possible
    // digits.
    EXPECT_NE(std::string("89ab").find(uuid[19]), std::string::npos) << uuid;
  }
}

TEST(RandomUuid, Version4AndNeverRepeated) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::string uuid = Lumetta::SDK::NewRandomUuid();
    ASSERT_TRUE(std::regex_match(uuid, kUuidForm)) << uuid;
    EXPECT_EQ(uuid[14], '4');
    // insert() reports false when the value is already in the set, so each id is compared with all
    // earlier ones.
    EXPECT_TRUE(seen.insert(uuid).second) << "repeated " << uuid;
  }
}

TEST(AuthenResponse, ParseRule) {
  const std::string id = "0f8fad5b-d9cb-469f-a165-70867728950e";
  // The piece numbers fit an answer cut at its colons: piece 0 is {"code", piece 3 is {"player",
  // piece 4 is {"lmUid" and piece 5 is the id with its closing braces. The key matches in either
  // case and the id comes back in lower case. An id in another position, under another key, of the
  // wrong form or followed by a further member gives nullopt.
  const struct {
    std::string answer;
    std::optional<std::string> lmuid;
  } cases[] = {
      // The reference server's answer: piece 4 "lmUid", piece 5 the id.
      {R"({"code":200,"message":"OK","data":{"player":{"lmUid":")" + id + R"("}}})", id},
      {R"({"code":200,"message":"OK","data":{"player":{"LMUID":"0F8FAD5B-D9CB-469F-A165-70867728950E"}}})", id},
      {R"({"lmUid":")" + id + R"("})", std::nullopt},  // id is piece 1
      {R"({"code":200,"message":"OK","data":{"player":{"name":")" + id + R"("}}})", std::nullopt},
      {R"({"code":200,"message":"OK","data":{"player":{"lmUid":"not-a-uuid"}}})", std::nullopt},
      {R"({"code":200,"message":"OK","data":{"player":{"lmUid":")" + id + R"(","x":1}}})", std::nullopt},
      {"", std::nullopt},
  };
  // Comparing optionals checks both things at once: whether an id was found and which one.
  for (const auto& c : cases) EXPECT_EQ(DeviceInfo::ParseAuthenResponse(c.answer), c.lmuid) << c.answer;
}

class DeviceInfoTest : public services_test::ServicesTest {};

TEST_F(DeviceInfoTest, NoAdvertisingIdGivesRandomIdAndLimitedTracking) {
  DeviceInfo& device = InitDevice("");
  EXPECT_TRUE(std::regex_match(device.LMUID(), kUuidForm));
  // The version digit tells the two origins apart: 4 for a random id, 3 for one made from an
  // advertising id.
  EXPECT_EQ(device.LMUID()[14], '4');
  EXPECT_EQ(device.LimitedAdTrackingInteger(), 1);
  EXPECT_TRUE(device.ShouldTrackFirstOpen());
  EXPECT_TRUE(device.ShouldReAuthen());
  EXPECT_EQ(device.Platform(), "Android");
  // Init has already stored the id and the flag, without any contact with the server.
  EXPECT_EQ(OfflineData::GetString(OfflineKeys::LMUID, ""), device.LMUID());
  EXPECT_TRUE(OfflineData::GetBool(OfflineKeys::NEED_AUTHEN, false));
}

TEST_F(DeviceInfoTest, SameAdvertisingIdGivesSameIdAfterReinstall) {
  const std::string adId = "38400000-8cf0-11bd-b23e-10b96e4ef00d";
  const std::string first = InitDevice(adId).LMUID();
  // The id depends on nothing but the advertising id, which is what lets it survive a reinstall.
  EXPECT_EQ(first, DeviceInfo::GenerateUID(adId));
  EXPECT_EQ(DeviceInfo::Instance().LimitedAdTrackingInteger(), 0);

  // A reinstall: a new data folder (no stored id), the same advertising id.
  services_test::TempFolder reinstall;
  engine::SetPersistentDataPath(reinstall.path());
  // The instance still holds the first id in memory. Without the reset, Init would do nothing and
  // the comparison below would prove nothing.
  DeviceInfo::ResetInstance();
  EXPECT_EQ(InitDevice(adId).LMUID(), first);
  // Switches back to the fixture's folder before the temporary one goes out of scope.
  engine::SetPersistentDataPath(data_.path());
}

TEST_F(DeviceInfoTest, LaterRunsReadTheStoredIdBack) {
  const std::string first = InitDevice("").LMUID();
  for (bool needAuthen : {true, false}) {
    // Written before the restart, so the new instance has to pick the value up from storage. Both
    // values are tried because a first Init sets the flag to true by itself.
    OfflineData::SetBool(OfflineKeys::NEED_AUTHEN, needAuthen);
    Restart();
    DeviceInfo& device = InitDevice("");
    EXPECT_EQ(device.LMUID(), first);
    // A stored id means the game ran here before, so the run no longer counts as a first open.
    EXPECT_FALSE(device.ShouldTrackFirstOpen());
    EXPECT_EQ(device.ShouldReAuthen(), needAuthen);
  }
}

TEST_F(DeviceInfoTest, SecondInitRunsNoCallback) {
  int calls = 0;
  DeviceInfo& device = DeviceInfo::Instance();
  device.Init([&] { ++calls; });
  // The instance is initialized by now, so this call returns without running its callback; the
  // count of 1 comes from the first call.
  device.Init([&] { ++calls; });
  EXPECT_EQ(calls, 1);
}

TEST_F(DeviceInfoTest, CountryIsUpperCasedAndFilledFromTheBridge) {
  // Set in lower case to show that DeviceInfo changes the case itself.
  LumettaSDK::Settings().countryCode = "vn";
  EXPECT_EQ(InitDevice().Country(), "VN");
  EXPECT_TRUE(log_.Contains("[DeviceInfo]Getting Country: VN")) << "logged before the id exists";
}

TEST_F(DeviceInfoTest, LoggerCarriesTheIdOnceKnown) {
  Lumetta::Utilities::Logger::Important("before");
  const std::string id = InitDevice().LMUID();
  Lumetta::Utilities::Logger::Important("after");
  EXPECT_TRUE(log_.Contains("[Lumetta]before"));
  // The id becomes a second prefix once Init has run; the line logged before it carries only the
  // first.
  EXPECT_TRUE(log_.Contains("[Lumetta][" + id + "]after"));
}

TEST_F(DeviceInfoTest, RegistrationBodyReachesTheServer) {
  // These facts go into the registration body, so they are set before the device is initialized
  // and the request is sent.
  LumettaSDK::Settings().countryCode = "DE";
  engine::Device().model = "Pixel Test";
  engine::Device().operatingSystem = "Android OS 14";
  DeviceInfo& device = InitDevice("");
  ASSERT_TRUE(RunTask(device.RequestingLMUID(gameInfo_, false)));

  const auto rows = server_.Rows("registrations");
  ASSERT_EQ(rows.size(), 1u);
  const auto& row = rows[0];
  EXPECT_EQ(row["advertisingId"], "");
  EXPECT_EQ(row["developerDeviceId"], device.DeveloperDeviceID());
  EXPECT_EQ(row["bundleId"], engine::Device().packageId);
  EXPECT_EQ(row["platform"], "Android");
  EXPECT_EQ(row["country"], "DE");
  EXPECT_EQ(row["device"], "Pixel Test");
  EXPECT_EQ(row["osVersion"], "Android OS 14");
  EXPECT_EQ(row["lmUid"], device.LMUID());
  EXPECT_EQ(row["facebookId"], "");
  EXPECT_FALSE(device.IsRequestingLMUID());
  // The status code is written directly before the text, with no space between them.
  EXPECT_TRUE(log_.Contains("200Authen response - Message: "));
}

// A reinstalled game without an advertising id gets a new random id; the
// server hands back the id of the device's first registration, which only
// a forced request adopts.
TEST_F(DeviceInfoTest, OnlyForcedRegistrationAdoptsTheServersId) {
  const std::string original = InitDevice("").LMUID();
  ASSERT_TRUE(RunTask(DeviceInfo::Instance().RequestingLMUID(gameInfo_, false)));

  // Removes only the stored id, so the restarted instance has to make a new one.
  OfflineData::ClearKey(OfflineKeys::LMUID);
  Restart();
  const std::string reinstalled = InitDevice("").LMUID();
  // If both ids were equal, the checks below could not tell adopting the server's id from keeping
  // the own one.
  ASSERT_NE(reinstalled, original);

  ASSERT_TRUE(RunTask(DeviceInfo::Instance().RequestingLMUID(gameInfo_, false)));
  // The server's answer carries the original id here too, but an unforced request leaves the own
  // id alone.
  EXPECT_EQ(DeviceInfo::Instance().LMUID(), reinstalled);

  ASSERT_TRUE(RunTask(DeviceInfo::Instance().RequestingLMUID(gameInfo_, true)));
  EXPECT_EQ(DeviceInfo::Instance().LMUID(), original);
  // The adopted id is also stored, so later runs keep it.
  EXPECT_EQ(OfflineData::GetString(OfflineKeys::LMUID, ""), original);
  EXPECT_TRUE(DeviceInfo::Instance().ShouldReAuthen()) << "need_authen is never cleared";
}

TEST_F(DeviceInfoTest, FailedRegistrationIsLoggedAndChangesNothing) {
  const std::string id = InitDevice("").LMUID();
  // A server that answers is logged with its status, 503. A server that cannot be reached gives no
  // status, so the line begins with 0.
  for (const auto& [info, expected] :
       {std::pair{gameInfo_, std::string("503 - Authen Error with message: HTTP 503")},
        std::pair{GameInfoFor(UnreachableUrl()), std::string("0 - Authen Error with message: ")}}) {
    server_.SetFault("player/auth/v2", "status=503,first=1");
    // Clears the lines of the previous pass, so the expected text has to come from this request.
    log_.Clear();
    // The request is forced, the one kind that may replace the id, so an unchanged id shows that a
    // failure does not touch it.
    ASSERT_TRUE(RunTask(DeviceInfo::Instance().RequestingLMUID(info, true)));
    EXPECT_TRUE(log_.Contains(expected)) << expected;
    EXPECT_EQ(DeviceInfo::Instance().LMUID(), id);
    EXPECT_FALSE(DeviceInfo::Instance().IsRequestingLMUID());
  }
}

TEST_F(DeviceInfoTest, UnforcedRequestWhileOneIsInFlightEndsAtOnce) {
  InitDevice("");
  // Keeps the first request open while the second one is started.
  server_.SetFault("player/auth/v2", "delay=200");
  DeviceInfo& device = DeviceInfo::Instance();
  const auto first = Host().StartTask(device.RequestingLMUID(gameInfo_, false));
  const auto second = Host().StartTask(device.RequestingLMUID(gameInfo_, false));
  // The second task sees the running request and finishes inside StartTask, so the server stores a
  // single registration.
  EXPECT_FALSE(second.IsRunning());
  ASSERT_TRUE(RunUntil([&] { return !first.IsRunning(); }));
  EXPECT_EQ(server_.Count("registrations"), 1u);
}

}  // namespace
