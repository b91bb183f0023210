#include "tables.h"

namespace apiserver {

namespace {

using enum FieldType;

std::vector<Field> Join(std::initializer_list<std::vector<Field>> parts) {
  std::vector<Field> columns;
  for (const auto& part : parts) columns.insert(columns.end(), part.begin(), part.end());
  return columns;
}

// Each event row carries its upload's device members and the number of its upload,
// so that one query shows how events were batched.
std::vector<Field> EventColumns() {
  return Join({kTrackingEvent.fields, kTrackingMessage.fields, {{"batch", Integer}}});
}

}  // namespace

const std::vector<Table>& Tables() {
  static const std::vector<Table> tables{
      {kRegistrationsTable, Join({kAuthenInfo.fields, {{"answeredLmUid", Text}}})},
      {kEventsTable, EventColumns()},
      {kXPromoEventsTable, EventColumns()},
      {kImpressionsTable, kTrackingImpressionEvent.fields},
      {kPushTable, kPushRegisterParams.fields},
      {kConfigRequestsTable, Join({kRemoteConfigRequestInfo.fields, {{"message", Text}}})},
      {kBuildChecksTable, kVersionData.fields},
      {kPromoFetchesTable, kCrossPromoRequest.fields},
      {kRequestsTable, {{"method", Text}, {"path", Text}, {"query", Text}, {"status", Integer}, {"fault", Text}}},
  };
  return tables;
}

const Table* FindTable(std::string_view name) {
  for (const Table& table : Tables())
    if (table.name == name) return &table;
  return nullptr;
}

}  // namespace apiserver
