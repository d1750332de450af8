// Share files: what the browser lists, and what it refuses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "core/ProfileFixture.h"
#include "otherparks/ShareFiles.h"
#include "park/SharedPark.h"
#include "park/SharedParkFolder.h"
#include "platform/render/Image.h"

namespace {

using namespace share_files;
using Json = nlohmann::ordered_json;

using SharedParkTest = ProfileTest;

TEST_F(SharedParkTest, AWrittenShareReadsBackWithItsOwnerParkAndPicture) {
  SharedPark park = Shared("aaaa1111", "2026-12-24 10:00:00", 3);
  // A real JPEG is needed here, because a share whose picture does not decode is refused on
  // reading.
  park.picture = kt::Image{8, 8, std::vector<uint8_t>(8 * 8 * 3, 200)}.EncodeJpeg(90);
  ASSERT_TRUE(park.Write(dir_.path()));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "shared-parks/park_aaaa1111.json"));

  const std::vector<SharedPark> parks = SharedPark::ReadAll(dir_.path(), "mine");
  ASSERT_EQ(parks.size(), 1u);
  EXPECT_EQ(parks[0].owner.userId, "aaaa1111");
  EXPECT_EQ(parks[0].owner.displayName, "Mika");
  EXPECT_EQ(parks[0].owner.wear, kWear);
  EXPECT_EQ(parks[0].parkJson, Park(3));
  // The bytes must match exactly, so the picture is carried as it was encoded and not compressed a
  // second time.
  EXPECT_EQ(parks[0].picture, park.picture);
  EXPECT_EQ(FormatDateTime(parks[0].time), "2026-12-24 10:00:00");
}

// The new tab's order: newest first, one park per owner, never the player's own.
TEST_F(SharedParkTest, ParksAreListedNewestFirstOncePerOwnerWithoutThePlayersOwn) {
  // Written out of time order, so the order of the list cannot come from the order of writing.
  Shared("old", "2026-12-20 10:00:00").Write(dir_.path());
  Shared("mine", "2026-12-24 10:00:00").Write(dir_.path());
  Shared("new", "2026-12-23 10:00:00").Write(dir_.path());
  // A second, newer copy of "old" under another name wins over the first.
  WriteText(dir_ / "shared-parks/copy of old.json", Shared("old", "2026-12-22 10:00:00", 5).ToText());

  const std::vector<SharedPark> parks = SharedPark::ReadAll(dir_.path(), "mine");
  ASSERT_EQ(parks.size(), 2u);
  EXPECT_EQ(parks[0].owner.userId, "new");
  EXPECT_EQ(parks[1].owner.userId, "old");
  EXPECT_EQ(parks[1].parkJson, Park(5));
}

// Every kind of damage is skipped with a log line naming the file, and the sound file beside it still reads.
TEST_F(SharedParkTest, DamagedShareFilesAreSkippedWithALogLine) {
  const Json sound = Json::parse(Shared("good", "2026-12-24 10:00:00").ToText());
  // Each call starts from a fresh copy of the sound share and changes one key, so a refusal can
  // only come from that key.
  const auto with = [&](const char* key, Json value) {
    Json j = sound;
    j[key] = std::move(value);
    return j.dump();
  };
  // One jib over the limit, each of them sound in itself, so only the count is wrong.
  Json tooMany = Json::parse(Park(SharedPark::kMaxJibs + 1));
  Json unknownType = Json::parse(Park(1));
  // Key "a" holds the jib's type.
  unknownType["parkInfo"][0]["a"] = 45;
  Json infinite = Json::parse(Park(1));
  // 1e999 is beyond the range of a double and cannot be held as a finite number, while the 1e30
  // below is finite and has to be caught by a limit on distance.
  infinite["parkInfo"][0]["c"] = "1e999,0,0";
  Json faraway = Json::parse(Park(1));
  faraway["parkInfo"][0]["c"] = "0,0,1e30";
  Json giant = Json::parse(Park(1));
  // Key "e" holds the scale, and only its middle value is out of range here.
  giant["parkInfo"][0]["e"] = "1,101,1";
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"truncated", sound.dump().substr(0, 60)},
      {"not-a-park", R"({"kind":"kickturn-visit"})"},
      {"kind-not-text", with("kind", Json::object())},
      {"path-in-id", with("userId", "../../prefs")},
      {"long-name", with("displayName", std::string(SharedPark::kMaxJibs, 'x'))},
      {"short-wear", with("wear", "0,2,1")},
      {"huge-wear", with("wear", "0,2,1,1,2,0,0,2,2,1,0,0,4,0,0,0,100000")},
      {"short-tricks", with("trick", "1,0,0")},
      {"no-time", with("time", "yesterday")},
      {"too-many-jibs", with("park", tooMany)},
      {"unknown-jib", with("park", unknownType)},
      {"infinite", with("park", infinite)},
      {"far-away", with("park", faraway)},
      {"giant", with("park", giant)},
      {"park-text", with("park", "not a park")},
      {"bad-picture", with("picture", "bm90IGEgSlBFRw==")},
      {"bad-base64", with("picture", "@@@@")},
  };
  // The file is named after its case, so the log can be searched for each one afterwards.
  for (const auto& c : cases) WriteText(dir_ / "shared-parks" / (std::string(c.name) + ".json"), c.text);
  // A file whose reading fails (as on a failing stick): a link to memory no read may touch.
  std::filesystem::create_symlink("/proc/self/mem", dir_ / "shared-parks/unreadable.json");
  WriteText(dir_ / "shared-parks/good.json", sound.dump());
  // Without the .json ending this is no candidate at all: it is passed over without a log line,
  // unlike the damaged files.
  WriteText(dir_ / "shared-parks/notes.txt", "not a share file");

  // The capture has to stand before the read, since the log lines are written while the files are
  // read.
  kt::test::LogCapture log;
  const std::vector<SharedPark> parks = SharedPark::ReadAll(dir_.path(), "mine");
  ASSERT_EQ(parks.size(), 1u);
  EXPECT_EQ(parks[0].owner.userId, "good");
  for (const auto& c : cases) EXPECT_TRUE(log.Contains(std::string(c.name) + ".json")) << c.name;
  EXPECT_TRUE(log.Contains("unreadable.json"));
  EXPECT_FALSE(log.Contains("notes.txt"));
}

// Address space this process has mapped, in bytes.
rlim_t MappedBytes() {
  // The first number in statm is the total size of the address space, counted in pages, hence the
  // multiplication by the page size.
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// Twenty share files whose pictures inflate to 400 MB each are browsed with the address space held to
// 100 MB beyond what the game already maps: each is refused, and the sound one beside them is listed.
TEST_F(SharedParkTest, BrowsingPictureBombsStaysWithinABoundedAddressSpace) {
#if defined(__EMSCRIPTEN__) || defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "no address space limit here (the browser, or the sanitizer's shadow memory)";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer's shadow memory takes no address space limit";
#endif
#endif
  SharedPark bomb = Shared("bomb", "2026-12-24 10:00:00");
  // The picture's sides stay at the allowed maximum, so its dimensions alone are no reason to
  // refuse it; what is too much is the 400 MB its data inflates to.
  bomb.picture = kt::test::PngBomb(SharedPark::kMaxPictureSide, size_t(400) << 20);
  const std::string text = bomb.ToText();
  // The text has to fit the file size limit, or the share would be refused for its length and the
  // picture would prove nothing.
  ASSERT_LE(text.size(), SharedPark::kMaxFileBytes);
  std::filesystem::create_directories(dir_ / "shared-parks");
  for (int i = 0; i < 20; ++i) WriteText(dir_ / "shared-parks" / ("bomb" + std::to_string(i) + ".json"), text);
  ASSERT_TRUE(Shared("good", "2026-12-24 11:00:00").Write(dir_.path()));

  // The limit is set in a child process, because a lowered hard limit cannot in general be raised
  // again and would bind every later test in this process.
  const pid_t child = fork();
  if (child == 0) {
    // Measured in the child just before the limit is set, so the 100 MB are counted on top of what
    // is mapped already. One inflated picture of 400 MB would not fit.
    const rlim_t bound = MappedBytes() + (rlim_t(100) << 20);
    const rlimit limit{bound, bound};
    setrlimit(RLIMIT_AS, &limit);
    kt::SetLogSink([](const std::string&) {});
    const std::vector<SharedPark> parks = SharedPark::ReadAll(dir_.path(), "mine");
    // The verdict travels in the exit code. _exit leaves without destructors or exit handlers, so
    // the child does not run the fixture's clean-up on the folder the parent still uses.
    _exit(parks.size() == 1 && parks[0].owner.userId == "good" ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal, as when a failed allocation goes uncaught and aborts, has not
  // exited normally and fails here too.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// Ten thousand share files are read a frame's budget at a time, and the list keeps the newest parks.
TEST_F(SharedParkTest, AFolderOfTenThousandFilesIsReadAFewAtATimeIntoACappedList) {
  constexpr int kFiles = 10000;
  std::filesystem::create_directories(dir_ / "shared-parks");
  size_t smallest = SIZE_MAX;
  for (int i = 0; i < kFiles; ++i) {
    // One park a minute, so times rise with i: 9999 gives minute 39, hour 166 % 24 = 22 and day 1
    // + 6 = 7, that is 2026-12-07 22:39. The highest number is therefore the newest park.
    const int minute = i % 60, hour = (i / 60) % 24, day = 1 + i / 1440;
    char time[32];
    std::snprintf(time, sizeof time, "2026-12-%02d %02d:%02d:00", day, hour, minute);
    const std::string text = Shared(std::string("p").append(std::to_string(i)), time, 1).ToText();
    // The smallest file gives the upper bound on how many files fit into one frame's budget.
    smallest = std::min(smallest, text.size());
    WriteText(dir_ / "shared-parks" / ("park_p" + std::to_string(i) + ".json"), text);
  }
  kt::test::LogCapture quiet;
  SharedParkFolder folder(dir_.path(), "mine");
  EXPECT_EQ(folder.fileCount(), size_t(kFiles));
  EXPECT_EQ(folder.filesRead(), 0u) << "listing the folder reads nothing";
  constexpr size_t kBudget = 64u << 10;
  int frames = 0;
  // Read returns true once the folder is done. The body compares the count after a call with the
  // one before it, and only then does the loop step move `before` on. The one extra file allowed
  // is the one that crosses the budget: with files of 1000 bytes, 65536 / 1000 + 1 = 66.
  for (size_t before = 0; !folder.Read(kBudget); before = folder.filesRead(), ++frames)
    ASSERT_LE(folder.filesRead() - before, kBudget / smallest + 1) << "one frame's files";
  // More than ten unfinished calls show that the reading is really spread over frames.
  EXPECT_GT(frames, 10);
  const std::vector<SharedPark> parks = folder.Parks();
  ASSERT_EQ(parks.size(), SharedParkFolder::kMaxParks);
  // The newest park, p9999, comes first, and the last one kept is kMaxParks - 1 places older,
  // whatever order the folder was read in.
  EXPECT_EQ(parks.front().owner.userId, "p" + std::to_string(kFiles - 1));
  EXPECT_EQ(parks.back().owner.userId, "p" + std::to_string(kFiles - SharedParkFolder::kMaxParks));
}

// A control character does not get the share refused: the newline and the tab each turn into one
// space, so the name keeps its length.
TEST_F(SharedParkTest, ControlCharactersInANameBecomeSpaces) {
  SharedPark park = Shared("tabs", "2026-12-24 10:00:00");
  park.owner.displayName = "Mi\nka\t";
  std::string error;
  const auto read = SharedPark::FromText(park.ToText(), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->owner.displayName, "Mi ka ");
}

// Write turns the id down before it touches the disk, so not even the folder is left behind.
TEST_F(SharedParkTest, NoShareFileIsWrittenForAnIdThatIsNoFileName) {
  EXPECT_FALSE(Shared("../evil", "2026-12-24 10:00:00").Write(dir_.path()));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "shared-parks"));
}

}  // namespace
