#pragma once
#include <gtest/gtest.h>

#include "core/DBTrick.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestSupport.h"

// Every test gets its own empty player store in a temporary data folder.
class TrickStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kt::PreferenceStore::ClosePlayer();
    kt::DataFolder::Set(dir_.path());
  }
  void TearDown() override { kt::PreferenceStore::ClosePlayer(); }

  // What the next start of the game finds: the store reopened and a fresh trick store restored from it.
  static DBTrick Restart() {
    kt::PreferenceStore::ClosePlayer();
    DBTrick tricks;
    tricks.Restore();
    return tricks;
  }

  static kt::PreferenceStore& Store() { return kt::PreferenceStore::Player(); }

 private:
  kt::test::TempDir dir_;
};

inline std::vector<int32_t> IdsOf(const std::vector<const TrickInfo*>& queue) {
  std::vector<int32_t> ids;
  for (const TrickInfo* row : queue) ids.push_back(row->ID);
  return ids;
}
