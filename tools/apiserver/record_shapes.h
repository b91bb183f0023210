#pragma once
// The JSON records the game sends (and the campaign entries of the data folder),
// member by member in declaration order. One table drives both the checking of
// request bodies and the columns of the database (see tables.h).

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace apiserver {

enum class FieldType {
  Text,          // JSON string
  OptionalText,  // JSON string, null or absent (the game may leave an event's value or level out)
  Integer,       // JSON integer
  Real,          // any JSON number
};

struct Field {
  std::string_view name;
  FieldType type;
};

struct RecordShape {
  std::string_view name;  // record name used in error messages
  std::vector<Field> fields;
};

extern const RecordShape kAuthenInfo;               // "player/auth/v2" body
extern const RecordShape kTrackingMessage;          // event upload body, without its "subMessages"
extern const RecordShape kTrackingEvent;            // one element of "subMessages"
extern const RecordShape kTrackingImpressionEvent;  // "tracking/impression" body
extern const RecordShape kRemoteConfigRequestInfo;  // configuration request body
extern const RecordShape kVersionData;              // "rc/build" body
extern const RecordShape kCrossPromoRequest;        // "player/promo/fetch/v2" body
extern const RecordShape kPushRegisterParams;       // "player/push/registration" body
extern const RecordShape kCampaignEntry;            // one campaign of the data folder's campaigns.json

// "" when `record` is an object holding every field of `shape` with its type;
// otherwise a message naming the record (prefixed by `where` when given) and the member.
std::string CheckRecord(const nlohmann::json& record, const RecordShape& shape, std::string_view where = {});

// The fields of `shape` copied from a checked record into `row` (absent optional text as null).
void CopyFields(const nlohmann::json& record, const RecordShape& shape, nlohmann::json& row);

}  // namespace apiserver
