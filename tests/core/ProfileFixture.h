#pragma once
#include <gtest/gtest.h>

#include "core/DB.h"
#include "core/GameClock.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestProfile.h"
#include "support/TestSupport.h"

// A game started on a fresh, empty data folder: the preference store lives there and the profile is new.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kt::DataFolder::Set(dir_.path());
    RestartGame();
  }
  void TearDown() override {
    GameClock::SetDeviceClock({});
    GameClock::SetGameSeconds(0);
    kt::PreferenceStore::ClosePlayer();
  }

  // Quits and starts the game again on the same data folder.
  void RestartGame() {
    kt::PreferenceStore::ClosePlayer();
    kt::test::RestartTestProfile();
  }
  DB& db() { return kt::test::TestProfile(); }
  kt::PreferenceStore& store() { return kt::PreferenceStore::Player(); }

  kt::test::TempDir dir_;
  kt::test::LogCapture quiet_;  // the profile's debug lines stay out of the test output
};
