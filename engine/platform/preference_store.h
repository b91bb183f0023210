#pragma once
// The persistent preference store: typed key-value pairs in one SQLite
// database file, "preferences.db" in the persistent data folder.
//
// The whole store is read into memory when it opens; reads never touch the
// disk. Every Set/Delete changes the memory copy at once and queues its own
// committed transaction (synchronous=FULL) on the disk writer, which runs
// them in order away from the frame (disk_writer.h); DiskWriter::Flush()
// waits until they are on disk. The database uses the DELETE rollback journal:
// at rest the store is a single file (no -wal/-shm companions to keep with
// it), and writes are rare and tiny (a handful per level), so WAL's cheaper
// commits would buy nothing measurable.
//
// A value keeps the kind it was written with; reading it as another kind
// gives the default. A file that is not a database or is damaged is moved
// aside ("preferences.db.damaged-<UTC time>", kept for inspection) and a new
// store is started in its place, reported once. A database that cannot be
// opened for another reason (permissions, a full disk) is reported, naming
// the file, and replaced by an in-memory store for the run.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/platform/disk_writer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
 public:
  static constexpr const char* FILE_NAME = "preferences.db";

  // The store of the current persistent data folder, reopened when the
  // folder changes.
  static PreferenceStore& Shared();

  // Opens (creating if missing) the database at `file` and reads it;
  // writes go through `writer`.
  explicit PreferenceStore(const std::filesystem::path& file, DiskWriter& writer = DiskWriter::Shared());
  // Waits for the store's queued writes, then closes the file.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  float GetFloat(const std::string& key, float defaultValue = 0) const;
  int GetInt(const std::string& key, int defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

  void SetFloat(const std::string& key, float value);
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);

  // The file in use, or empty when running on the in-memory fallback.
  const std::filesystem::path& file() const { return file_; }

 private:
  // Stored kinds: the alternative's index is written with the value.
  using Value = std::variant<double, int64_t, std::string>;
  struct Statements;

  bool Open(const std::filesystem::path& file);
  void OpenInMemory();
  static bool IsDamaged(int sqliteError);
  // Renames a damaged `file` to a name with the time; false (logged) if it cannot.
  static bool MoveAside(const std::filesystem::path& file);
  bool LoadAll();
  // The stored value, or nothing if absent or stored as another kind.
  std::optional<Value> Read(const std::string& key, size_t kind) const;
  void Write(const std::string& key, const Value& value);
  // Queues one statement on the disk writer; `bind` fills its parameters.
  void Queue(sqlite3_stmt* statement, std::string what, std::function<void(sqlite3_stmt*)> bind);
  std::string ErrorText(const std::string& what) const;

  DiskWriter& writer_;
  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  int openError_ = 0;          // the SQLite result of the last failed Open
  std::string openErrorText_;  // and its message, for the report
  std::unique_ptr<Statements> statements_;
  std::unordered_map<std::string, Value> values_;
};

}  // namespace engine
