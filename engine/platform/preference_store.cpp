#include "engine/platform/preference_store.h"

#include <sqlite3.h>

#include <cassert>

#include "engine/core/log.h"
#include "engine/platform/data_paths.h"

namespace engine {

namespace {

struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Resets a statement when a use of it ends, whatever the outcome.
struct StatementUse {
  explicit StatementUse(sqlite3_stmt* s) : stmt(s) {}
  ~StatementUse() {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
  sqlite3_stmt* stmt;
};

// Kind column values: the index of the alternative in PreferenceStore::Value.
constexpr size_t kFloat = 0, kInt = 1, kString = 2;

// Another process on the same file (a second test, a tool) holds its lock
// for one short transaction; wait for it rather than fail the write.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSchema =
    "PRAGMA journal_mode=DELETE;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS preferences("
    "  key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";

}  // namespace

struct PreferenceStore::Statements {
  Statement select, upsert, remove, removeAll;
};

PreferenceStore& PreferenceStore::Shared() {
  static std::unique_ptr<PreferenceStore> store;
  static unsigned generation = 0;
  if (!store || generation != DataPathsGeneration()) {
    store.reset();  // close the old file before opening the new one
    store = std::make_unique<PreferenceStore>(PersistentDataPath() / FILE_NAME);
    generation = DataPathsGeneration();
  }
  return *store;
}

PreferenceStore::PreferenceStore(const std::filesystem::path& file) {
  if (!Open(file)) OpenInMemory();
}

PreferenceStore::~PreferenceStore() {
  statements_.reset();
  sqlite3_close(db_);
}

bool PreferenceStore::Open(const std::filesystem::path& file) {
  file_ = file;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  bool ok = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) == SQLITE_OK &&
            sqlite3_busy_timeout(db_, kBusyTimeoutMs) == SQLITE_OK &&
            sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
  if (ok) {
    statements_ = std::make_unique<Statements>();
    auto prepare = [&](Statement& out, const char* sql) {
      sqlite3_stmt* s = nullptr;
      ok = ok && sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) == SQLITE_OK;
      out.reset(s);
    };
    prepare(statements_->select, "SELECT kind, value FROM preferences WHERE key = ?1");
    prepare(statements_->upsert, "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)");
    prepare(statements_->remove, "DELETE FROM preferences WHERE key = ?1");
    prepare(statements_->removeAll, "DELETE FROM preferences");
  }
  if (ok) return true;
  ReportError("cannot open; settings are kept in memory for this run");
  statements_.reset();
  sqlite3_close(db_);
  db_ = nullptr;
  return false;
}

void PreferenceStore::OpenInMemory() {
  [[maybe_unused]] const bool ok = Open(":memory:");
  assert(ok && "an in-memory database always opens");
  file_.clear();
}

void PreferenceStore::ReportError(const std::string& what) const {
  const std::string name = file_.empty() ? std::string("in-memory preference store") : file_.string();
  LogError("preference store " + name + ": " + what + " (" + (db_ ? sqlite3_errmsg(db_) : "no database") + ")");
}

std::optional<PreferenceStore::Value> PreferenceStore::Read(const std::string& key, size_t kind) const {
  sqlite3_stmt* s = statements_->select.get();
  StatementUse use(s);
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) {
    ReportError("cannot read \"" + key + "\"");
    return std::nullopt;
  }
  if (static_cast<size_t>(sqlite3_column_int(s, 0)) != kind) return std::nullopt;
  switch (kind) {
    case kFloat: return Value(sqlite3_column_double(s, 1));
    case kInt: return Value(static_cast<int64_t>(sqlite3_column_int64(s, 1)));
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
      return Value(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 1))));
    }
  }
}

void PreferenceStore::Write(const std::string& key, const Value& value) {
  sqlite3_stmt* s = statements_->upsert.get();
  StatementUse use(s);
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
  if (auto* d = std::get_if<double>(&value)) sqlite3_bind_double(s, 3, *d);
  else if (auto* i = std::get_if<int64_t>(&value)) sqlite3_bind_int64(s, 3, *i);
  else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  if (sqlite3_step(s) != SQLITE_DONE) ReportError("cannot write \"" + key + "\"");
}

bool PreferenceStore::HasKey(const std::string& key) const {
  sqlite3_stmt* s = statements_->select.get();
  StatementUse use(s);
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  return sqlite3_step(s) == SQLITE_ROW;
}

void PreferenceStore::DeleteKey(const std::string& key) {
  sqlite3_stmt* s = statements_->remove.get();
  StatementUse use(s);
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(s) != SQLITE_DONE) ReportError("cannot delete \"" + key + "\"");
}

void PreferenceStore::DeleteAll() {
  StatementUse use(statements_->removeAll.get());
  if (sqlite3_step(use.stmt) != SQLITE_DONE) ReportError("cannot delete all keys");
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  auto v = Read(key, kFloat);
  return v ? static_cast<float>(std::get<double>(*v)) : defaultValue;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  auto v = Read(key, kInt);
  return v ? static_cast<int>(std::get<int64_t>(*v)) : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto v = Read(key, kString);
  return v ? std::get<std::string>(*v) : defaultValue;
}

void PreferenceStore::SetFloat(const std::string& key, float value) { Write(key, Value(static_cast<double>(value))); }
void PreferenceStore::SetInt(const std::string& key, int value) { Write(key, Value(static_cast<int64_t>(value))); }
void PreferenceStore::SetString(const std::string& key, const std::string& value) { Write(key, Value(value)); }

}  // namespace engine
