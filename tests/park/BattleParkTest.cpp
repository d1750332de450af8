/*
 * Checks the built-in battle park as a parsed document. The fixture reads it anew before each test
 * and fails there if it does not parse, so the test bodies can go straight to its entries. They
 * compare jib counts, ranges and the places of the set pieces with fixed values, and finally write
 * the document out and read it back.
 */
#include "core/BattlePark.h"

#include <gtest/gtest.h>
#include <map>

#include "park/ParkDocument.h"
#include "park/VectorText.h"

namespace {

struct Placed {
  glm::vec3 pos;
  glm::vec3 rot;
};

class BattlePark : public ::testing::Test {
 protected:
  void SetUp() override {
    reading = ReadParkDocument(BattleParkDocument());
    ASSERT_TRUE(reading.ok()) << reading.error;
  }
  // Results keep the document's order, so the tests can address several jibs of one type by index.
  // The vectors are dereferenced at once, so each position and rotation must parse.
  std::vector<Placed> PlacementsOf(int type) const {
    std::vector<Placed> out;
    for (const JJ& e : reading.document.parkInfo)
      if (e.a == type) out.push_back({*strToVec(e.c), *strToVec(e.d)});
    return out;
  }
  ParkDocumentReading reading;
};

TEST_F(BattlePark, BeginsWithItsUserAndGround) {
  // rfind with start 0 can match only at the very beginning, so 0 means the text starts this way.
  EXPECT_EQ(BattleParkDocument().rfind(R"({"idu":0,"idmg":2,"parkInfo":[{)", 0), 0u);
  EXPECT_EQ(reading.document.idmg, 2);
}

TEST_F(BattlePark, HasTheStatedComposition) {
  std::map<int, int> count;
  // Comparing whole maps also catches a type that is not expected at all. The expected counts add
  // up to the 89 entries checked below.
  for (const JJ& e : reading.document.parkInfo) ++count[e.a];
  const std::map<int, int> expected = {{2, 9},   {5, 18}, {6, 2},  {7, 8},  {8, 2},  {9, 4},  {10, 8},  {12, 2},
                                       {17, 4},  {18, 3}, {21, 7}, {25, 2}, {26, 5}, {28, 4}, {30, 2},  {31, 1},
                                       {32, 1},  {33, 1}, {36, 2}, {61, 1}, {508, 2}, {511, 1}};
  EXPECT_EQ(count, expected);
}

TEST_F(BattlePark, EveryJibIsPlacedInsideTheParkWithItsOwnDeployId) {
  const auto& entries = reading.document.parkInfo;
  ASSERT_EQ(entries.size(), 89u);
  for (size_t i = 0; i < entries.size(); ++i) {
    const JJ& e = entries[i];
    SCOPED_TRACE(e.b);
    // Deploy ids run from 0 without gaps, in the order of the entries.
    EXPECT_EQ(e.b, static_cast<int>(i));
    const glm::vec3 p = *strToVec(e.c);
    EXPECT_LE(std::abs(p.x), 109.0f);
    EXPECT_LE(std::abs(p.z), 109.0f);
    EXPECT_GE(p.y, -1.3f);
    EXPECT_LE(p.y, 3.25f);
    const glm::vec3 r = *strToVec(e.d);
    // Jibs are turned in steps of 45 degrees: 135 leaves 0, while 100 would leave 10 and fail.
    EXPECT_EQ(std::fmod(r.y, 45.0f), 0.0f);
    EXPECT_EQ(r.z, 0.0f);
    const glm::vec3 s = *strToVec(e.e);
    // The smallest of the three must be positive, since a zero would flatten the jib and a
    // negative value would mirror it.
    EXPECT_GT(std::min({s.x, s.y, s.z}), 0.0f);
    for (int id : {e.f, e.g, e.h, e.i}) EXPECT_TRUE(id == 0 || id == 2 || id == 8 || id == 18) << id;
  }
}

TEST_F(BattlePark, SetPiecesStandOnTheDiagonals) {
  const auto sections = PlacementsOf(508);
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[0].pos, glm::vec3(55, 0, -55));
  EXPECT_EQ(sections[1].pos, glm::vec3(55, 0, 55));
  const auto special = PlacementsOf(511);
  ASSERT_EQ(special.size(), 1u);
  EXPECT_EQ(special[0].pos, glm::vec3(-65, 0, -65));
  const auto glow = PlacementsOf(61);
  ASSERT_EQ(glow.size(), 1u);
  EXPECT_EQ(glow[0].pos, glm::vec3(-55, 0, 55));
  for (const auto& p : {sections[0], sections[1], special[0], glow[0]})
    EXPECT_TRUE(p.rot == glm::vec3(0, 135, 0) || p.rot == glm::vec3(0, 225, 0));
}

TEST_F(BattlePark, SurvivesAWriteAndReadUnchanged) {
  // The writer leaves out the "idu" key; everything else comes back as it stood.
  std::string expected = BattleParkDocument();
  // Erasing from index 1 keeps the opening brace, so the text then begins with {"idmg":2.
  expected.erase(1, std::string(R"("idu":0,)").size());
  const std::string written = reading.document.ToJson();
  // Text is compared with text, so key order and the way numbers are written must survive as well.
  EXPECT_EQ(written, expected);
  const ParkDocumentReading again = ReadParkDocument(written);
  ASSERT_TRUE(again.ok());
  // Writing a second time must change nothing more.
  EXPECT_EQ(again.document.ToJson(), written);
}

}  // namespace
