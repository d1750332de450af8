/*
 * Checks the text form of a park in both directions, ToJson writing it and ReadParkDocument
 * reading it. A reading carries a document and an error side by side: after a fault the error is
 * set, yet the entries that could be read are still there, so a caller has to look at both.
 * Positions, turns and scales remain strings inside an entry and are checked as numbers while
 * reading.
 */
#include "park/ParkDocument.h"

#include <gtest/gtest.h>

namespace {

const char* const kEntry14 = R"({"a":21,"b":14,"c":"6.08,0,23","d":"0,180,0","e":"1,1.7,2","f":2,"g":0,"h":18,"i":0})";

// Serves as input and as the expected output of ToJson, so key order and the lack of spaces must
// match the writer exactly.
std::string Document(const std::string& entries, int idmg = 3) {
  return "{\"idmg\":" + std::to_string(idmg) + ",\"parkInfo\":[" + entries + "]}";
}

TEST(ParkDocument, WritesCompactJsonWithKeysInOrder) {
  Jib jib;
  jib.idModel = 21;
  jib.idDeploy = 14;
  jib.pos = {6.08f, 0, 23};
  jib.rot = {0, 180, 0};
  jib.sca = {1, 1.7f, 2};
  jib.idMatBank = 2;
  jib.idMatRail = 18;
  // The bank material goes to f and the rail material to h; their different values, 2 and 18,
  // would show a swap.
  JibListForJson doc{3, {JJ::FromJib(jib)}};
  EXPECT_EQ(doc.ToJson(), Document(kEntry14));
  EXPECT_EQ(JibListForJson{}.ToJson(), R"({"idmg":0,"parkInfo":[]})");
}

TEST(ParkDocument, ReadingThenWritingGivesTheSameText) {
  // The second entry has an exponent and a negative height; both come back letter for letter
  // because the vectors are kept as text and not formatted again.
  const std::string text =
      Document(std::string(kEntry14) +
               R"(,{"a":500,"b":0,"c":"-12.5,-100,1.001791E-05","d":"339.5,45,0","e":"1,1,1","f":0,"g":0,"h":0,"i":0})");
  const ParkDocumentReading reading = ReadParkDocument(text);
  ASSERT_TRUE(reading.ok()) << reading.error;
  EXPECT_EQ(reading.document.idmg, 3);
  ASSERT_EQ(reading.document.parkInfo.size(), 2u);
  const JJ& e = reading.document.parkInfo[0];
  EXPECT_EQ(e.a, 21);
  EXPECT_EQ(e.b, 14);
  EXPECT_EQ(e.c, "6.08,0,23");
  EXPECT_EQ(e.h, 18);
  EXPECT_EQ(reading.document.ToJson(), text);
}

TEST(ParkDocument, SkipsKeysItDoesNotKnow) {
  // Only the parkInfo at the top level counts, not the one inside extra. The object in z sits at
  // level 5, the deepest allowed: root, parkInfo, entry, array, object.
  const std::string text = R"({"idu":0,"idmg":2,"extra":{"parkInfo":[{"a":"x"}]},"parkInfo":[)" +
                           std::string(R"({"a":21,"b":14,"c":"6.08,0,23","d":"0,180,0","e":"1,1.7,2","z":[1,{"q":2}]})") +
                           R"(],"later":[{"a":1}]})";
  const ParkDocumentReading reading = ReadParkDocument(text);
  ASSERT_TRUE(reading.ok()) << reading.error;
  EXPECT_EQ(reading.document.idmg, 2);
  ASSERT_EQ(reading.document.parkInfo.size(), 1u);
  EXPECT_EQ(reading.document.parkInfo[0].f, 0);  // missing material ids read as 0
}

struct BrokenCase {
  const char* name;
  std::string text;
  const char* errorMentions;
  size_t entriesKept;
};

// A faulty entry costs only itself; text that stops being a park keeps the entries before it. Both say
// what went wrong and where.
TEST(ParkDocument, SkipsAFaultyEntryAndStopsWhereTheTextBreaks) {
  const std::string good = kEntry14;
  // Entry numbers in the messages start at 0 and count faulty entries too; with several faults
  // only the first is described, followed by how many were skipped. In the first case the opening
  // takes 22 characters and an entry 84, so a cut at 150 falls inside the second entry. The last
  // case keeps one entry and not two, because too deep nesting ends the reading and the good entry
  // after it is never reached.
  const BrokenCase cases[] = {
      {"cut off mid-entry", Document(good + "," + good).substr(0, 150), "not valid JSON after 1 entries", 1},
      {"short position", Document(good + R"(,{"a":5,"b":1,"c":"1,2","d":"0,0,0","e":"1,1,1"},)" + good),
       "entry 1 has \"c\":\"1,2\"", 2},
      {"NaN position first", Document(R"({"a":5,"b":1,"c":"nan,0,0","d":"0,0,0","e":"1,1,1"},)" + good + "," + good),
       "entry 0 has \"c\":\"nan,0,0\"", 2},
      {"NaN rotation", Document(good + R"(,{"a":5,"b":1,"c":"1,2,3","d":"NaN,0,0","e":"1,1,1"})"), "entry 1 has \"d\"", 1},
      {"scaled beyond reach", Document(good + R"(,{"a":5,"b":1,"c":"1,2,3","d":"0,0,0","e":"1e30,1e30,1e30"})"),
       "entry 1 is placed at 1,2,3, scaled 1e30,1e30,1e30, beyond", 1},
      {"placed beyond reach", Document(good + R"(,{"a":5,"b":1,"c":"0,0,-1000.5","d":"0,0,0","e":"1,-100,1"})"),
       "entry 1 is placed at 0,0,-1000.5", 1},
      {"no scale", Document(good + R"(,{"a":5,"b":1,"c":"1,2,3","d":"0,0,0"})"), "entry 1 has no vector string \"e\"", 1},
      {"type id outside the catalogue", Document(good + R"(,{"a":45,"b":1,"c":"1,2,3","d":"0,0,0","e":"1,1,1"})"),
       "type id 45", 1},
      {"deploy id with four digits", Document(good + R"(,{"a":5,"b":1000,"c":"1,2,3","d":"0,0,0","e":"1,1,1"})"),
       "deploy id 1000 outside 0-999", 1},
      {"fractional type id", Document(good + R"(,{"a":5.5,"b":1,"c":"1,2,3","d":"0,0,0","e":"1,1,1"})"),
       "no whole-number type id", 1},
      {"entry not an object", Document(good + ",7," + good), "entry 1 is not an object", 2},
      {"text material id", Document(good + R"(,{"a":5,"b":1,"c":"1,2,3","d":"0,0,0","e":"1,1,1","g":"x"})"),
       "material id \"g\"", 1},
      {"two faulty entries", Document("1," + good + ",2"), "entry 0 is not an object (2 entries skipped)", 1},
      {"deep nesting inside an entry",
       Document(good + R"(,{"a":5,"z":[[[[1]]]]},)" + good), "nest deeper than 5 levels after 1 entries", 1},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ParkDocumentReading reading = ReadParkDocument(c.text);
    EXPECT_FALSE(reading.ok());
    EXPECT_NE(reading.error.find(c.errorMentions), std::string::npos) << reading.error;
    ASSERT_EQ(reading.document.parkInfo.size(), c.entriesKept);
    // Each case keeps at least one good entry, so the first one kept must be number 14, even where
    // a faulty entry stood before it.
    EXPECT_EQ(reading.document.parkInfo[0].b, 14);
    EXPECT_EQ(reading.document.idmg, 3);
  }
}

// Nesting no park has is refused while it is parsed, however deep it goes, and keeps the entries before it.
TEST(ParkDocument, DeepNestingIsRefusedWithoutBuildingIt) {
  // The root is level 1, so six brackets already reach level 7. The large depths would strain
  // anything that built or walked such a tree recursively, which is why the refusal has to come
  // during parsing.
  for (const size_t depth : {6, 10'000, 100'000}) {
    SCOPED_TRACE(depth);
    const std::string text =
        R"({"idmg":3,"parkInfo":[)" + std::string(kEntry14) + R"(],"x":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
    const ParkDocumentReading reading = ReadParkDocument(text);
    EXPECT_NE(reading.error.find("nest deeper than 5 levels"), std::string::npos) << reading.error;
    EXPECT_EQ(reading.document.parkInfo.size(), 1u);
  }
}

// Here the outer shape is wrong, so no entry can be kept. Empty text is an error too, and not a
// park without jibs, which is written with an empty parkInfo array.
TEST(ParkDocument, TextThatIsNoParkGivesNoEntries) {
  for (const char* text : {"", "[]", "42", "\"park\"", R"({"idmg":1,"parkInfo":{"a":1}})", R"({"idmg":"2"})", "\xff",
                           R"({"idmg":[1],"parkInfo":[]})", R"({"idmg":{"a":1},"parkInfo":[]})"}) {
    SCOPED_TRACE(text);
    const ParkDocumentReading reading = ReadParkDocument(text);
    EXPECT_FALSE(reading.ok());
    EXPECT_TRUE(reading.document.parkInfo.empty());
  }
}

}  // namespace
