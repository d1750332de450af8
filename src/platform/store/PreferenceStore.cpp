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

std::filesystem::path SetAsideName(const std::filesystem::path& file) {
  for (int n = 1;; ++n) {
    std::filesystem::path candidate = file.string() + ".corrupt-" + std::to_string(n);
    if (!std::filesystem::exists(candidate)) return candidate;
  }
}
}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : file_(file) {
  if (Open(file)) return;
  Close();
  std::error_code error;
  if (std::filesystem::exists(file, error)) {
    const std::filesystem::path aside = SetAsideName(file);
    std::filesystem::rename(file, aside, error);
    if (!error) {
      Log("The preference store " + file.string() + " was unreadable; kept it as " + aside.string() +
          " and started an empty one");
      if (Open(file)) return;
      Close();
    }
  }
  Log("Cannot open the preference store " + file.string() + "; settings last only until the game quits");
  Open(":memory:");
}

PreferenceStore::~PreferenceStore() { Close(); }

PreferenceStore& PreferenceStore::Player() {
  auto& store = PlayerStore();
  if (!store) store = std::make_unique<PreferenceStore>(DataFolder::Path() / "prefs.sqlite");
  return *store;
}

void PreferenceStore::ClosePlayer() { PlayerStore().reset(); }

bool PreferenceStore::Open(const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    if (db_) Log(std::string("Preference store: ") + sqlite3_errmsg(db_));
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  const char* setup =
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";
  if (sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK) {
    Log(std::string("Preference store: ") + sqlite3_errmsg(db_));
    return false;
  }
  // A damaged file may still open; the quick check reads every page.
  sqlite3_stmt* check = nullptr;
  bool healthy = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                 sqlite3_step(check) == SQLITE_ROW &&
                 std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (!healthy) {
    Log(std::string("Preference store failed its check: ") + sqlite3_errmsg(db_));
    return false;
  }
  select_ = Prepare("SELECT value FROM prefs WHERE key = ?1");
  upsert_ = Prepare("INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
  return select_ && upsert_ && delete_;
}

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
  sqlite3_reset(select_);
  return value;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  sqlite3_bind_text(select_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  std::string value = defaultValue;
  if (sqlite3_step(select_) == SQLITE_ROW && sqlite3_column_type(select_, 0) == SQLITE_TEXT)
    value = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
  sqlite3_reset(select_);
  return value;
}

bool PreferenceStore::HasKey(const std::string& key) const {
  sqlite3_bind_text(select_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  const bool found = sqlite3_step(select_) == SQLITE_ROW;
  sqlite3_reset(select_);
  return found;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
  sqlite3_bind_text(upsert_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(upsert_, 2, value);
  Check(sqlite3_step(upsert_), "store an integer");
  sqlite3_reset(upsert_);
  PersistDataFolder();
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  sqlite3_bind_text(upsert_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(upsert_, 2, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  Check(sqlite3_step(upsert_), "store a string");
  sqlite3_reset(upsert_);
  PersistDataFolder();
}

void PreferenceStore::DeleteKey(const std::string& key) {
  sqlite3_bind_text(delete_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  Check(sqlite3_step(delete_), "delete a key");
  sqlite3_reset(delete_);
  PersistDataFolder();
}

void PreferenceStore::DeleteAll() {
  Check(sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr), "delete all keys");
  PersistDataFolder();
}

}  // namespace kt
