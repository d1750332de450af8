/*
 * Checks the UTF-8 helpers: decoding, with malformed bytes among the input, then stepping,
 * counting and encoding by whole characters.
 */
#include "platform/ui/Utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace kt {
namespace {

// DecodeUtf8 moves `at` forward itself, so the loop has no step of its own and ends only because a
// broken byte advances it too.
std::vector<char32_t> Decode(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t at = 0; at < s.size();) out.push_back(DecodeUtf8(s, at));
  return out;
}

TEST(Utf8, DecodesEveryLengthAndReplacesBrokenBytesOneAtATime) {
  EXPECT_EQ(Decode("aé日😀"), (std::vector<char32_t>{'a', 0xE9, 0x65E5, 0x1F600}));
  const char32_t bad = 0xFFFD;
  EXPECT_EQ(Decode("\xE6\x97"), (std::vector<char32_t>{bad, bad}));       // cut short
  EXPECT_EQ(Decode("\xC0\xAF"), (std::vector<char32_t>{bad, bad}));       // overlong "/"
  EXPECT_EQ(Decode("\xED\xA0\x80"), (std::vector<char32_t>{bad, bad, bad}));  // a surrogate
  EXPECT_EQ(Decode("\x80x"), (std::vector<char32_t>{bad, 'x'}));
}

TEST(Utf8, StepsAndCountsWholeCharacters) {
  const std::string s = "a日本";
  EXPECT_EQ(CountCodePoints(s), 3u);
  // Positions are byte offsets: 日 starts at 1, 本 at 4, and 7 is the end. At either end a step
  // stays where it is.
  EXPECT_EQ(NextCodePoint(s, 1), 4u);
  EXPECT_EQ(PreviousCodePoint(s, 7), 4u);
  EXPECT_EQ(PreviousCodePoint(s, 4), 1u);
  EXPECT_EQ(PreviousCodePoint(s, 1), 0u);
  EXPECT_EQ(PreviousCodePoint(s, 0), 0u);
  EXPECT_EQ(NextCodePoint(s, 7), 7u);
  std::string built;
  for (char32_t c : {U'a', U'é', U'日', U'😀'}) AppendUtf8(built, c);
  EXPECT_EQ(built, "aé日😀");
}

}  // namespace
}  // namespace kt
