/*
 * Checks which profile values reach the preference store and how a later start takes them up
 * again. A test changes the profile through db() or writes raw entries through store(), calls
 * RestartGame, and compares what the new start made of them. The id and the login count are
 * checked straight after the restart, the wear codes only after initPP has run as well. The id
 * also ties the profile to its park file in the data folder, so some tests put files there before
 * restarting.
 */
#include <cstdlib>
#include <regex>

#include "ProfileFixture.h"
#include "core/ProfileDefaults.h"
#include "core/ProfileKeys.h"
#include "platform/shell/BrawnManager.h"
#include "platform/shell/LanguageManager.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestShell.h"

namespace {

using ProfileStoreTest = ProfileTest;

// Runs without initPP, so these values are in place before the first-start step has stored
// anything.
TEST_F(ProfileStoreTest, ANewProfileStartsFromTheInitialValues) {
  DB& p = db();
  EXPECT_EQ(p.gameMode, DB::MYPARK);
  EXPECT_EQ(p.CurrentFreeX, 0);
  EXPECT_EQ(p.CurrentChargedX, 0);
  EXPECT_EQ(p.CurrentCoin, 0);
  EXPECT_EQ(p.CurrentSta, 100);
  EXPECT_EQ(p.CurrentEx, 100);
  EXPECT_EQ(p.CurrentRankHistory, "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1");
  EXPECT_EQ(p.StartRecover, kZeroDateTime);
  EXPECT_EQ(p.Lang, DB::FirstStartLanguage());  // the system's, see below
  EXPECT_TRUE(p.IsSound);
  EXPECT_TRUE(p.IsBot);
  EXPECT_EQ(p.UserDisplayName, "");
  EXPECT_EQ(p.NumAsk, 0);
  EXPECT_EQ(p.PhaseRental, 0);
  EXPECT_EQ(p.PickNumParkMove, 50);
  EXPECT_EQ(p.Version, 120);
  EXPECT_EQ(p.StrWear, "0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0");
  EXPECT_EQ(p.StrUnlockJib, profile_defaults::kStrUnlockJib);
  EXPECT_EQ(p.Textures.at("TexPants"), 2);
  EXPECT_EQ(p.Textures.at("ColorPants"), 4);
  EXPECT_EQ(p.ClothUnlocks[0][1], 1);
  EXPECT_EQ(p.ClothUnlocks[5][1], 0);
  EXPECT_EQ(p.ClothPrices[2][9], 1500);
  EXPECT_EQ(p.ClothPrices[3][4], 0);
  EXPECT_EQ(p.dateLastUpdateParkList, kMinDateTime);
  // The start that creates the profile already counts as a login.
  EXPECT_EQ(p.LoginCount, 1);
  EXPECT_EQ(FieldsOf(kZeroDateTime).year, 1);
}

// SkateFirstTime decides what initPP does: while the key is absent it stores the default wear and
// sets the key to 1, afterwards it reads the stored wear.
TEST_F(ProfileStoreTest, FirstStartStoresTheDefaultWearAndASecondStartReadsItBack) {
  EXPECT_FALSE(store().HasKey("SkateFirstTime"));
  db().initPP();
  EXPECT_EQ(store().GetInt("SkateFirstTime"), 1);
  EXPECT_EQ(store().GetString("StrWear"), "0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,0");
  EXPECT_EQ(store().GetString("StrUnlockWear"), profile_defaults::kStrUnlockWear);

  // Differs from the default in the first two numbers, among others, so a second start that wrote
  // the defaults again would be noticed.
  store().SetString("StrWear", "1,4,1,1,1,0,0,2,2,1,0,0,4,0,0,0,0");
  RestartGame();
  db().initPP();
  EXPECT_EQ(db().StrWear, "1,4,1,1,1,0,0,2,2,1,0,0,4,0,0,0,0");
  // The same code is held twice, by position and by key: the second number, 4, is TexturesInt[1],
  // and the first, 1, is Persons.
  EXPECT_EQ(db().TexturesInt[1], 4);
  EXPECT_EQ(db().Textures.at("Persons"), 1);
  EXPECT_EQ(store().GetString("StrUnlockWear"), profile_defaults::kStrUnlockWear);
}

TEST_F(ProfileStoreTest, ThePlayerKeepsOneIdAndItNamesTheParkFile) {
  const std::string id = db().UserID;
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{16}"))) << id;
  EXPECT_EQ(db().GetParkJsonName(), "pj_" + id + ".json");
  EXPECT_EQ(db().GetParkJsonPath(), (dir_.path() / ("pj_" + id + ".json")).string());
  RestartGame();
  RestartGame();
  EXPECT_EQ(db().UserID, id);
  // One login from the fixture's own start and one from each of the two restarts.
  EXPECT_EQ(db().LoginCount, 3);

  // The file name is built from UserID at each call, so clearing the id changes it at once.
  db().UserID.clear();
  EXPECT_EQ(db().GetParkJsonName(), "pj_.json");
}

// The id becomes part of a file name, so a stored text holding path separators is not accepted as
// one.
TEST_F(ProfileStoreTest, AStoredIdThatCouldLeaveTheDataFolderIsReplaced) {
  store().SetString("UserID", "../../etc/passwd");
  // Must exist before the restart, because that is when the stored id is read and the complaint
  // logged.
  kt::test::LogCapture log;
  RestartGame();
  EXPECT_TRUE(std::regex_match(db().UserID, std::regex("[0-9a-f]{16}")));
  // The new id is written back, so the next start finds it instead of drawing another.
  EXPECT_EQ(store().GetString("UserID"), db().UserID);
  EXPECT_TRUE(log.Contains("UserID"));
}

// A lost or unreadable store must not orphan the player's park: the one park file in the folder names them.
TEST_F(ProfileStoreTest, WithoutAStoredIdTheLoneParkFileNamesThePlayer) {
  const std::filesystem::path dir = dir_.path();
  kt::test::WriteFile(dir / "pj_0123abcd.json", "{}");
  kt::test::WriteFile(dir / "pj_0123abcd.json.damaged", "{}");  // copies aside name no player
  store().DeleteKey("UserID");
  RestartGame();
  // The id is what stands between "pj_" and ".json". Its eight digits are kept, although a newly
  // made id has sixteen.
  EXPECT_EQ(db().UserID, "0123abcd");
  EXPECT_EQ(store().GetString("UserID"), "0123abcd");

  // With two park files there is no telling whose they are: a new id, and both files stay.
  kt::test::WriteFile(dir / "pj_ffff.json", "{}");
  // The restart above stored the recovered id again, and a stored id would win over the files.
  store().DeleteKey("UserID");
  RestartGame();
  EXPECT_TRUE(std::regex_match(db().UserID, std::regex("[0-9a-f]{16}")));
  EXPECT_TRUE(std::filesystem::exists(dir / "pj_0123abcd.json"));
  EXPECT_TRUE(std::filesystem::exists(dir / "pj_ffff.json"));
}

// Lang and the interface language are chosen separately from the same locale: ja_JP gives Lang
// "ja" with an English interface, zh_CN gives Lang "en" with a Chinese one.
TEST_F(ProfileStoreTest, AFirstStartSpeaksTheSystemsLanguageAndAStoredChoiceWins) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "in the page the system's language is the browser's, not LANG";
#endif
  const char* before = std::getenv("LANG");
  // Copied because a later setenv may invalidate the pointer getenv returned. After this, the
  // pointer only tells whether LANG was set at all.
  const std::string saved = before ? before : "";
  struct Case {
    const char* locale;
    const char* stored;  // null: a first start
    const char* lang;
    kt::LanguageManager::Language interface;
  };
  const Case cases[] = {
      {"ja_JP.UTF-8", nullptr, "ja", kt::LanguageManager::English},
      {"en_US.UTF-8", nullptr, "en", kt::LanguageManager::English},
      {"de_DE.UTF-8", nullptr, "en", kt::LanguageManager::English},
      {"C", nullptr, "en", kt::LanguageManager::English},
      {"zh_CN.UTF-8", nullptr, "en", kt::LanguageManager::Chinese},
      {"ja_JP.UTF-8", "en", "en", kt::LanguageManager::English},
      {"en_US.UTF-8", "ja", "ja", kt::LanguageManager::English},
  };
  for (const Case& c : cases) {
    // Clears the language kept by the previous case, which would otherwise win over this case's
    // locale.
    kt::PreferenceStore::Player().DeleteAll();
    if (c.stored) kt::PreferenceStore::Player().SetString(profile_keys::kLanguage, c.stored);
    setenv("LANG", c.locale, 1);
    RestartGame();
    db().initPP();
    EXPECT_EQ(db().Lang, c.lang) << c.locale;
    EXPECT_EQ(kt::test::TestShell().language.mLanguage(), c.interface) << c.locale;
    // The pick is kept: the next start speaks it whatever the system says then.
    setenv("LANG", "C", 1);
    // The locale "C" on its own gives "en", so the rows expecting "ja" are the ones that show the
    // choice came from the store.
    RestartGame();
    db().initPP();
    EXPECT_EQ(db().Lang, c.lang) << c.locale;
  }
  // EXPECT reports a failure without leaving the test, so the environment is put back even then. A
  // LANG that was not set is removed rather than left empty.
  before ? setenv("LANG", saved.c_str(), 1) : unsetenv("LANG");
}

TEST_F(ProfileStoreTest, TheParkFileBytesAreReadWhenTheFileExists) {
  kt::test::LogCapture log;
  EXPECT_EQ(db().GetParkJsonBytes(), "");
  EXPECT_TRUE(log.Contains("Cannot read the park file"));
  ASSERT_TRUE(kt::WriteFileAtomically(db().GetParkJsonPath(), "{\"idu\":0}"));
  EXPECT_EQ(db().GetParkJsonBytes(), "{\"idu\":0}");
}

TEST_F(ProfileStoreTest, EveryPersistedValueIsFoundAgainAfterARestart) {
  // A fixed clock makes the recovery start comparable to the millisecond.
  GameClock::SetDeviceClock([] { return *ParseDateTime("2026-03-04 05:06:07.250"); });
  db().initPP();
  // The flag picks the balance: true is the free one, 12 - 2 = 10, and false the charged one, 30.
  db().AddX(12, true);
  db().AddX(30, false);
  db().PayX(2, true);
  // Takes stamina from 100 to 63 and sets StartRecover to the clock's present time.
  db().FluctStamina(-37);
  db().AddEx(20, 10000);
  db().UpdRankHistory(4);
  db().UpdRankHistory(1);
  // Plain fields reach the store only through SaveSettings, just as StrUnlockJib below needs
  // SaveStrUnlockJib.
  db().Lang = "en";
  db().IsSound = false;
  db().IsBot = false;
  db().SaveSettings();
  db().ChangeName("スケーター");
  db().AskReviewReqest();
  db().StrUnlockJib = "42,6,43,5";
  db().SaveStrUnlockJib();
  db().FluctCoin(500);
  // The item costs 300 of the 500 coins, which leaves the 200 checked after the restart.
  ASSERT_TRUE(db().GetItem(4, 2));
  db().SetTextures({1, 4, 1, 1, 1, 0, 0, 2, 2, 1, 0, 0, 4, 0, 0, 0, 0});
  const std::string id = db().UserID;

  RestartGame();
  db().initPP();
  // Taken after the restart, so the checks read the profile of the new start.
  DB& p = db();
  EXPECT_EQ(p.CurrentFreeX, 10);
  EXPECT_EQ(p.CurrentChargedX, 30);
  EXPECT_EQ(p.CurrentSta, 63);
  EXPECT_EQ(p.StartRecover, *ParseDateTime("2026-03-04 05:06:07.250"));
  EXPECT_EQ(p.CurrentEx, 110);
  EXPECT_EQ(p.CurrentRankHistory, "1,4,-1,-1,-1,-1,-1,-1,-1,-1");
  EXPECT_EQ(p.Lang, "en");
  EXPECT_FALSE(p.IsSound);
  EXPECT_FALSE(p.IsBot);
  EXPECT_EQ(p.UserDisplayName, "スケーター");
  EXPECT_EQ(p.NumAsk, 1);
  EXPECT_EQ(p.StrUnlockJib, "42,6,43,5");
  EXPECT_EQ(kt::test::TestShell().wallet.Coins(), 200);
  EXPECT_EQ(p.CurrentCoin, 200);
  EXPECT_EQ(p.ClothUnlocks[4][2], 1);
  EXPECT_EQ(p.StrWear, "1,4,1,1,1,0,0,2,2,1,0,0,4,0,0,0,0");
  EXPECT_EQ(p.UserID, id);
  EXPECT_EQ(p.LoginCount, 2);
}

TEST_F(ProfileStoreTest, StoredValuesThatDoNotParseFallBackToTheirDefaults) {
  struct Garbage {
    const char* key;
    std::optional<int> number;  // stored as an integer, else as `text`
    const char* text;
  };
  // The rows cover text in place of a number, numbers out of range, unknown words, and lists of
  // the wrong length, such as three ranks instead of ten.
  const Garbage garbage[] = {
      {"CurrentFreeX", std::nullopt, "lots"},
      {"CurrentChargedX", -5, ""},
      {"CurrentSta", 250, ""},
      {"StartRecover", std::nullopt, "yesterday"},
      {"CurrentEx", std::nullopt, "1e9"},
      {"CurrentRankHistory", std::nullopt, "1,2,3"},
      {"Language", std::nullopt, "klingon"},
      {"Sound", 1, ""},
      {"Bot", std::nullopt, "maybe"},
      {"NumAsk", 7, ""},
      {"StrUnlockJib", std::nullopt, "42,5,43"},
      {"LoginCount", std::nullopt, "many"},
      {"StrWear", std::nullopt, "0,2,1"},
      {"StrUnlockWear", std::nullopt, "1,1:0"},
  };
  for (const Garbage& g : garbage) {
    if (g.number)
      store().SetInt(g.key, *g.number);
    else
      store().SetString(g.key, g.text);
  }
  // Marks the first start as done. Without it initPP would store the default wear over the broken
  // codes instead of reading them.
  store().SetInt("SkateFirstTime", 1);
  kt::test::LogCapture log;
  RestartGame();
  db().initPP();
  // The log matters where the fallback looks like an accepted value: Sound stored as the integer 1
  // ends up true either way.
  for (const Garbage& g : garbage) EXPECT_TRUE(log.Contains(g.key)) << g.key;

  DB& p = db();
  EXPECT_EQ(p.CurrentFreeX, 0);
  EXPECT_EQ(p.CurrentChargedX, 0);
  EXPECT_EQ(p.CurrentSta, 100);
  EXPECT_EQ(p.StartRecover, kZeroDateTime);
  EXPECT_EQ(p.CurrentEx, 100);
  EXPECT_EQ(p.CurrentRankHistory, profile_defaults::kRankHistory);
  EXPECT_EQ(p.Lang, DB::FirstStartLanguage());
  EXPECT_TRUE(p.IsSound);
  EXPECT_TRUE(p.IsBot);
  EXPECT_EQ(p.NumAsk, 0);
  EXPECT_EQ(p.StrUnlockJib, profile_defaults::kStrUnlockJib);
  EXPECT_EQ(p.LoginCount, 1);
  EXPECT_EQ(p.StrWear, profile_defaults::kStrWear);
  EXPECT_EQ(p.StrUnlockWear, profile_defaults::kStrUnlockWear);
  // The ownership table is filled from the default code too, not left empty.
  EXPECT_EQ(p.ClothUnlocks[0][0], 1);
}

}  // namespace
