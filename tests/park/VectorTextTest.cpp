/*
 * Checks the text form of vectors in both directions: vecToStr writes three comma-separated
 * numbers, and strToVec reads them back or returns no value. Writing is lenient, replacing
 * non-finite components with 0 and logging it, while reading refuses such text outright.
 */
#include "park/VectorText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "support/TestSupport.h"

namespace {

struct FormatCase {
  float value;
  const char* text;
};

TEST(VectorText, ComponentsInTheGeneralFormatWithSevenDigits) {
  // The cases sit on both sides of each switch to exponent form: 0.0001 stays plain but 1E-05 does
  // not, and 1234567 stays plain while 12345678, with eight digits, rounds to 1.234568E+07.
  const FormatCase cases[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {6.08f, "6.08"},
      {-55.0f, "-55"},
      {180.0f, "180"},
      {1.001791e-5f, "1.001791E-05"},
      {1e-4f, "0.0001"},
      {1e-5f, "1E-05"},
      {123456.7f, "123456.7"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568E+07"},
      {1e7f, "1E+07"},
      {0.1f + 0.2f, "0.3"},
      {1.0f / 3.0f, "0.3333333"},
      {-2.5e-7f, "-2.5E-07"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(vecToStr({c.value, 0, 0}), std::string(c.text) + ",0,0");
    const auto back = strToVec(vecToStr({0, c.value, 0}));
    ASSERT_TRUE(back.has_value());
    // Text is compared, not floats, because seven digits can lose part of the value: 12345678 is
    // read back as 12345680, yet both write the same text.
    EXPECT_EQ(vecToStr(*back), vecToStr({0, c.value, 0}));  // text survives a read and a write
  }
}

TEST(VectorText, WholeVectorsAsTheDocumentHoldsThem) {
  EXPECT_EQ(vecToStr({0, 180, 0}), "0,180,0");
  EXPECT_EQ(vecToStr({55, 0, -55}), "55,0,-55");
  EXPECT_EQ(vecToStr({0, -100, 12.5f}), "0,-100,12.5");
  EXPECT_EQ(vecToStr({1, 1.7f, 2}), "1,1.7,2");
}

TEST(VectorText, NonFiniteComponentsAreWrittenAsZero) {
  kt::test::LogCapture log;
  EXPECT_EQ(vecToStr({std::numeric_limits<float>::quiet_NaN(), 1, std::numeric_limits<float>::infinity()}),
            "0,1,0");
  EXPECT_TRUE(log.Contains("non-finite"));
}

TEST(VectorText, ReadsThreeNumbersAndIgnoresFurtherParts) {
  EXPECT_EQ(strToVec("6.08,0,23"), glm::vec3(6.08f, 0, 23));
  EXPECT_EQ(strToVec("0,1.001791E-05,0"), glm::vec3(0, 1.001791e-5f, 0));
  EXPECT_EQ(strToVec("1e3,-0,2.5"), glm::vec3(1000, 0, 2.5f));
  EXPECT_EQ(strToVec("1,2,3,4"), glm::vec3(1, 2, 3));
}

TEST(VectorText, RejectsTextThatIsNotThreeFiniteNumbers) {
  // Besides missing parts, this covers trailing characters, a space before a comma, and 1e39,
  // which is a valid number but beyond the float maximum of about 3.4e38.
  for (const char* text : {"", "1", "1,2", "1,2,", ",1,2", "1,,2", "a,b,c", "1,2,3x", "1 ,2,3", "NaN,0,0",
                           "0,nan,0", "inf,0,0", "0,0,-INF", "1e39,0,0"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(strToVec(text).has_value());
  }
}

}  // namespace
