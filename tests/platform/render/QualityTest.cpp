/*
 * Checks the quality presets and the governor that chooses between them. The preset tests cover
 * the names, which must survive a round trip, and the ordering of the settings by cost. The
 * governor tests pick a starting preset from the graphics driver's name, then feed made-up frame
 * times and watch which presets come back. A governor remembers earlier frames and failed presets,
 * so the feeds within one test build on each other and their order matters.
 */
#include <gtest/gtest.h>

#include "platform/render/Quality.h"
#include "platform/render/QualityGovernor.h"

namespace kt {
namespace {

TEST(Quality, NamesReadBackAndNothingElseParses) {
  for (Quality q : {Quality::Low, Quality::Medium, Quality::High, Quality::Auto})
    EXPECT_EQ(ParseQuality(QualityName(q)), q);
  // Parsing is exact: neither other capitals nor a trailing space is forgiven.
  for (const char* bad : {"", "LOW", "ultra", "high "}) EXPECT_FALSE(ParseQuality(bad)) << bad;
}

TEST(Quality, PresetsCostLessFromHighToLow) {
  const QualitySettings& low = SettingsOf(Quality::Low);
  const QualitySettings& medium = SettingsOf(Quality::Medium);
  const QualitySettings& high = SettingsOf(Quality::High);
  EXPECT_EQ(high.renderScale, 1.0f);
  EXPECT_EQ(high.samples, 4);
  EXPECT_EQ(high.shadowMapSize, 2048);
  EXPECT_LT(low.renderScale, medium.renderScale);
  EXPECT_LT(medium.renderScale, high.renderScale);
  EXPECT_EQ(low.samples, 0);
  EXPECT_EQ(low.shadowMapSize, 1024);
  EXPECT_EQ(low.shadowTaps, 1);
  EXPECT_LE(high.pixelRatioCap, 2.0f);
  EXPECT_LT(low.pixelRatioCap, high.pixelRatioCap);
  // Compares addresses: Auto shares High's settings object rather than holding an equal copy.
  EXPECT_EQ(&SettingsOf(Quality::Auto), &high);
}

TEST(QualityGovernor, StartsLowOnSoftwareAndPhones) {
  // The Radeon row also contains "LLVM", as the llvmpipe row does, so that word alone must not
  // count as software rendering. An empty name starts at High.
  const std::pair<const char*, Quality> cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", Quality::Low},
      {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", Quality::Low},
      {"Mali-G78", Quality::Low},
      {"Adreno (TM) 640", Quality::Low},
      {"Apple GPU", Quality::Low},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", Quality::High},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", Quality::High},
      {"", Quality::High},
  };
  for (const auto& [name, start] : cases) EXPECT_EQ(QualityGovernor::StartingQuality(name), start) << name;
}

// Feeds `seconds` of frames of `each` seconds; returns the presets seen after each frame, changes only.
std::vector<Quality> Feed(QualityGovernor& g, float each, float seconds) {
  std::vector<Quality> seen;
  for (float t = 0.0f; t < seconds; t += each) {
    const Quality q = g.Frame(each);
    // The preset after the first frame is recorded even if nothing changed, so a feed without a
    // switch returns one entry.
    if (seen.empty() || seen.back() != q) seen.push_back(q);
  }
  return seen;
}

TEST(QualityGovernor, StepsDownOnLongFramesAndNeverBackToAPresetThatFailed) {
  QualityGovernor g(Quality::High);
  EXPECT_EQ(Feed(g, 1.0f / 30.0f, 1.5f), std::vector<Quality>{Quality::High});  // one slow second is not enough
  EXPECT_EQ(g.Frame(1.0f / 30.0f), Quality::High);
  // Exactly one step down: the frames after the switch are just as slow, yet they do not push it
  // on to Low within this feed.
  EXPECT_EQ(Feed(g, 1.0f / 30.0f, 4.0f), (std::vector<Quality>{Quality::High, Quality::Medium}));
  // Room again: Medium is kept for good, High failed.
  EXPECT_EQ(Feed(g, 1.0f / 60.0f, 60.0f), std::vector<Quality>{Quality::Medium});
  // Medium fails too: Low, then back up to Medium never, since it failed.
  Feed(g, 1.0f / 20.0f, 5.0f);
  EXPECT_EQ(g.current(), Quality::Low);
  EXPECT_EQ(Feed(g, 1.0f / 60.0f, 60.0f), std::vector<Quality>{Quality::Low});
}

TEST(QualityGovernor, StepsUpWhenFramesKeepTheDisplaysRate) {
  QualityGovernor g(Quality::Low);
  EXPECT_EQ(Feed(g, 1.0f / 60.0f, 5.0f), std::vector<Quality>{Quality::Low});
  // The first five seconds were too short to earn a step; twenty more are enough for two, taken
  // one preset at a time.
  EXPECT_EQ(Feed(g, 1.0f / 60.0f, 20.0f), (std::vector<Quality>{Quality::Low, Quality::Medium, Quality::High}));
  // Frames between the two limits (50 a second) change nothing.
  QualityGovernor between(Quality::Medium);
  EXPECT_EQ(Feed(between, 1.0f / 50.0f, 60.0f), std::vector<Quality>{Quality::Medium});
}

TEST(QualityGovernor, HitchesDoNotCount) {
  QualityGovernor g(Quality::High);
  // Averaged in, the two-second frames would make about 0.215 s a frame, far slower than the 1/30
  // s that forces a step down above.
  for (int i = 0; i < 600; ++i) g.Frame(i % 10 == 0 ? 2.0f : 1.0f / 60.0f);  // a park loading every tenth frame
  EXPECT_EQ(g.current(), Quality::High);
}

}  // namespace
}  // namespace kt
