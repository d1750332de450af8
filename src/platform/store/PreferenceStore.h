#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace kt {

// Integers and strings by key, kept in an SQLite file. Every write is durable when the call returns.
// A key holds one kind of value: reading it as the other kind gives the default.
class PreferenceStore {
 public:
  // Opens or creates the store. Only a file that is damaged is set aside under a new name ("….corrupt-N")
  // and replaced by an empty store. A file that is locked by another program (after waiting `busyMs`),
  // that may only be read, or that cannot be opened at all is left as it is: the store then lives in memory
  // for this run, starting from what could be read of the file, and `problem()` says why.
  explicit PreferenceStore(const std::filesystem::path& file, int busyMs = 2000);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // The player's store, "prefs.sqlite" in the data folder, opened on first use.
  static PreferenceStore& Player();
  // Closes the player's store; the next Player() opens it again from the current data folder.
  static void ClosePlayer();
  // Closes the player's store and gives the player an empty one in memory until ClosePlayer().
  static void KeepPlayerInMemory();

  int GetInt(const std::string& key, int defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  const std::filesystem::path& file() const { return file_; }
  // False when this run's changes are kept in memory only; `problem()` then says why, for the player.
  bool keepsChanges() const { return problem_.empty(); }
  const std::string& problem() const { return problem_; }

 private:
  enum class Opening { Ok, Damaged, Locked, ReadOnly, Unavailable };
  Opening Open(const std::filesystem::path& file, int busyMs);
  Opening Classify(int result) const;
  // Runs on what could be read of the file, in memory.
  void OpenInMemory(const std::filesystem::path& copyFrom, std::string problem);
  bool PrepareStatements();
  void Close();
  sqlite3_stmt* Prepare(const char* sql);
  void Check(int result, const char* what) const;
  // Runs `write` (an SQLite result); one the file refuses moves the store into memory and runs it there.
  void Write(const char* what, const std::function<int()>& write);

  std::filesystem::path file_;
  std::string problem_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
};

}  // namespace kt
