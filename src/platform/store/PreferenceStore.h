#pragma once
#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace kt {

// Integers and strings by key, kept in an SQLite file. Every write is durable when the call returns.
// A key holds one kind of value: reading it as the other kind gives the default.
class PreferenceStore {
 public:
  // Opens or creates the store. A file that is corrupt or unreadable is logged, set aside under a new name
  // and replaced by an empty store; if even that fails the store lives in memory for this run.
  explicit PreferenceStore(const std::filesystem::path& file);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // The player's store, "prefs.sqlite" in the data folder, opened on first use.
  static PreferenceStore& Player();
  // Closes the player's store; the next Player() opens it again from the current data folder.
  static void ClosePlayer();

  int GetInt(const std::string& key, int defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  const std::filesystem::path& file() const { return file_; }

 private:
  bool Open(const std::filesystem::path& file);
  void Close();
  sqlite3_stmt* Prepare(const char* sql);
  void Check(int result, const char* what) const;

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
};

}  // namespace kt
