// Which preset the frames are drawn with: the command line's, the player's setting, Auto's choice, and none
// that changes in a run of fixed frames.
#include "app/DrawQuality.h"

#include <gtest/gtest.h>

#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestSupport.h"
#include "ui/QualitySetting.h"

namespace {

using kt::Quality;

// Gives each test a temporary data folder of its own, so a quality that one test stores does not
// reach the next.
class DrawQualityTest : public ::testing::Test {
 protected:
  // The folder is set before the player's store is closed, so that the next use opens it in the
  // new folder.
  void SetUp() override {
    kt::DataFolder::Set(folder_.path());
    kt::PreferenceStore::ClosePlayer();
  }
  // Runs before `folder_` is destroyed, so the store is closed while its folder still exists.
  void TearDown() override { kt::PreferenceStore::ClosePlayer(); }
  kt::test::TempDir folder_;
};

constexpr const char* kGpu = "NVIDIA GeForce RTX 3060/PCIe/SSE2";
constexpr const char* kSoftware = "llvmpipe (LLVM 15.0.6, 256 bits)";

// With Medium stored, a preset that was asked for wins, fixed frames or not. With none asked, live
// frames take the stored Medium and fixed ones High. Auto goes by the renderer's name, also with
// fixed frames: High for kGpu, Low for kSoftware.
TEST_F(DrawQualityTest, TheCommandLineOrTheSettingOrHighForFixedFrames) {
  QualitySetting::Store(Quality::Medium);
  const struct {
    std::optional<Quality> asked;
    bool fixed;
    const char* renderer;
    Quality drawn;
  } cases[] = {
      {Quality::Low, false, kGpu, Quality::Low},       {Quality::Low, true, kGpu, Quality::Low},
      {std::nullopt, false, kGpu, Quality::Medium},    {std::nullopt, true, kGpu, Quality::High},
      {Quality::Auto, false, kGpu, Quality::High},     {Quality::Auto, false, kSoftware, Quality::Low},
      {Quality::Auto, true, kSoftware, Quality::Low},
  };
  for (const auto& c : cases) {
    DrawQuality quality(c.asked, c.fixed, c.renderer);
    EXPECT_EQ(quality.Frame(1.0f / 60.0f), c.drawn) << (c.asked ? kt::QualityName(*c.asked) : "-") << c.fixed;
  }
}

// Both objects outlive the change of setting: the live one follows it at its next Frame, without
// being made anew.
TEST_F(DrawQualityTest, AChoiceInTheSettingsIsTakenAtOnceExceptWithFixedFrames) {
  DrawQuality playing(std::nullopt, false, kGpu);
  DrawQuality scripted(std::nullopt, true, kGpu);
  EXPECT_EQ(playing.Frame(1.0f / 60.0f), Quality::High);  // Auto on a GPU
  QualitySetting::Store(Quality::Low);
  EXPECT_EQ(playing.Frame(1.0f / 60.0f), Quality::Low);
  EXPECT_EQ(scripted.Frame(1.0f / 60.0f), Quality::High);
}

TEST_F(DrawQualityTest, AutoWithFixedFramesKeepsItsStartHoweverLongTheFrames) {
  DrawQuality quality(Quality::Auto, true, kGpu);
  // 600 frames of 0.1 s are a minute at 10 frames a second, slow enough to bring the live Auto
  // below down to Low.
  for (int i = 0; i < 600; ++i) EXPECT_EQ(quality.Frame(0.1f), Quality::High);
  DrawQuality live(Quality::Auto, false, kGpu);
  for (int i = 0; i < 600; ++i) live.Frame(0.1f);
  EXPECT_EQ(live.current(), Quality::Low);
}

}  // namespace
