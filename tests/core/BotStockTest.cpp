/*
 * Checks how the profile reads and writes its nine bot slots as text, hands out a bot by name or
 * by first free slot, draws random positions and adds up visits. In the stock text "/" separates
 * entries, ";" separates fields and "," separates numbers. Entry and Stock build such texts,
 * SetBotStockByStr fills the slots from them, and GetStrBotStock must write the same form back.
 * Each test starts on a new profile in an empty data folder.
 */
#include <set>

#include "ProfileFixture.h"
#include "core/TextLists.h"
#include "platform/scene/Random.h"
#include "support/TestShell.h"

namespace {

using BotStockTest = ProfileTest;

// Builds one entry of five fields: user name, display name, 17 wear codes, 150 trick flags and
// class. Every third trick flag is 1, which makes 50 set. The last wear code is k, so Entry(4)
// starts "bot4;Rider 4;" and its wear list ends in 4.
std::string Entry(int k, const char* rankClass = "B") {
  std::vector<int> counts(150);
  for (int i = 0; i < 150; i += 3) counts[i] = 1;
  const std::string tricks = JoinInts(counts, ',');
  const std::string n = std::to_string(k);
  std::string entry = "bot";
  entry.append(n).append(";Rider ").append(n).append(";0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,").append(n);
  return entry.append(";").append(tricks).append(";").append(rankClass);
}

// Joins entries without a trailing slash; entry 0 is written even when fewer than one is asked
// for.
std::string Stock(int entries) {
  std::string text = Entry(0);
  for (int k = 1; k < entries; ++k) text.append("/").append(Entry(k));
  return text;
}

TEST_F(BotStockTest, ANineEntryStockTextFillsEverySlotAndComesBackUnchanged) {
  const std::string text = Stock(9);
  db().SetBotStockByStr(text);
  for (int k = 0; k < 9; ++k) {
    ASSERT_TRUE(db().BotStock[k]) << k;
    EXPECT_EQ(db().BotStock[k]->UserName, "bot" + std::to_string(k));
    EXPECT_EQ(db().BotStock[k]->Class, "B");
  }
  EXPECT_EQ(db().GetStrBotStock(), text);
}

TEST_F(BotStockTest, ShortOrBrokenEntriesLeaveTheirSlotsEmpty) {
  kt::test::LogCapture log;
  // The middle entry has three fields instead of five. It must not shift its neighbour: bot2 still
  // lands in slot 2.
  db().SetBotStockByStr(Entry(0, "") + "/only;three;fields/" + Entry(2));
  ASSERT_TRUE(db().BotStock[0]);
  EXPECT_EQ(db().BotStock[0]->Class, "N") << "an empty class becomes N";
  EXPECT_FALSE(db().BotStock[1]);
  EXPECT_TRUE(db().BotStock[2]);
  for (int k = 3; k < 9; ++k) EXPECT_FALSE(db().BotStock[k]) << k;
  EXPECT_TRUE(log.Contains("bot0;Rider 0")) << "the first entry goes to the log";
  EXPECT_TRUE(log.Contains("Bot stock entry 1"));
  // Empty slots keep their place in the text.
  EXPECT_EQ(db().GetStrBotStock(), Entry(0, "N") + "//" + Entry(2) + "//////");
}

TEST_F(BotStockTest, GetBotFindsByNameOrTakesTheFirstProfileNoBotUses) {
  db().SetBotStockByStr(Stock(9));
  std::set<std::string> inUse;
  // Captures inUse by reference, so the later assignments to the set change what this predicate
  // answers.
  const auto used = [&](const BotInfo& bot) { return inUse.count(bot.UserName) > 0; };

  EXPECT_EQ(db().GetBot("bot4", used)->UserDisplayName, "Rider 4");
  // An unknown name gives null even though every bot is free; only an empty name asks for the next
  // free one.
  EXPECT_EQ(db().GetBot("nobody", used), nullptr);

  inUse = {"bot0", "bot1", "bot2"};
  EXPECT_EQ(db().GetBot("", used)->UserName, "bot3");
  EXPECT_EQ(db().GetBot("bot1", used)->UserName, "bot1") << "a bot restarted asks by its own name";

  kt::test::LogCapture log;
  for (int k = 0; k < 9; ++k) inUse.insert("bot" + std::to_string(k));
  EXPECT_EQ(db().GetBot("", used), nullptr);
  EXPECT_TRUE(log.Contains("Error : No BotInfo"));

  // An empty slot met before a free profile gives none as well.
  db().SetBotStockByStr(Entry(0) + "//" + Entry(2));
  // Slot 0 is taken and slot 1 is empty, so the search ends there with null although bot2 in slot
  // 2 is free.
  inUse = {"bot0"};
  EXPECT_EQ(db().GetBot("", used), nullptr);
}

TEST_F(BotStockTest, TheBuiltInStockHoldsNineDistinctRidersOverTheLadder) {
  std::set<std::string> names, displayNames, wears, classes;
  for (const auto& bot : db().BotStock) {
    ASSERT_TRUE(bot);
    names.insert(bot->UserName);
    displayNames.insert(bot->UserDisplayName);
    wears.insert(bot->StrWear);
    classes.insert(bot->Class);
    const auto wear = ParseIntList(bot->StrWear, ',');
    // The list must have parsed and have its full length before it is indexed; the same goes for
    // index 122 below.
    ASSERT_TRUE(wear && wear->size() == 17) << bot->StrWear;
    EXPECT_LE((*wear)[0], 4) << "wear codes carry bodies 0-4";
    const auto tricks = ParseIntList(bot->StrTrick, ',');
    ASSERT_TRUE(tricks && tricks->size() == 150) << bot->UserName;
    EXPECT_EQ((*tricks)[122], 1) << "every rider can ollie";
  }
  EXPECT_EQ(names.size(), 9u);
  EXPECT_EQ(displayNames.size(), 9u);
  EXPECT_EQ(wears.size(), 9u);
  // Up to two riders may repeat a class, but S and G must both appear.
  EXPECT_GE(classes.size(), 7u);
  EXPECT_TRUE(classes.count("S") && classes.count("G"));
}

TEST_F(BotStockTest, RandomPositionsLieAboveTheParkBelowItsFarEdge) {
  // Seed 3138459 makes the generator's very first draw its largest one, which once put a bot at x = 100.
  for (const uint64_t seed : {uint64_t{7}, uint64_t{3138459}}) {
    // Seeding just before the loop makes the generator's first draw fall in the first position
    // asked for.
    kt::test::TestRandom().Seed(seed);
    for (int i = 0; i < 1000; ++i) {
      const glm::vec3 p = db().GetRandomPosition();
      EXPECT_EQ(p.y, 8.0f);
      EXPECT_GE(p.x, -100.0f);
      EXPECT_LT(p.x, 100.0f) << "seed " << seed << ", draw " << i;
      EXPECT_GE(p.z, -100.0f);
      EXPECT_LT(p.z, 100.0f);
    }
  }
}

using VisitorTest = ProfileTest;

TEST_F(VisitorTest, VisitsSinceTheLastLoginAddTheirExAndCount) {
  db().GetVisitor("2026-01-01 00:00:00", 300, 4);
  EXPECT_EQ(db().CurrentEx, 300) << "no visits";
  EXPECT_EQ(db().CurrentVisitor, 4);

  // Only u2 and u3 count: 20 + 30 = 50 Ex and 2 visitors, giving 300 + 50 = 350 and 4 + 2 = 6. u1
  // came one second too early and u4's time can't be read. The last field is 0 for u2 and 1 for
  // u3, and makes no difference here.
  db().Visitors = {
      {"u1", "One", "", "", 10, "2025-12-31 23:59:59", 1},
      {"u2", "Two", "", "", 20, "2026-01-01 00:00:00", 0},  // exactly at the last login counts
      {"u3", "Three", "", "", 30, "2026-02-01 08:00:00", 1},
      {"u4", "Four", "", "", 40, "not a time", 1},
  };
  kt::test::LogCapture log;
  db().GetVisitor("2026-01-01 00:00:00", 300, 4);
  EXPECT_EQ(db().VisitAddEx, 50);
  EXPECT_EQ(db().VisitAddVisitor, 2);
  EXPECT_EQ(db().CurrentEx, 350);
  EXPECT_EQ(db().CurrentVisitor, 6);
  EXPECT_EQ(store().GetInt("CurrentEx"), 350);
  EXPECT_TRUE(log.Contains("not a time"));
}

}  // namespace
