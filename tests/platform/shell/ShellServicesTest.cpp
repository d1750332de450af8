/*
 * Exercises the shell's services through one Shell object whose wallet and language live in the
 * player's preference store, with each fixture test on its own temporary folder. Changes go
 * through a service and are then checked in that service, in the store under its key, or after
 * Restart() has closed the store and reloaded both. Video, alert and panel tests hand in callbacks
 * that record into local variables, so the order of calls shows up in the recorded lists. The last
 * two tests need no shell and drive Event and BKMusic alone.
 */
#include <gtest/gtest.h>

#include "platform/shell/AdShow.h"
#include "platform/shell/BKMusic.h"
#include "platform/shell/BrawnManager.h"
#include "platform/shell/ClientIdeSystem.h"
#include "platform/shell/LanguageManager.h"
#include "platform/shell/Shell.h"
#include "platform/shell/UIManager.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestSupport.h"

namespace kt {
namespace {

// The shell on a fresh data folder; Restart() quits and starts the game again on the same folder.
class ShellTest : public ::testing::Test {
 protected:
  // shell_ is constructed before SetUp() runs, so the folder is set first and Restart() then makes
  // the wallet and language start from it.
  void SetUp() override {
    DataFolder::Set(dir_.path());
    Restart();
  }
  void TearDown() override { PreferenceStore::ClosePlayer(); }
  void Restart() {
    PreferenceStore::ClosePlayer();
    shell_.wallet.Reload();
    shell_.language.Reload();
  }

  // Declared before shell_, so the folder is destroyed after it; TearDown() has closed the store
  // by then.
  test::TempDir dir_;
  Shell shell_;
};

TEST_F(ShellTest, TheWalletBalanceChangesAtOnceAndSurvivesARestart) {
  auto& wallet = shell_.wallet;
  EXPECT_EQ(wallet.Coins(), 0);
  wallet.AddCoins(300);
  EXPECT_EQ(wallet.Coins(), 300);
  wallet.DelCoins(120);
  EXPECT_EQ(wallet.Coins(), 180);
  // Reads the key directly before any restart, which shows that the balance is written on change
  // and not only on closing.
  EXPECT_EQ(PreferenceStore::Player().GetInt("RedIruzuCurrentCoin"), 180);
  Restart();
  EXPECT_EQ(wallet.Coins(), 180);
}

TEST_F(ShellTest, TheWalletReadsABalanceStoredBeforeItsFirstUse) {
  PreferenceStore::Player().SetInt("RedIruzuCurrentCoin", 4200);
  shell_.wallet.Reload();
  EXPECT_EQ(shell_.wallet.Coins(), 4200);
}

TEST_F(ShellTest, RewardedVideosReportWatchedAndAnEarlyCloseAlertsInTheInterfaceLanguage) {
  auto& videos = shell_.videos;
  std::vector<bool> results;
  // The callback has to run before Control() returns, since the result is checked on the next
  // line.
  videos.Control("ADShowVideo", "FreeSta", 1, [&](bool watched) { results.push_back(watched); });
  EXPECT_EQ(results, std::vector<bool>{true});

  // A video closed early: no reward, and the player is told why.
  std::vector<std::string> alerts;
  // The listener refers to a local list while shell_ outlives this test body, hence the removal by
  // id below.
  const int subscription = shell_.ads.alertShown.AddListener([&](const std::string& text) { alerts.push_back(text); });
  videos.reportWatched = false;
  test::LogCapture log;
  // This order decides the expected alerts: English first, then Chinese, although AdAlert() takes
  // the Chinese text first.
  for (auto language : {LanguageManager::English, LanguageManager::Chinese}) {
    shell_.language.SetLanguage(language);
    videos.Control("ADShowVideo", "FreeCoin", 1, [&](bool watched) {
      results.push_back(watched);
      if (!watched) shell_.ads.AdAlert("观看完整视频才能获得奖励!", "Watch the full video to get rewarded!");
    });
  }
  videos.reportWatched = true;
  shell_.ads.alertShown.RemoveListener(subscription);

  EXPECT_EQ(results, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(alerts, (std::vector<std::string>{"Watch the full video to get rewarded!", "观看完整视频才能获得奖励!"}));
  EXPECT_TRUE(log.Contains("Watch the full video to get rewarded!"));
}

TEST_F(ShellTest, AnUnknownShellRequestAnswersNotWatched) {
  test::LogCapture log;
  // Starts as true so that only a callback that really ran with false can pass the check.
  bool answer = true;
  shell_.videos.Control("ADShowBanner", "FreeSta", 1, [&](bool watched) { answer = watched; });
  EXPECT_FALSE(answer);
  EXPECT_TRUE(log.Contains("ADShowBanner"));
}

TEST_F(ShellTest, TheInterfaceLanguageIsASettingThatFallsBackToEnglish) {
  auto& languages = shell_.language;
  EXPECT_EQ(languages.mLanguage(), LanguageManager::English);
  languages.SetLanguage(LanguageManager::Chinese);
  Restart();
  EXPECT_EQ(languages.mLanguage(), LanguageManager::Chinese);
  EXPECT_EQ(languages.Choose("中文", "English"), "中文");

  // 9 is stored behind the service's back; the log capture opens after Reload(), so the expected
  // message must come from the mLanguage() call itself.
  PreferenceStore::Player().SetInt("InterfaceLanguage", 9);
  languages.Reload();
  test::LogCapture log;
  EXPECT_EQ(languages.mLanguage(), LanguageManager::English);
  EXPECT_TRUE(log.Contains("interface language"));
}

TEST_F(ShellTest, PanelRequestsReachTheirSubscribersUntilTheyLeave) {
  auto& panels = shell_.panels;
  int coinOffers = 0, gamePanels = 0;
  const int coins = panels.coinsPanelRequested.AddListener([&] { ++coinOffers; });
  const int game = panels.gamePanelRequested.AddListener([&] { ++gamePanels; });
  panels.GetCoinsPanel();
  panels.GamePanel();
  panels.GamePanel();
  panels.coinsPanelRequested.RemoveListener(coins);
  panels.gamePanelRequested.RemoveListener(game);
  // Comes after both removals, so coinOffers must stay at 1.
  panels.GetCoinsPanel();
  EXPECT_EQ(coinOffers, 1);
  EXPECT_EQ(gamePanels, 2);
  shell_.ads.AdInGame();  // nothing visible, and the game goes on at once
}

TEST(Event, AListenerMayLeaveWhileItIsCalled) {
  Event<int> event;
  std::vector<int> seen;
  int once = 0;
  // The listener captures its own id by reference because AddListener() returns it only
  // afterwards; it is read during Invoke().
  once = event.AddListener([&](int v) {
    seen.push_back(v);
    event.RemoveListener(once);
  });
  event.AddListener([&](int v) { seen.push_back(v * 10); });
  event.Invoke(1);
  event.Invoke(2);
  // Invoke(1) gives 1 and 10, so the removal does not skip the second listener; Invoke(2) reaches
  // only that one and gives 20.
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 20}));
}

TEST(BKMusic, SoundsGoToTheAudioLayerOnceItIsThere) {
  BKMusic music;
  music.PlaySound("Sounds/coin");  // no audio layer yet: skipped
  std::vector<std::string> played;
  music.player = [&](const std::string& path) { played.push_back(path); };
  music.PlaySound("Sounds/coin");
  music.player = nullptr;
  // One entry for two calls: the sound asked for without a player is dropped, not played later.
  EXPECT_EQ(played, std::vector<std::string>{"Sounds/coin"});
}

}  // namespace
}  // namespace kt
