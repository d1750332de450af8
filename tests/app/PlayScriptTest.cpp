/*
 * Checks how a play script's text becomes a time-ordered list of commands, and how bad input is
 * refused. Parse takes the text itself and Load takes a path; on refusal both give a result that
 * tests false and put the reason in the caller's error string. The tests go from well-formed
 * scripts through single faulty lines to files that must not be read as scripts.
 */
#include "app/PlayScript.h"

#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {

// The 1.25 axis line is written after the 2 key line but must come out before it, at index 1. The
// comment and the blank line yield no command, so thirteen lines of text make eleven commands.
TEST(PlayScript, ReadsCommandsInTimeOrder) {
  std::string error;
  auto script = PlayScript::Parse(
      "# push, then ollie\n"
      "0.5 axis Vertical 1\n"
      "\n"
      "2 key Space down\n"
      "1.25 axis Horizontal -1\n"
      "2 key Space up\n"
      "3 tap BtnRun\n"
      "3.5 press BtnOllie\n"
      "3.6 release BtnOllie\n"
      "4 screenshot air.png\n"
      "4.5 sync\n"
      "4.6 ui -\n"
      "5 quit\n",
      error);
  ASSERT_TRUE(script) << error;
  const auto& c = script->commands;
  // An assert, not an expect: the indexing below would run past the end of a shorter list.
  ASSERT_EQ(c.size(), 11u);
  EXPECT_EQ(c[0].kind, PlayScript::Kind::Axis);
  EXPECT_EQ(c[0].name, "Vertical");
  EXPECT_FLOAT_EQ(c[0].value, 1.0f);
  EXPECT_EQ(c[1].name, "Horizontal");
  EXPECT_FLOAT_EQ(c[1].value, -1.0f);
  EXPECT_EQ(c[2].kind, PlayScript::Kind::Key);
  EXPECT_TRUE(c[2].down);
  EXPECT_FALSE(c[3].down);  // equal times keep their order
  EXPECT_EQ(c[4].kind, PlayScript::Kind::Tap);
  EXPECT_EQ(c[5].kind, PlayScript::Kind::Press);
  EXPECT_EQ(c[6].kind, PlayScript::Kind::Release);
  EXPECT_EQ(c[7].kind, PlayScript::Kind::Screenshot);
  EXPECT_EQ(c[7].name, "air.png");
  EXPECT_EQ(c[8].kind, PlayScript::Kind::Sync);
  EXPECT_EQ(c[9].kind, PlayScript::Kind::Ui);
  EXPECT_EQ(c[9].name, "-");
  EXPECT_EQ(c[10].kind, PlayScript::Kind::Quit);
  EXPECT_DOUBLE_EQ(c[10].time, 5.0);
}

// Coordinates may have a fraction, as 540.5 does; up takes none.
TEST(PlayScript, ReadsPointerCommandsOnTheReferenceCanvas) {
  std::string error;
  auto script = PlayScript::Parse("1 pointer down 960 540.5\n1.1 pointer move 1000 500\n1.2 pointer up\n", error);
  ASSERT_TRUE(script) << error;
  const auto& c = script->commands;
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].kind, PlayScript::Kind::Pointer);
  EXPECT_EQ(c[0].pointer, 'd');
  EXPECT_FLOAT_EQ(c[0].x, 960.0f);
  EXPECT_FLOAT_EQ(c[0].y, 540.5f);
  EXPECT_EQ(c[1].pointer, 'm');
  EXPECT_EQ(c[2].pointer, 'u');
}

TEST(PlayScript, NamesTheFirstBadLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"soon quit", "line 1: \"soon\" is not a time"},
      {"1 axis Vertical", "line 1: use: TIME axis NAME VALUE"},
      {"1 axis Vertical up", "line 1: use: TIME axis NAME VALUE"},
      {"0 quit\n1 key Space sideways", "line 2: use: TIME key NAME down|up"},
      {"1 jump", "line 1: unknown command \"jump\""},
      {"1", "line 1: a command must follow the time"},
      {"-1 quit", "line 1: \"-1\" is not a time"},
      {"1 quit now", "line 1: use: TIME quit"},
      {"1 sync now", "line 1: use: TIME sync"},
      {"1 ui", "line 1: use: TIME ui PATH, or TIME ui -"},
      {"1 pointer down 10", "line 1: use: TIME pointer down|move X Y"},
      {"1 pointer up 10 10", "line 1: use: TIME pointer down|move X Y"},
      {"1 pointer press 1 1", "line 1: use: TIME pointer down|move X Y"},
      // A name or value the game does not know would play nothing and let a test pass doing nothing.
      {"0 quit\n\n1 axis Vertcal 1", "line 3: there is no axis \"Vertcal\""},
      {"1 axis Vertical 5", "line 1: axis value 5 is outside -1 ... 1"},
      {"1 axis HorizontalOllie -1.01", "line 1: axis value -1.01 is outside"},
      {"1 key Spacebar down", "line 1: there is no key \"Spacebar\""},
  };
  for (const auto& [text, message] : cases) {
    std::string error;
    EXPECT_FALSE(PlayScript::Parse(text, error)) << text;
    // A substring match, so an entry may give just the start of its message, as the one for -1.01
    // does.
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

TEST(PlayScript, OnlyAShortRegularFileIsAScript) {
  kt::test::TempDir dir;
  // One byte over the limit. The fill of # reads as a single comment, so its size is what gets it
  // refused, not a bad command.
  kt::test::WriteFile(dir / "big.txt", std::string(PlayScript::kLargestScript + 1, '#'));
  // /dev/zero never ends, so a loader that read to the end before checking the file's type would
  // hang here.
  const std::pair<std::string, const char*> cases[] = {
      {"/dev/zero", "not a regular file"},
      {dir.path().string(), "not a regular file"},
      {(dir / "big.txt").string(), "larger than"},
      {(dir / "missing.txt").string(), "cannot read the script"},
  };
  for (const auto& [path, message] : cases) {
    std::string error;
    EXPECT_FALSE(PlayScript::Load(path, error)) << path;
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

}  // namespace
