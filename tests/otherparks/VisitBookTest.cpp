// Visit files: the visits addressed to the player become their visitors and pay their EX once.
#include <gtest/gtest.h>

#include "core/ProfileFixture.h"
#include "otherparks/ShareFiles.h"
#include "park/VisitBook.h"
#include "park/VisitFile.h"
#include "support/TestProfile.h"

namespace {

using namespace share_files;

// Arrive puts a visit file into the test's folder as if another player had sent it, and Receive
// then books whatever lies there into the test's profile. Several arrivals can be booked by one
// Receive.
class VisitBookTest : public ProfileTest {
 protected:
  void Receive() { visit_book::ReceiveVisits(kt::test::TestProfile(), dir_.path()); }
  void Arrive(const VisitFile& visit) { ASSERT_TRUE(visit.Write(dir_.path())); }
};

TEST_F(VisitBookTest, VisitsToThePlayerBecomeVisitorsNewestFirstAndPayTheirExOnce) {
  // The EX is compared with this starting value, so the test does not depend on what a new profile
  // holds.
  const int ex = db().CurrentEx;
  Arrive(Visit(db().UserID, "v1", "2026-12-20 10:00:00", 4));
  Arrive(Visit(db().UserID, "v2", "2026-12-22 18:30:00", 6));
  Arrive(Visit("someoneelse", "v3", "2026-12-23 10:00:00", 9));  // another player's, waiting to be sent
  Arrive(Visit(db().UserID, db().UserID, "2026-12-23 10:00:00", 9));  // a visit to oneself is none
  Receive();
  ASSERT_EQ(db().Visitors.size(), 2u);
  EXPECT_EQ(db().Visitors[0].VisitorName, "v2");
  EXPECT_EQ(db().Visitors[0].VisitorDisplayName, "Visitor v2");
  EXPECT_EQ(db().Visitors[0].VisitTime, "2026-12-22 18:30:00");
  EXPECT_EQ(db().Visitors[0].Ex, 6);
  EXPECT_EQ(db().Visitors[1].VisitorName, "v1");
  EXPECT_EQ(db().VisitAddVisitor, 2);
  // 4 + 6 = 10: neither the visit to someone else nor the one to oneself, 9 EX each, is counted.
  EXPECT_EQ(db().VisitAddEx, 10);
  EXPECT_EQ(db().CurrentVisitor, 2);
  EXPECT_EQ(db().CurrentEx, ex + 10);

  // The next start lists them again but pays nothing more; the EX was stored.
  RestartGame();
  // Checked before the visits are received again, so this can only be the EX that was stored.
  EXPECT_EQ(db().CurrentEx, ex + 10);
  Receive();
  EXPECT_EQ(db().Visitors.size(), 2u);
  // The added count covers what this start brought in, whereas CurrentVisitor is the running total
  // and stays at 2.
  EXPECT_EQ(db().VisitAddVisitor, 0);
  EXPECT_EQ(db().CurrentVisitor, 2);
  EXPECT_EQ(db().CurrentEx, ex + 10);
}

// A visit file sent again after the visitor rode on pays only what it grew by.
TEST_F(VisitBookTest, AVisitThatGrewPaysTheDifference) {
  const int ex = db().CurrentEx;
  Arrive(Visit(db().UserID, "v1", "2026-12-20 10:00:00", 2));
  Receive();
  // Same owner, visitor and time as before, so it counts as the same visit with more EX and not as
  // a second visitor.
  Arrive(Visit(db().UserID, "v1", "2026-12-20 10:00:00", 7));
  RestartGame();
  Receive();
  EXPECT_EQ(db().Visitors.size(), 1u);
  // Of the 7 EX, 2 were paid at the first start, which leaves 5 to pay now and 7 in all.
  EXPECT_EQ(db().VisitAddEx, 5);
  EXPECT_EQ(db().CurrentVisitor, 1);
  EXPECT_EQ(db().CurrentEx, ex + 7);
}

TEST_F(VisitBookTest, DamagedVisitFilesAreSkippedWithALogLine) {
  Arrive(Visit(db().UserID, "good", "2026-12-20 10:00:00", 3));
  // The damaged files name a visitor of their own, so one that slipped through would show up
  // beside "good".
  const std::string sound = Visit(db().UserID, "bad", "2026-12-20 10:00:00", 3).ToText();
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = sound;
    // If `from` is not in the text, find gives npos and replace throws, so a changed file format
    // fails the test instead of leaving a case undamaged.
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"truncated", sound.substr(0, 40)},
      {"kind-not-text", replaced("\"kickturn-visit\"", "[1]")},
      {"negative-ex", replaced("\"ex\":3", "\"ex\":-3")},
      {"huge-ex", replaced("\"ex\":3", "\"ex\":99999999")},
      {"text-ex", replaced("\"ex\":3", "\"ex\":\"3\"")},
      {"no-owner", replaced("\"owner\":\"" + db().UserID + "\"", "\"owner\":\"../x\"")},
      {"no-time", replaced("2026-12-20 10:00:00", "soon")},
  };
  for (const auto& c : cases) WriteText(dir_ / "visits" / (std::string(c.name) + ".json"), c.text);
  // One byte over the limit is enough.
  WriteText(dir_ / "visits/big.json", std::string(VisitFile::kMaxFileBytes + 1, ' '));

  kt::test::LogCapture log;
  Receive();
  ASSERT_EQ(db().Visitors.size(), 1u);
  EXPECT_EQ(db().Visitors[0].VisitorName, "good");
  for (const auto& c : cases) EXPECT_TRUE(log.Contains(std::string(c.name) + ".json")) << c.name;
  EXPECT_TRUE(log.Contains("big.json"));
}

TEST_F(VisitBookTest, WithoutVisitsTheProfileCountsStayAsTheyAre) {
  // The count is set with no visit behind it: receiving nothing must not recompute it from the
  // empty list.
  db().CurrentVisitor = 3;
  Receive();
  EXPECT_TRUE(db().Visitors.empty());
  EXPECT_EQ(db().CurrentVisitor, 3);
}

}  // namespace
