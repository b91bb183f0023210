/*
 * Keeps rows in one SQLite connection whose schema and statements are generated from the table
 * list in Tables(). The constructor creates the tables; after that each public method takes mutex_
 * for its database work, since all threads share the connection and its transaction state. Rows go
 * in as JSON objects and come back as JSON objects, with Statement converting between JSON and
 * SQLite values. SQLite failures surface as std::runtime_error.
 */
#include "store.h"

#include "tables.h"

#include <sqlite3.h>

#include <cassert>
#include <chrono>
#include <stdexcept>

namespace apiserver {

namespace {

constexpr std::string_view kReceivedColumn = "receivedMs";

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Both text types map to a plain TEXT column: the generated schema has no NOT NULL, so any column
// can hold null.
const char* SqlType(FieldType type) {
  switch (type) {
    case FieldType::Text:
    case FieldType::OptionalText: return "TEXT";
    case FieldType::Integer: return "INTEGER";
    case FieldType::Real: return "REAL";
  }
  return "";
}

// Precondition: the name is listed in Tables(). Find, whose names come from outside, does its own
// lookup and throws instead.
const Table& TableOrAssert(std::string_view name) {
  const Table* table = FindTable(name);
  assert(table && "Store used with a table that tables.h does not list");
  return *table;
}

bool HasColumn(const Table& table, std::string_view column) {
  if (column == kReceivedColumn) return true;
  for (const Field& field : table.columns)
    if (field.name == column) return true;
  return false;
}

// One prepared statement, finalised when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db) + " in: " + sql);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, const nlohmann::json& value) {
    if (value.is_string()) {
      const auto& text = value.get_ref<const std::string&>();
      // SQLITE_TRANSIENT makes SQLite copy the text, so the JSON value may be gone by the time the
      // statement runs.
      sqlite3_bind_text(stmt_, index, text.data(), int(text.size()), SQLITE_TRANSIENT);
    } else if (value.is_number_integer()) {
      sqlite3_bind_int64(stmt_, index, value.get<int64_t>());
    } else if (value.is_number()) {
      sqlite3_bind_double(stmt_, index, value.get<double>());
    } else if (value.is_boolean()) {
      sqlite3_bind_int(stmt_, index, value.get<bool>() ? 1 : 0);
    } else {
      // Null lands here, which is how a column missing from the row is stored; arrays and objects
      // also become null.
      sqlite3_bind_null(stmt_, index);
    }
  }

  // True while a row is available.
  bool Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db_));
  }

  nlohmann::json Column(int index) const {
    switch (sqlite3_column_type(stmt_, index)) {
      case SQLITE_INTEGER: return sqlite3_column_int64(stmt_, index);
      case SQLITE_FLOAT: return sqlite3_column_double(stmt_, index);
      case SQLITE_TEXT:
        // The explicit byte count keeps text that contains a zero byte whole.
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index)),
                           size_t(sqlite3_column_bytes(stmt_, index)));
      default: return nullptr;
    }
  }

  nlohmann::json RowObject() const {
    nlohmann::json row = nlohmann::json::object();
    for (int i = 0; i < sqlite3_column_count(stmt_); ++i) row[sqlite3_column_name(stmt_, i)] = Column(i);
    return row;
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

std::string CreateSql(const Table& table) {
  std::string sql =
      "CREATE TABLE IF NOT EXISTS " + std::string(table.name) + " (" + std::string(kReceivedColumn) + " INTEGER";
  for (const Field& field : table.columns) sql += ", \"" + std::string(field.name) + "\" " + SqlType(field.type);
  return sql + ")";
}

// Column order here must match the binding in InsertLocked: receivedMs first, then table.columns.
// For columns a and b the result lists receivedMs, "a", "b" with three question marks.
std::string InsertSql(const Table& table) {
  std::string names = std::string(kReceivedColumn);
  std::string marks = "?";
  for (const Field& field : table.columns) {
    names += ", \"" + std::string(field.name) + "\"";
    marks += ", ?";
  }
  return "INSERT INTO " + std::string(table.name) + " (" + names + ") VALUES (" + marks + ")";
}

}  // namespace

Store::Store(const std::filesystem::path& file) {
  if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
    // The message belongs to the handle, so it is copied before the close. The close is needed
    // here because a destructor does not run for an object whose constructor throws.
    std::string message = sqlite3_errmsg(db_);
    sqlite3_close(db_);
    throw std::runtime_error("cannot open database " + file.string() + ": " + message);
  }
  // WAL keeps writes durable without a full sync per request.
  Execute("PRAGMA journal_mode=WAL");
  Execute("PRAGMA synchronous=NORMAL");
  for (const Table& table : Tables()) Execute(CreateSql(table));
}

Store::~Store() { sqlite3_close(db_); }

// Takes no lock itself: callers hold mutex_, except the constructor, which runs before the store
// can be shared.
void Store::Execute(const std::string& sql) const {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("SQLite: " + message + " in: " + sql);
  }
}

// The caller must hold mutex_. InsertBatch uses this rather than Insert because the mutex is not
// recursive and must stay held for the whole transaction.
void Store::InsertLocked(std::string_view tableName, const nlohmann::json& row) {
  const Table& table = TableOrAssert(tableName);
  Statement insert(db_, InsertSql(table));
  // SQLite numbers parameters from 1 and receivedMs takes the first, so table column i is bound at
  // i + 2.
  insert.Bind(1, NowMs());
  for (size_t i = 0; i < table.columns.size(); ++i)
    insert.Bind(int(i) + 2, row.value(std::string(table.columns[i].name), nlohmann::json()));
  insert.Step();
}

void Store::Insert(std::string_view table, const nlohmann::json& row) {
  std::lock_guard lock(mutex_);
  InsertLocked(table, row);
}

void Store::InsertBatch(std::string_view table, const std::vector<nlohmann::json>& rows) {
  assert(HasColumn(TableOrAssert(table), "batch"));
  std::lock_guard lock(mutex_);
  Execute("BEGIN");
  try {
    // An empty table gives 0, so its first batch is 1; if the largest is 4, the new one is 5.
    // Reading it under the same lock as the inserts keeps two batches from sharing a number.
    Statement last(db_, "SELECT COALESCE(MAX(batch), 0) FROM " + std::string(table));
    last.Step();
    int64_t batch = last.Column(0).get<int64_t>() + 1;
    // Each row is copied because the batch number is added to it and the caller's rows are const.
    for (nlohmann::json row : rows) {
      row["batch"] = batch;
      InsertLocked(table, row);
    }
    Execute("COMMIT");
  } catch (...) {
    // Undoes the rows inserted so far, so a batch is stored whole or not at all, and ends the
    // transaction so that a later BEGIN can succeed.
    Execute("ROLLBACK");
    throw;
  }
}

// Table and column names cannot be bound as parameters, so they are checked against the table list
// before they enter the SQL text, while filter values are bound. Filters on eventName and batch
// give WHERE "eventName" = ? AND "batch" = ?; without filters every row is returned.
nlohmann::json Store::Find(std::string_view tableName, const Filters& filters) const {
  const Table* table = FindTable(tableName);
  if (!table) throw std::invalid_argument("no table \"" + std::string(tableName) + "\"");
  std::string sql = "SELECT * FROM " + std::string(table->name);
  for (size_t i = 0; i < filters.size(); ++i) {
    if (!HasColumn(*table, filters[i].first))
      throw std::invalid_argument("table \"" + std::string(tableName) + "\" has no column \"" + filters[i].first +
                                  "\"");
    sql += (i == 0 ? " WHERE \"" : " AND \"") + filters[i].first + "\" = ?";
  }
  // Insertion order rather than receivedMs, because the system clock can be set back and rows of
  // one batch may share a millisecond.
  sql += " ORDER BY rowid";

  std::lock_guard lock(mutex_);
  Statement select(db_, sql);
  // Values are bound as text; SQLite's column affinity still lets "3" match the number 3 in an
  // INTEGER column.
  for (size_t i = 0; i < filters.size(); ++i) select.Bind(int(i) + 1, filters[i].second);
  nlohmann::json rows = nlohmann::json::array();
  while (select.Step()) rows.push_back(select.RowObject());
  return rows;
}

nlohmann::json Store::Counts() const {
  // Held across all the queries, so no insert through this store falls between two counts.
  std::lock_guard lock(mutex_);
  nlohmann::json counts = nlohmann::json::object();
  for (const Table& table : Tables()) {
    Statement count(db_, "SELECT COUNT(*) FROM " + std::string(table.name));
    count.Step();
    counts[std::string(table.name)] = count.Column(0);
  }
  return counts;
}

void Store::Clear() {
  std::lock_guard lock(mutex_);
  for (const Table& table : Tables()) Execute("DELETE FROM " + std::string(table.name));
}

}  // namespace apiserver
