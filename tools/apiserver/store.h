#pragma once
// SQLite storage of everything the server receives (tables listed in tables.h).
// Thread-safe: request handlers of several threads share one store.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace apiserver {

// Equality filters of a query: column name and the value it must hold.
using Filters = std::vector<std::pair<std::string, std::string>>;

class Store {
 public:
  // Opens the database file, creating it and its tables when missing.
  // Throws std::runtime_error naming the file when SQLite cannot open it.
  explicit Store(const std::filesystem::path& file);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Adds one row to a table of tables.h. Members of `row` that are not columns are
  // ignored, missing columns are stored as null; "receivedMs" is set to now.
  void Insert(std::string_view table, const nlohmann::json& row);

  // Adds the rows in one transaction, all with the same new "batch" number
  // (1 + the largest batch of the table so far).
  void InsertBatch(std::string_view table, const std::vector<nlohmann::json>& rows);

  // The rows of `table` matching every filter, oldest first, as JSON objects.
  // Throws std::invalid_argument for an unknown table or column (they come from outside).
  nlohmann::json Find(std::string_view table, const Filters& filters) const;

  // {"<table>": number of rows, ...} for every table.
  nlohmann::json Counts() const;

  // Empties every table.
  void Clear();

 private:
  void InsertLocked(std::string_view table, const nlohmann::json& row);
  void Execute(const std::string& sql) const;

  mutable std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace apiserver
