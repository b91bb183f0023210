/*
 * Builds store page links by filling encoded ids into one of two patterns, chosen by whether there
 * is a campaign id. Values are encoded before they go into a pattern, and the pattern itself is
 * left as it is.
 */
#include "crosspromo/StoreLink.h"

namespace Lumetta::SDK {

namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Fills "{0}" and then "{1}", one occurrence each; 3 is the length of a slot. The first value is
// already in place when "{1}" is searched for, so it must hold no braces; percent-encoding sees to
// that.
std::string Format(std::string pattern, const std::string& first, const std::string& second) {
  for (const auto& [slot, value] : {std::pair{"{0}", &first}, std::pair{"{1}", &second}})
    if (const auto at = pattern.find(slot); at != std::string::npos) pattern.replace(at, 3, *value);
  return pattern;
}

}  // namespace

std::string PercentEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The byte must be unsigned: 0xC3 gives c >> 4 = 12 and "%C3", while a negative char would index
  // outside kHex.
  for (unsigned char c : text) {
    if (IsUnreserved(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string StorePageUrl(const std::string& bundleId, const std::string& campaignId) {
  const std::string id = PercentEncode(bundleId);
  if (campaignId.empty()) return Format(STORE_URL, id, "");
  // Encoded twice, "a b" becomes "a%20b" and then "a%2520b", matching the "%253D" in the pattern,
  // which is a twice-encoded '='.
  return Format(STORE_URL_WITH_REFERRER, id, PercentEncode(PercentEncode(campaignId)));
}

}  // namespace Lumetta::SDK
