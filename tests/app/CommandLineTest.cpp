/*
 * Checks how argument lists become a CommandLine: accepted lists by the fields they fill, refused
 * ones by the message they leave. Both tests go through the local Parse, which owns the error
 * string that CommandLine::Parse writes to and copies it out only for a caller that wants it. A
 * refused list comes back as an empty optional.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// `errorOut` may be null; otherwise it is overwritten after a success too, with whatever the
// parser left in `error`.
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string* errorOut = nullptr) {
  std::string error;
  auto result = CommandLine::Parse(args, error);
  if (errorOut) *errorOut = error;
  return result;
}

TEST(CommandLine, ReadsEveryOption) {
  auto o = Parse({"--headless", "--data-dir", "/tmp/d", "--seed", "42", "--quit-after", "2.5", "--fixed-frames",
                  "--screenshot", "shot.png", "--shadow-taps", "4",
                  "--window", "2560x1080", "--record-audio", "ride.wav"});
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->dataDir, "/tmp/d");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_DOUBLE_EQ(*o->quitAfter, 2.5);
  EXPECT_TRUE(o->fixedFrames);
  EXPECT_EQ(o->screenshot, "shot.png");
  EXPECT_EQ(o->shadowTaps, 4);
  // The one value "2560x1080" is split at the x into the two fields.
  EXPECT_EQ(o->windowWidth, 2560);
  EXPECT_EQ(o->windowHeight, 1080);
  EXPECT_EQ(o->recordAudio, "ride.wav");
  // 9 is the largest count accepted, as the refusal of 10 in the next test shows, and the park's
  // name is turned into its id, 2.
  auto bots = Parse({"--bots", "9", "--park", "battle", "--trace-all", "riders.jsonl"});
  ASSERT_TRUE(bots);
  EXPECT_EQ(bots->bots, 9);
  EXPECT_EQ(bots->parkId, 2);
  EXPECT_EQ(bots->traceAll, "riders.jsonl");
  auto clocked = Parse({"--clock", "2027-01-04T23:55:30"});
  ASSERT_TRUE(clocked);
  EXPECT_EQ(clocked->clock, ParseDateTime("2027-01-04 23:55:30"));
  // A space may stand in place of the T, the fraction of a second is kept, and a closing Z is
  // accepted without shifting the time.
  EXPECT_EQ(Parse({"--clock", "2027-01-04 23:55:30.250Z"})->clock, ParseDateTime("2027-01-04 23:55:30.250"));
  auto drawing = Parse({"--quality", "medium", "--frame-stats", "frames.jsonl"});
  ASSERT_TRUE(drawing);
  EXPECT_EQ(drawing->quality, kt::Quality::Medium);
  EXPECT_EQ(drawing->frameStats, "frames.jsonl");
  // A list of servers stays one string, commas included.
  auto online = Parse({"--server", "nats://a:4222,nats://b:4222"});
  ASSERT_TRUE(online);
  EXPECT_EQ(online->server, "nats://a:4222,nats://b:4222");
  // No arguments at all is a valid start. Options such as the bots stay unset instead of taking a
  // number, so leaving out --bots can be told from --bots 0, which is in range.
  auto defaults = Parse({});
  ASSERT_TRUE(defaults);
  EXPECT_FALSE(defaults->headless);
  EXPECT_FALSE(defaults->seed);
  EXPECT_FALSE(defaults->quitAfter);
  EXPECT_FALSE(defaults->clock);
  EXPECT_EQ(defaults->windowWidth, 1280);
  EXPECT_EQ(defaults->windowHeight, 720);
  EXPECT_FALSE(defaults->bots);
  EXPECT_EQ(defaults->parkId, 0);
  EXPECT_FALSE(defaults->quality);
  EXPECT_TRUE(defaults->frameStats.empty());
  EXPECT_EQ(defaults->server, "");  // offline
}

TEST(CommandLine, RejectsBadArgumentsWithAClearMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each row pairs a list with a part of its message. Several values are nearly right: "12abc"
  // starts with a number, "nan" is one to the standard conversions, 2027-02-30 has the right form
  // but is no day, "10:00" lacks its seconds, and "High" differs from an accepted name only in
  // case. An empty value counts as a missing one.
  const Case cases[] = {
      {{"--fly"}, "unknown option \"--fly\""},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-3"}, "--seed needs a whole number"},
      {{"--seed", "12abc"}, "--seed needs a whole number"},
      {{"--quit-after", "soon"}, "--quit-after needs a number of seconds"},
      {{"--quit-after", "-1"}, "--quit-after needs a number of seconds"},
      {{"--quit-after", "nan"}, "--quit-after needs a number of seconds"},
      {{"--data-dir", ""}, "--data-dir needs a value"},
      {{"--screenshot"}, "--screenshot needs a value"},
      {{"--record-audio"}, "--record-audio needs a value"},
      {{"--shadow-taps", "3"}, "--shadow-taps takes 1, 4 or 9"},
      {{"--window", "1280"}, "--window needs a size"},
      {{"--window", "0x720"}, "--window needs a size"},
      {{"--window", "1280x720x3"}, "--window needs a size"},
      {{"--bots", "10"}, "--bots needs a whole number from 0 to 9"},
      {{"--bots", "-1"}, "--bots needs a whole number from 0 to 9"},
      {{"--park", "moon"}, "--park knows only \"battle\""},
      {{"--trace-all"}, "--trace-all needs a value"},
      {{"--clock"}, "--clock needs a value"},
      {{"--clock", "tomorrow"}, "--clock needs a date and time"},
      {{"--clock", "2027-02-30T10:00:00"}, "--clock needs a date and time"},
      {{"--clock", "2027-01-04T10:00"}, "--clock needs a date and time"},
      {{"--quality", "ultra"}, "--quality takes low, medium, high or auto"},
      {{"--quality", "High"}, "--quality takes low, medium, high or auto"},
      {{"--frame-stats"}, "--frame-stats needs a value"},
      {{"--server"}, "--server needs a value"},
      {{"--server", "http://example.org"}, "--server needs nats://HOST:PORT"},
  };
  for (const Case& c : cases) {
    std::string error;
    // The first argument labels a failure, so a row must not have an empty list.
    EXPECT_FALSE(Parse(c.args, &error)) << c.args[0];
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace
