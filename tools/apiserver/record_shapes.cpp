/*
 * Describes each JSON record as a table of field names and types, then uses those tables to check
 * records and to copy their fields into flat rows. A record goes through CheckRecord first and
 * CopyFields second, since copying tests no types. The tables are constants that live as long as
 * the program, which the route handlers need because they keep references to them.
 */
#include "record_shapes.h"

#include <cstdint>
#include <limits>

namespace apiserver {

using enum FieldType;

// RegisteredId reads developerDeviceId as a string reference, which throws on another type, so
// that field has to stay Text. HandleAuth adds answeredLmUid to the same row, so no field here may
// take that name.
const RecordShape kAuthenInfo{"AuthenInfo",
                              {{"advertisingId", Text},
                               {"developerDeviceId", Text},
                               {"bundleId", Text},
                               {"platform", Text},
                               {"country", Text},
                               {"device", Text},
                               {"osVersion", Text},
                               {"lmUid", Text},
                               {"facebookId", Text}}};

// The "subMessages" array is not listed, so CheckRecord passes a body without it and HandleEvents
// tests for it itself.
const RecordShape kTrackingMessage{"TrackingMessage",
                                   {{"bundleId", Text},
                                    {"country", Text},
                                    {"device", Text},
                                    {"platform", Text},
                                    {"lmUid", Text},
                                    {"osVersion", Text},
                                    {"lmSdkVersion", Text}}};

// These fields share a row with those of kTrackingMessage and are copied second. A name used in
// both tables would overwrite the upload's value.
const RecordShape kTrackingEvent{"TrackingEvent",
                                 {{"eId", Text},
                                  {"eventName", Text},
                                  {"value", OptionalText},
                                  {"timeInMs", Integer},
                                  {"id", Text},
                                  {"cfgId", Text},
                                  {"appVersion", Text},
                                  {"level", OptionalText}}};

const RecordShape kTrackingImpressionEvent{"TrackingImpressionEvent",
                                           {{"adUnitId", Text},
                                            {"adUnitName", Text},
                                            {"adUnit", Text},
                                            {"currency", Text},
                                            {"revenue", Real},
                                            {"adNetwork", Text},
                                            {"placement", Text},
                                            {"adgroupPriority", Integer},
                                            {"country", Text},
                                            {"precision", Text},
                                            {"impressions", Integer},
                                            {"date", Text},
                                            {"timestamp", Real},
                                            {"advertisingId", Text},
                                            {"advertisingIdType", Text},
                                            {"userId", Text},
                                            {"mediation", Text},
                                            {"platform", Text},
                                            {"bundleId", Text},
                                            {"eId", Text}}};

const RecordShape kRemoteConfigRequestInfo{
    "RemoteConfigRequestInfo", {{"bundleId", Text}, {"lmUid", Text}, {"platform", Text}, {"buildNumber", Integer}}};

const RecordShape kVersionData{"VersionData", {{"bundleId", Text}, {"platform", Text}}};

const RecordShape kCrossPromoRequest{"CrossPromoRequest", {{"lmUid", Text}, {"platform", Text}, {"bundleId", Text}}};

const RecordShape kPushRegisterParams{
    "PushRegisterParams",
    {{"token", Text}, {"platform", Text}, {"lmUid", Text}, {"bundleId", Text}, {"country", Text}}};

// CampaignAnswer takes campaignId and image as string references, so both must remain Text.
const RecordShape kCampaignEntry{
    "campaign",
    {{"campaignId", Text}, {"name", Text}, {"bundleId", Text}, {"appId", Text}, {"resolution", Text}, {"image", Text}}};

namespace {

bool HasType(const nlohmann::json& value, FieldType type) {
  switch (type) {
    case Text: return value.is_string();
    case OptionalText: return value.is_string() || value.is_null();
    // SQLite stores 64-bit signed integers: a larger unsigned value
    // would come back negative.
    case Integer:
      // The parser keeps non-negative integers as unsigned, so only those need the upper bound:
      // 9223372036854775807 passes and 9223372036854775808 is refused. Negative ones are already
      // signed 64-bit values. A number written as 1.0 is a float and fails here, though Real
      // accepts it.
      return value.is_number_integer() &&
             (!value.is_number_unsigned() ||
              value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
    case Real: return value.is_number();
  }
  return false;
}

const char* TypeName(FieldType type) {
  switch (type) {
    case Text: return "a string";
    case OptionalText: return "a string or null";
    case Integer: return "an integer from -2^63 to 2^63-1";
    case Real: return "a number";
  }
  return "?";
}

}  // namespace

// Stops at the first problem in table order and ignores members the table does not list. With
// `where` as "subMessages[2]" and no eId, the result is: subMessages[2]: member "eId" is missing.
std::string CheckRecord(const nlohmann::json& record, const RecordShape& shape, std::string_view where) {
  std::string name = where.empty() ? std::string(shape.name) : std::string(where);
  if (!record.is_object()) return name + ": expected a JSON object";
  for (const Field& field : shape.fields) {
    auto member = record.find(field.name);
    if (member == record.end()) {
      // Only absence is excused here; an optional member that is present still has to be a string
      // or null.
      if (field.type == OptionalText) continue;
      return name + ": member \"" + std::string(field.name) + "\" is missing";
    }
    if (!HasType(*member, field.type))
      return name + ": member \"" + std::string(field.name) + "\" must be " + TypeName(field.type);
  }
  return {};
}

// Sets only the keys of `shape` and leaves the rest of `row` alone, so HandleEvents can fill one
// row from two records. Unlisted members of the request never reach the row.
void CopyFields(const nlohmann::json& record, const RecordShape& shape, nlohmann::json& row) {
  for (const Field& field : shape.fields) {
    std::string key(field.name);
    row[key] = record.value(key, nlohmann::json());
  }
}

}  // namespace apiserver
