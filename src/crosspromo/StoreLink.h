#pragma once
// Store page addresses of promoted games.
#include <string>

namespace Lumetta::SDK {

inline constexpr const char* STORE_URL = "market://details?id={0}";
inline constexpr const char* STORE_URL_WITH_REFERRER = "market://details?id={0}&referrer=campaign_id%253D{1}";

// "market://details?id=" + bundleId, followed by the campaign referrer when
// `campaignId` is not empty. Both come from the server, so each is
// percent-encoded (the campaign id twice, as the referrer is decoded once
// more on the store's side): ids made of letters, digits, '-', '.', '_'
// and '~' stay as they are, and no id can add query members.
std::string StorePageUrl(const std::string& bundleId, const std::string& campaignId);

// `text` with every byte outside A-Z a-z 0-9 - . _ ~ written as %XX.
std::string PercentEncode(const std::string& text);

}  // namespace Lumetta::SDK
