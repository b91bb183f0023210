/*
 * Keeps settings in a map that is loaded whole from an SQLite file at opening. Reads are answered
 * from the map alone; a write changes the map at once and queues a prepared statement on the
 * DiskWriter, so callers see their own writes without waiting for the disk. The writer runs jobs
 * in order, which keeps the file's changes in the order of the map's. The connection and its
 * statements must therefore outlive the queued jobs.
 */
#include "engine/platform/preference_store.h"

#include <sqlite3.h>

#include <cassert>
#include <ctime>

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
    // A reset alone keeps the bound values, so they are cleared separately and none carries over
    // to the next use.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }
  sqlite3_stmt* stmt;
};

void BindKey(sqlite3_stmt* s, const std::string& key) {
  // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the bytes, so the binding does not
  // depend on the string's lifetime.
  sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Kind column values: the index of the alternative in PreferenceStore::Value.
constexpr size_t kFloat = 0, kInt = 1, kString = 2;

// Another process on the same file (a second test, a tool) holds its lock
// for one short transaction; wait for it rather than fail the write.
constexpr int kBusyTimeoutMs = 2000;

// Run at every opening: IF NOT EXISTS leaves a filled table alone, and synchronous=FULL makes a
// commit wait for the flush to storage.
constexpr const char* kSchema =
    "PRAGMA journal_mode=DELETE;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS preferences("
    "  key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";

}  // namespace

struct PreferenceStore::Statements {
  Statement upsert, remove, removeAll;
};

// A change of either data folder makes the next call replace the store, which ends the life of
// references returned earlier; call this each time rather than keeping the result.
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

// Tries the file, then a fresh file if the old one was damaged and could be moved away, and at
// last an in-memory database, so getters and setters work in each case.
PreferenceStore::PreferenceStore(const std::filesystem::path& file, DiskWriter& writer) : writer_(writer) {
  if (Open(file)) return;
  if (IsDamaged(openError_) && MoveAside(file) && Open(file)) return;
  LogError("preference store " + file.string() + ": cannot open; settings are kept in memory for this run (" +
           openErrorText_ + ")");
  OpenInMemory();
}

// Other failures, such as a locked file or a missing permission, do not mean the content is bad,
// so the file is left where it is.
bool PreferenceStore::IsDamaged(int error) { return error == SQLITE_NOTADB || error == SQLITE_CORRUPT; }

bool PreferenceStore::MoveAside(const std::filesystem::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  // The UTC time in the name keeps copies made in different seconds apart.
  std::strftime(stamp, sizeof stamp, ".damaged-%Y%m%dT%H%M%SZ", &utc);
  std::filesystem::path aside = file;
  aside += stamp;
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    LogError("preference store " + file.string() + ": damaged and cannot be moved aside (" + ec.message() + ")");
    return false;
  }
  std::filesystem::path journal = file;
  journal += "-journal";
  std::filesystem::remove(journal, ec);  // a journal of the damaged file would be replayed into the new one
  LogError("preference store " + file.string() + ": damaged; kept as " + aside.string() +
           ", starting with an empty store");
  return true;
}

PreferenceStore::~PreferenceStore() {
  writer_.WaitUntilIdle();  // queued statements use this connection
  // Statements go before the connection: sqlite3_close refuses to close while one is still
  // unfinalized.
  statements_.reset();
  sqlite3_close(db_);
}

bool PreferenceStore::Open(const std::filesystem::path& file) {
  file_ = file;
  // FULLMUTEX lets threads share the connection: it is opened here, but queued statements normally
  // run on the writer's thread.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  // sqlite3_open_v2 does not yet read the content; the schema is the first real access, so a file
  // that is not a database fails there.
  bool ok = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) == SQLITE_OK &&
            sqlite3_busy_timeout(db_, kBusyTimeoutMs) == SQLITE_OK &&
            sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
  if (ok) {
    statements_ = std::make_unique<Statements>();
    auto prepare = [&](Statement& out, const char* sql) {
      sqlite3_stmt* s = nullptr;
      // After one failure `ok` stays false and the remaining calls skip SQLite, so the error read
      // below is still that of the first failure.
      ok = ok && sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) == SQLITE_OK;
      out.reset(s);
    };
    prepare(statements_->upsert, "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)");
    prepare(statements_->remove, "DELETE FROM preferences WHERE key = ?1");
    prepare(statements_->removeAll, "DELETE FROM preferences");
    ok = ok && LoadAll();
  }
  if (ok) return true;
  // The code and text belong to the connection and must be read before it is closed. A failed open
  // can still leave a handle, which needs closing as well.
  openError_ = db_ ? sqlite3_errcode(db_) : SQLITE_CANTOPEN;
  openErrorText_ = db_ ? sqlite3_errmsg(db_) : "no database";
  statements_.reset();
  sqlite3_close(db_);
  db_ = nullptr;
  // LoadAll may have stopped partway; its rows must not mix with those of the next attempt.
  values_.clear();
  return false;
}

void PreferenceStore::OpenInMemory() {
  [[maybe_unused]] const bool ok = Open(":memory:");
  assert(ok && "an in-memory database always opens");
  // An empty path makes ErrorText name the in-memory store.
  file_.clear();
}

bool PreferenceStore::LoadAll() {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM preferences", -1, &raw, nullptr) != SQLITE_OK) return false;
  const Statement select(raw);
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    // The byte count is asked for after the text, as it then describes that UTF-8 form, and it
    // keeps zero bytes inside a key.
    const auto length = static_cast<size_t>(sqlite3_column_bytes(raw, 0));
    std::string name(key ? key : "", length);
    switch (static_cast<size_t>(sqlite3_column_int(raw, 1))) {
      case kFloat: values_[name] = sqlite3_column_double(raw, 2); break;
      case kInt: values_[name] = static_cast<int64_t>(sqlite3_column_int64(raw, 2)); break;
      case kString: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 2));
        values_[name] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(raw, 2)));
        break;
      }
      default: break;  // a kind this build does not know: read as absent
    }
  }
  // Errors end the loop too; only SQLITE_DONE means every row was seen. Otherwise Open fails
  // rather than going on with part of the settings.
  return rc == SQLITE_DONE;
}

std::string PreferenceStore::ErrorText(const std::string& what) const {
  const std::string name = file_.empty() ? std::string("in-memory preference store") : file_.string();
  return "preference store " + name + ": " + what + " (" + (db_ ? sqlite3_errmsg(db_) : "no database") + ")";
}

// The job holds plain pointers to this store and its statement, valid because the destructor waits
// for the queue. No completion is given, so a failure is logged at delivery while the map keeps
// the new value.
void PreferenceStore::Queue(sqlite3_stmt* statement, std::string what, std::function<void(sqlite3_stmt*)> bind) {
  writer_.Post([this, statement, what = std::move(what), bind = std::move(bind)] {
    StatementUse use(statement);
    bind(statement);
    // The result is built before `use` resets the statement, so the message is read right after
    // the failing step.
    return sqlite3_step(statement) == SQLITE_DONE ? std::string() : ErrorText(what);
  });
}

// A value of another kind counts as absent: after SetInt, GetFloat on the same key returns its
// default.
std::optional<PreferenceStore::Value> PreferenceStore::Read(const std::string& key, size_t kind) const {
  const auto found = values_.find(key);
  if (found == values_.end() || found->second.index() != kind) return std::nullopt;
  return found->second;
}

void PreferenceStore::Write(const std::string& key, const Value& value) {
  values_[key] = value;
  // The key and value are captured by copy because the binding may run after the caller's strings
  // are gone. SetInt("level", 3) becomes a row with kind 1 and value 3.
  Queue(statements_->upsert.get(), "cannot write \"" + key + "\"", [key, value](sqlite3_stmt* s) {
    BindKey(s, key);
    sqlite3_bind_int(s, 2, static_cast<int>(value.index()));
    if (auto* d = std::get_if<double>(&value)) sqlite3_bind_double(s, 3, *d);
    else if (auto* i = std::get_if<int64_t>(&value)) sqlite3_bind_int64(s, 3, *i);
    else {
      const std::string& text = std::get<std::string>(value);
      sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
  });
}

// Ignores the kind, so it can be true where a getter of another type gives its default.
bool PreferenceStore::HasKey(const std::string& key) const { return values_.contains(key); }

void PreferenceStore::DeleteKey(const std::string& key) {
  values_.erase(key);
  Queue(statements_->remove.get(), "cannot delete \"" + key + "\"", [key](sqlite3_stmt* s) { BindKey(s, key); });
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  // Queued behind earlier writes and ahead of later ones, so only settings made after this call
  // remain in the file.
  Queue(statements_->removeAll.get(), "cannot delete all keys", [](sqlite3_stmt*) {});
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

// Each float fits a double exactly, so GetFloat's narrowing returns the number that was set.
void PreferenceStore::SetFloat(const std::string& key, float value) { Write(key, Value(static_cast<double>(value))); }
void PreferenceStore::SetInt(const std::string& key, int value) { Write(key, Value(static_cast<int64_t>(value))); }
void PreferenceStore::SetString(const std::string& key, const std::string& value) { Write(key, Value(value)); }

}  // namespace engine
