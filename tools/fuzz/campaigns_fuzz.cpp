// libFuzzer target for the cross-promotion answer (a JSON array of campaigns)
// and the cached or packaged single campaign: refused with an exception or read.
#include <exception>
#include <string>

#include "crosspromo/CrossPromoRecords.h"
#include "services/util/JsonHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  using Lumetta::SDK::CrossPromoResponse;
  try {
    Lumetta::Utilities::JsonHelper::getJsonArray<CrossPromoResponse>(text);
  } catch (const std::exception&) {
  }
  try {
    Lumetta::Utils::FromJson<CrossPromoResponse>(text);
  } catch (const std::exception&) {
  }
  return 0;
}
