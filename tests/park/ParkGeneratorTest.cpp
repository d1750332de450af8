// The generated first park: sections, sides, corners and the jibs put on top.
#include <algorithm>
#include <gtest/gtest.h>

#include "park/ParkSceneFixture.h"
#include "platform/scene/Random.h"
#include "support/TestShell.h"

namespace {

// Tests either call one building step of the generator on a section set by hand, or run Generate
// for a whole park. Both then read the generator's own working fields as well as the jibs left in
// the scene.
class ParkGeneratorTest : public ParkSceneTest {
 protected:
  // The jibs of one type, in creation order.
  std::vector<kt::GameObject*> JibsOfType(int type) const {
    std::vector<kt::GameObject*> found;
    for (kt::GameObject* jib : Jibs())
      if (TypeIdOfJibName(jib->name()) == type) found.push_back(jib);
    return found;
  }
  // A section's working values as the generator has them before building its sides and corners.
  void SetSection(float halfX, float halfZ, float height) {
    // basePosX and basePosZ run from the section's centre to its edge, so SetSection(9, 6, 1)
    // gives a block 18 by 12.
    generator->basePosX = halfX;
    generator->basePosZ = halfZ;
    generator->baseScaY = height;
  }
};

TEST_F(ParkGeneratorTest, CornerSlotForTheSlotsWhereTwoSidesMeet) {
  struct Case {
    int jn, je, k;
  };
  // Each expected slot is one of the two passed in, and the order counts: 4,8 gives 8 while 8,4
  // gives 4.
  for (const Case& c : {Case{2, 7, 2}, Case{6, 3, 6}, Case{4, 8, 8}, Case{0, 5, 5}, Case{1, 0, 1}, Case{3, 8, 3},
                        Case{7, 0, 0}, Case{8, 4, 4}})
    EXPECT_EQ(ParkGenerator::getKadoJibId(c.jn, c.je), c.k) << c.jn << "," << c.je;
}

TEST_F(ParkGeneratorTest, NoCornerBetweenABankAndAKickerOrBetweenATallPieceAndALowCorner) {
  SetSection(9, 9, 1);
  // Nothing is cleared between the calls, so the checks after the loop cover all seven pairs at
  // once. Slot 8 is refused here only as the first of the pair; with 0 first and 8 second a corner
  // is made.
  for (const auto& [jn, je] : std::vector<std::pair<int, int>>{{1, 4}, {4, 1}, {0, 3}, {5, 2}, {8, 1}, {8, 0}, {8, 2}})
    generator->generateKadoJibs(180, jn, je);
  EXPECT_TRUE(Jibs().empty());
  EXPECT_TRUE(generator->allInfoUwa.empty());
  // A tall piece next to a bank takes the tall corner.
  generator->generateKadoJibs(180, 0, 8);
  ASSERT_EQ(Jibs().size(), 1u);
  EXPECT_EQ(TypeIdOfJibName(Jibs()[0]->name()), 33);
}

TEST_F(ParkGeneratorTest, ALowCornerContinuesTheBanksItJoins) {
  SetSection(9, 6, 1);
  generator->generateKadoJibs(180, 1, 2);  // corner slot 1: type 7
  const auto corners = JibsOfType(7);
  ASSERT_EQ(corners.size(), 1u);
  const kt::Transform& t = corners[0]->transform();
  // Beyond the +x edge by slot 2's offset and beyond the +z edge by slot 1's.
  EXPECT_EQ(t.position(), glm::vec3(9 + 4, 0, 6 + 3));
  // The x and z scales are half the offsets in the position: 4 / 2 = 2 and 3 / 2 = 1.5.
  EXPECT_EQ(t.localScale(), glm::vec3(2, 1, 1.5f));
  EXPECT_NEAR(t.eulerAngles().y, 180, 1e-3);
  EXPECT_TRUE(generator->allInfoUwa.empty());
}

TEST_F(ParkGeneratorTest, AHighCornerIsTurnedAQuarterAndMarksASpotAlongItsSide) {
  SetSection(9, 6, 1);
  generator->generateKadoJibs(0, 3, 6);  // corner slot 3: type 11 at the (-x, -z) corner
  const auto corners = JibsOfType(11);
  ASSERT_EQ(corners.size(), 1u);
  // Half sizes 9 and 6 plus an offset of 2.5 put the corner at (-11.5, 0, -8.5).
  const glm::vec3 corner(-(9 + 2.5f), 0, -(6 + 2.5f));
  EXPECT_EQ(corners[0]->transform().position(), corner);
  EXPECT_NEAR(corners[0]->transform().eulerAngles().y, 90, 1e-3);
  ASSERT_EQ(generator->allInfoUwa.size(), 1u);
  const InfoUwamonoPosition& spot = generator->allInfoUwa[0];
  EXPECT_EQ(spot.baseN, 3);
  EXPECT_EQ(spot.rot, 90);  // turned along the side
  // The spot is moved from the corner piece towards the section's middle: -8.5 + 2.45 = -6.05.
  EXPECT_NEAR(spot.pos.z, corner.z + 2.5f * 0.98f, 1e-4);
}

TEST_F(ParkGeneratorTest, SideJibsShareTheSideEqually) {
  SetSection(9, 6, 1);
  generator->generateSideJibs(3, 0);
  const auto jibs = Jibs();
  ASSERT_EQ(jibs.size(), 3u);
  // The side is 18 long, so three jibs get 6 each and their centres lie 6 apart, starting at the
  // +x end.
  const float xs[] = {6, 0, -6};
  for (size_t i = 0; i < 3; ++i) {
    const kt::Transform& t = jibs[i]->transform();
    const int slot = generator->allSideN[i];
    EXPECT_FLOAT_EQ(t.position().x, xs[i]);
    EXPECT_FLOAT_EQ(t.position().z, -(6 + generator->posAddJibCenter[slot]));
    // A share of 6 is scale 1.5 for a piece 4 wide and 0.75 for the pieces of slots 6 and 8, which
    // are 8 wide.
    EXPECT_FLOAT_EQ(t.localScale().x, slot == 6 || slot == 8 ? 0.75f : 1.5f);
    EXPECT_EQ(TypeIdOfJibName(jibs[i]->name()), generator->sideIds[slot]);
  }
  EXPECT_EQ(generator->hasiSideN[0], generator->allSideN[0]);
  // Only the first and last slots of a side are kept as its ends; the middle jib's slot appears in
  // allSideN alone.
  EXPECT_EQ(generator->hasiSideN[1], generator->allSideN[2]);
  EXPECT_EQ(generator->indSKJ, 2);
}

TEST_F(ParkGeneratorTest, EverySectionFillsEightSideEnds) {
  // One to four jibs per side: a side of one stores its slot twice.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    kt::test::TestRandom().Seed(seed);
    SetSection(9, 15, 1.5f);
    // Seeds 1 to 16 already pair every count of the first side with every count of the second.
    // Seed 6, for example, gives 1 + 2 = 3 and 1 + 1 = 2.
    const int counts[] = {1 + static_cast<int>(seed % 4), 1 + static_cast<int>(seed / 4 % 4), 1, 4};
    const int rots[] = {180, 270, 0, 90};
    for (int side = 0; side < 4; ++side) generator->generateSideJibs(counts[side], rots[side]);
    EXPECT_EQ(generator->indSKJ, 8);
    // Each side stores two ends, so the third side, with its single jib, owns entries 4 and 5.
    EXPECT_EQ(generator->hasiSideN[4], generator->hasiSideN[5]);  // the side of one
    for (int slot : generator->hasiSideN) EXPECT_TRUE(slot >= 0 && slot <= 8);
    // Without the reset the next seed would count on from 8 instead of starting at 0.
    generator->resetValue();
    EXPECT_EQ(generator->indSKJ, 0);
  }
}

TEST_F(ParkGeneratorTest, ShortSidesLeaveOutTheSlotsThatNeedRoom) {
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    kt::test::TestRandom().Seed(seed);
    SetSection(6, 6, 1);
    // With half size 6 a side is 12 long: one jib takes all 12, and each of two takes 6. Entry 0
    // of allSideN belongs to this call, entries 1 and 2 to the next.
    generator->generateSideJibs(1, 0);
    generator->generateSideJibs(2, 90);
    ASSERT_EQ(generator->allSideN.size(), 3u);
    for (int slot : {4, 5, 7, 8}) EXPECT_NE(generator->allSideN[0], slot);
    EXPECT_NE(generator->allSideN[1], 5);
    EXPECT_NE(generator->allSideN[2], 5);
    generator->resetValue();
  }
}

TEST_F(ParkGeneratorTest, TheFiveSectionsUseTheFiveHeightsOnceEach) {
  for (uint64_t seed : {3u, 11u, 29u}) {
    kt::test::TestRandom().Seed(seed);
    // A generator builds only one park, so each seed needs a newly built scene.
    BuildScene();
    generator->Generate(false);
    std::vector<float> heights;
    std::vector<glm::vec3> centres;
    for (kt::GameObject* base : JibsOfType(2)) {
      heights.push_back(base->transform().localScale().y);
      centres.push_back(base->transform().position());
    }
    // Heights are handed out in shuffled order and must be sorted before comparing. The centres
    // stay in creation order, which the checks below depend on.
    std::sort(heights.begin(), heights.end());
    EXPECT_EQ(heights, (std::vector<float>{1, 1.5f, 2, 2.5f, 3}));
    ASSERT_EQ(centres.size(), 5u);
    // The first block stays where it was made; the others stand in a cross around it.
    EXPECT_EQ(centres[0], glm::vec3(0));
    EXPECT_GT(centres[1].x, 0);
    EXPECT_GT(centres[2].z, 0);
    EXPECT_LT(centres[3].x, 0);
    EXPECT_LT(centres[4].z, 0);
    EXPECT_EQ(generator->indSec, 5);
    EXPECT_EQ(editor->SelectTransform, nullptr);
  }
}

TEST_F(ParkGeneratorTest, TheDiagonalPiecesStandAtTheFourCorners) {
  generator->Generate(false);
  const auto jibs = Jibs();
  ASSERT_GE(jibs.size(), 4u);
  // The diagonal pieces are the last jibs created, so they are found by counting back from the
  // end.
  kt::GameObject* last[] = {jibs[jibs.size() - 4], jibs[jibs.size() - 3], jibs[jibs.size() - 2], jibs.back()};
  const auto& nn = generator->nnIds;
  EXPECT_NE(std::find(nn.begin(), nn.end(), TypeIdOfJibName(last[0]->name())), nn.end());
  EXPECT_NE(std::find(nn.begin(), nn.end(), TypeIdOfJibName(last[1]->name())), nn.end());
  EXPECT_EQ(TypeIdOfJibName(last[2]->name()), 40);
  EXPECT_EQ(TypeIdOfJibName(last[3]->name()), 511);
  EXPECT_EQ(last[0]->transform().position(), glm::vec3(55, 0, -55));
  EXPECT_EQ(last[1]->transform().position(), glm::vec3(-55, 0, 55));
  EXPECT_EQ(last[2]->transform().position(), glm::vec3(55, 0, 55));
  EXPECT_EQ(last[3]->transform().position(), glm::vec3(-65, 0, -65));
  // A yaw of 225 degrees at (-65, -65) faces away from the park's centre.
  EXPECT_NEAR(last[3]->transform().eulerAngles().y, 225, 1e-3);
  // The one unit of 511 is taken.
  EXPECT_EQ(db().dbJib.GetStockInfo(511)->Remain, 0);
}

TEST_F(ParkGeneratorTest, AParkIsGeneratedOncePerGenerator) {
  generator->Generate(false);
  const size_t count = Jibs().size();
  // Capturing starts after the first Generate, so the message can only come from the second.
  kt::test::LogCapture log;
  generator->Generate(false);
  EXPECT_EQ(Jibs().size(), count);
  EXPECT_TRUE(log.Contains("generated already"));
}

TEST_F(ParkGeneratorTest, ShuffleKeepsEveryValue) {
  std::array<float, 5> shuffled = generator->Shuffle(generator->scaYselection);
  std::sort(shuffled.begin(), shuffled.end());
  // This holds only while scaYselection is itself in ascending order and Shuffle leaves it
  // untouched, returning a shuffled copy. Exact comparison of floats works because the values are
  // moved, not recalculated.
  EXPECT_EQ(shuffled, generator->scaYselection);
}

}  // namespace
