/*
 * Maps string keys to values in one SQLite table and falls back to a table in memory when the file
 * is unusable. The constructor sorts the outcome of opening into a few cases, and each decides
 * whether the file is renamed, copied or left alone. Reads and writes share three prepared
 * statements, so each use must reset its statement before the next. Setters go through one wrapper
 * that can swap the file for memory in the middle of a call and repeat the write there.
 */
#include "platform/store/PreferenceStore.h"

#include <sqlite3.h>

#include "platform/scene/Log.h"
#include "platform/store/DataFolder.h"

namespace kt {
namespace {
std::unique_ptr<PreferenceStore>& PlayerStore() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}

// Counts up to the first free name, so an earlier damaged copy is not overwritten: with
// prefs.sqlite.corrupt-1 present the result ends in .corrupt-2.
std::filesystem::path SetAsideName(const std::filesystem::path& file) {
  for (int n = 1;; ++n) {
    std::filesystem::path candidate = file.string() + ".corrupt-" + std::to_string(n);
    if (!std::filesystem::exists(candidate)) return candidate;
  }
}
}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file, int busyMs) : file_(file) {
  const Opening opening = Open(file, busyMs);
  if (opening == Opening::Ok) return;
  // SQLite usually hands out a connection even when opening fails, so it is released here, before
  // the file is renamed and before db_ is assigned again.
  Close();
  switch (opening) {
    case Opening::Damaged: {
      const std::filesystem::path aside = SetAsideName(file);
      std::error_code error;
      std::filesystem::rename(file, aside, error);
      if (error) {
        OpenInMemory({}, "is damaged and could not be set aside (" + error.message() + ")");
        return;
      }
      Log("The preference store " + file.string() + " was unreadable; kept it as " + aside.string() +
          " and started an empty one");
      // The old name is free after the rename, so this creates a fresh file.
      if (Open(file, busyMs) == Opening::Ok) return;
      Close();
      OpenInMemory({}, "could not be made again after the damaged one was set aside");
      return;
    }
    case Opening::Locked:
      OpenInMemory(file, "is in use by another program");
      return;
    case Opening::ReadOnly:
      OpenInMemory(file, "can only be read");
      return;
    default:
      OpenInMemory(file, "cannot be opened");
      return;
  }
}

PreferenceStore::~PreferenceStore() { Close(); }

PreferenceStore& PreferenceStore::Player() {
  auto& store = PlayerStore();
  // The folder is read only when the store is created; a later DataFolder::Set takes effect after
  // ClosePlayer().
  if (!store) store = std::make_unique<PreferenceStore>(DataFolder::Path() / "prefs.sqlite");
  return *store;
}

void PreferenceStore::ClosePlayer() { PlayerStore().reset(); }

void PreferenceStore::KeepPlayerInMemory() {
  PlayerStore().reset();
  PlayerStore() = std::make_unique<PreferenceStore>(":memory:");
}

PreferenceStore::Opening PreferenceStore::Classify(int result) const {
  // The low byte of an extended SQLite code is its primary code: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff
  // gives 5, SQLITE_BUSY.
  switch (result & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Opening::Locked;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Opening::Damaged;
    case SQLITE_READONLY: return Opening::ReadOnly;
    default: return Opening::Unavailable;
  }
}

PreferenceStore::Opening PreferenceStore::Open(const std::filesystem::path& file, int busyMs) {
  const auto failed = [&](int result) {
    Log("Preference store " + file.string() + ": " + sqlite3_errstr(result));
    return Classify(result);
  };
  if (const int result = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      result != SQLITE_OK)
    return failed(result);
  // Set before the first statement that touches the file, so that the setup already waits for
  // another program's lock.
  sqlite3_busy_timeout(db_, busyMs);
  // The value column has no declared type, so SQLite keeps an integer as an integer and the text
  // "12" as text. The type checks in GetInt and GetString depend on that.
  const char* setup =
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";
  if (const int result = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr); result != SQLITE_OK)
    return failed(result);
  // A damaged file may still open; the quick check reads every page.
  sqlite3_stmt* check = nullptr;
  int result = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (result == SQLITE_OK) result = sqlite3_step(check);
  const unsigned char* verdict = result == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
  // Copied now because the text belongs to the statement and is gone once it is finalized.
  const std::string outcome = verdict ? reinterpret_cast<const char*>(verdict) : "";
  sqlite3_finalize(check);
  if (result != SQLITE_ROW) return failed(result);
  if (outcome != "ok") {
    Log("Preference store " + file.string() + " failed its check: " + outcome);
    return Opening::Damaged;
  }
  // A file (or its header) that refuses writes opens and reads fine: find out now, not at the first save.
  result = sqlite3_exec(db_, "BEGIN IMMEDIATE; DELETE FROM prefs WHERE key IS NULL;", nullptr, nullptr, nullptr);
  // Autocommit is off only while a transaction is open, so this undoes the trial when BEGIN
  // succeeded, even if the DELETE failed, and gives up the write lock.
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  if (result != SQLITE_OK) return failed(result);
  return PrepareStatements() ? Opening::Ok : Opening::Unavailable;
}

void PreferenceStore::OpenInMemory(const std::filesystem::path& copyFrom, std::string problem) {
  // A non-empty problem_ turns keepsChanges() false, which also stops Write from moving the store
  // a second time.
  problem_ = "Your progress cannot be saved: the preference store " + file_.string() + " " + problem +
             ". This run's changes last only until the game quits.";
  Log(problem_);
  sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE, nullptr);
  Check(sqlite3_exec(db_, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;", nullptr, nullptr, nullptr),
        "make its table");
  // Needs the table made above, and must come before the copy below, which inserts through
  // upsert_.
  PrepareStatements();
  std::error_code error;
  if (copyFrom.empty() || !std::filesystem::is_regular_file(copyFrom, error)) return;
  // What the file holds is still the player's: start from it, row by row (a page copy would carry a header
  // that refuses writes along), without waiting on a lock again.
  sqlite3* source = nullptr;
  sqlite3_stmt* rows = nullptr;
  int result = sqlite3_open_v2(copyFrom.c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
  if (result == SQLITE_OK) result = sqlite3_prepare_v2(source, "SELECT key, value FROM prefs", -1, &rows, nullptr);
  // Each copied row sets result back to SQLITE_OK to go on; SQLITE_DONE or an error ends the loop.
  // Rows copied before an error stay.
  while (result == SQLITE_OK && (result = sqlite3_step(rows)) == SQLITE_ROW) {
    sqlite3_bind_value(upsert_, 1, sqlite3_column_value(rows, 0));
    sqlite3_bind_value(upsert_, 2, sqlite3_column_value(rows, 1));
    Check(sqlite3_step(upsert_), "copy a value");
    sqlite3_reset(upsert_);
    result = SQLITE_OK;
  }
  if (result != SQLITE_DONE)
    Log("Preference store " + copyFrom.string() + " could not be read either: " + sqlite3_errstr(result));
  // Both calls accept null, so this also covers a source that failed to open or prepare.
  sqlite3_finalize(rows);
  sqlite3_close(source);
}

bool PreferenceStore::PrepareStatements() {
  select_ = Prepare("SELECT value FROM prefs WHERE key = ?1");
  // Storing 1 and then 2 under the same key leaves one row holding 2.
  upsert_ = Prepare("INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
  return select_ && upsert_ && delete_;
}

// Statements go first, since sqlite3_close refuses a connection that still has some. The pointers
// are nulled so that a later Close() or a reopening starts clean.
void PreferenceStore::Close() {
  for (sqlite3_stmt** s : {&select_, &upsert_, &delete_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

sqlite3_stmt* PreferenceStore::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
    Log(std::string("Preference store: ") + sqlite3_errmsg(db_));
    return nullptr;
  }
  return statement;
}

void PreferenceStore::Check(int result, const char* what) const {
  if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW)
    Log(std::string("Preference store cannot ") + what + ": " + sqlite3_errmsg(db_));
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  sqlite3_bind_text(select_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  int value = defaultValue;
  if (sqlite3_step(select_) == SQLITE_ROW && sqlite3_column_type(select_, 0) == SQLITE_INTEGER)
    value = sqlite3_column_int(select_, 0);
  // Ends the read; without it the statement would stay active and the next bind would fail.
  sqlite3_reset(select_);
  return value;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  sqlite3_bind_text(select_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  std::string value = defaultValue;
  if (sqlite3_step(select_) == SQLITE_ROW && sqlite3_column_type(select_, 0) == SQLITE_TEXT)
    // The whole value, a NUL byte in it included, so that a damaged value is seen as damaged, not cut short.
    value.assign(reinterpret_cast<const char*>(sqlite3_column_text(select_, 0)),
                 static_cast<size_t>(sqlite3_column_bytes(select_, 0)));
  sqlite3_reset(select_);
  return value;
}

bool PreferenceStore::HasKey(const std::string& key) const {
  sqlite3_bind_text(select_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  const bool found = sqlite3_step(select_) == SQLITE_ROW;
  sqlite3_reset(select_);
  return found;
}

// May call `write` twice, so it must look up db_ and the statements when it runs: the second call
// has to reach the in-memory ones.
void PreferenceStore::Write(const char* what, const std::function<int()>& write) {
  const int result = write();
  if (result == SQLITE_DONE || result == SQLITE_OK) {
    PersistDataFolder();
    return;
  }
  Check(result, what);
  const int kind = result & 0xff;
  // Other failures, such as a lock held too long, are only logged and the store stays on its file.
  if (!keepsChanges() || (kind != SQLITE_FULL && kind != SQLITE_IOERR && kind != SQLITE_READONLY)) return;
  // The file refuses writes (a full disk): the run goes on in memory from what the file holds, this write
  // included, and `problem()` tells the player that nothing more is saved.
  const std::string why = sqlite3_errmsg(db_);
  // The message was copied first because it belongs to the connection closed here.
  Close();
  OpenInMemory(file_, "cannot be written (" + why + ")");
  Check(write(), what);
}

void PreferenceStore::SetInt(const std::string& key, int value) {
  Write("store an integer", [&] {
    sqlite3_bind_text(upsert_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert_, 2, value);
    const int result = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    return result;
  });
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  Write("store a string", [&] {
    sqlite3_bind_text(upsert_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // Passes the length explicitly, so a NUL byte inside the value is stored too.
    sqlite3_bind_text(upsert_, 2, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    const int result = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    return result;
  });
}

void PreferenceStore::DeleteKey(const std::string& key) {
  Write("delete a key", [&] {
    sqlite3_bind_text(delete_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // A key that does not exist also ends in SQLITE_DONE and counts as success.
    const int result = sqlite3_step(delete_);
    sqlite3_reset(delete_);
    return result;
  });
}

void PreferenceStore::DeleteAll() {
  // sqlite3_exec reports SQLITE_OK where a stepped statement reports SQLITE_DONE, so Write accepts
  // both.
  Write("delete all keys", [&] { return sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr); });
}

}  // namespace kt
