#pragma once
// The tables of the server's database: what it keeps of each request it receives.
// Columns are the members of the received records plus a few the server adds;
// the store also gives every table a "receivedMs" column (Unix milliseconds).

#include "record_shapes.h"

#include <string_view>
#include <vector>

namespace apiserver {

// Table names, also the admin query paths ("/admin/events?eventName=open").
inline constexpr std::string_view kRegistrationsTable = "registrations";     // AuthenInfo + answeredLmUid
inline constexpr std::string_view kEventsTable = "events";                   // one row per TrackingEvent
inline constexpr std::string_view kXPromoEventsTable = "xpromo_events";      // same columns as events
inline constexpr std::string_view kImpressionsTable = "impressions";         // TrackingImpressionEvent
inline constexpr std::string_view kPushTable = "push_registrations";         // PushRegisterParams
inline constexpr std::string_view kConfigRequestsTable = "config_requests";  // request + answered message
inline constexpr std::string_view kBuildChecksTable = "build_checks";        // VersionData
inline constexpr std::string_view kPromoFetchesTable = "promo_fetches";      // CrossPromoRequest
inline constexpr std::string_view kRequestsTable = "requests";               // every non-admin request

struct Table {
  std::string_view name;
  std::vector<Field> columns;  // without "receivedMs"
};

// Every table, in a fixed order.
const std::vector<Table>& Tables();

// The table of that name, or nullptr.
const Table* FindTable(std::string_view name);

}  // namespace apiserver
