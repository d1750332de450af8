// The GRAPHICS choice of the settings: a tap stores the preset and lights it, for this run and the next.
#include "platform/ui/Image.h"
#include "platform/ui/UiTheme.h"
#include "ScreensFixture.h"
#include "ui/QualitySetting.h"
#include "ui/UISetting.h"

namespace {

// Each test starts with the settings open, reached from riding through the skater editor and the
// main menu. A failed assertion in SetUp keeps the test body from running on the wrong screen.
class QualitySettingTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    Start({1920, 1080});
    Tap("btnMenu");
    Back();
    ASSERT_TRUE(Tap("btnSetting"));
  }
  bool lit(const std::string& name) {
    return scene->Find(name)->GetComponent<kt::Image>()->color == kt::theme::kAccent;
  }
};

TEST_F(QualitySettingTest, ATapStoresThePresetAndLightsIt) {
  EXPECT_EQ(QualitySetting::Stored(), kt::Quality::Auto);  // the default
  EXPECT_TRUE(lit("btnQualityAuto"));
  // Low comes last as well as first, so the restart is checked against a choice that differs from
  // the default Auto.
  const std::pair<const char*, kt::Quality> cases[] = {{"btnQualityLow", kt::Quality::Low},
                                                       {"btnQualityMedium", kt::Quality::Medium},
                                                       {"btnQualityHigh", kt::Quality::High},
                                                       {"btnQualityAuto", kt::Quality::Auto},
                                                       {"btnQualityLow", kt::Quality::Low}};
  for (const auto& [button, quality] : cases) {
    SCOPED_TRACE(button);
    // The count keeps growing from tap to tap, so each round compares it with its own starting
    // value.
    const uint64_t changes = QualitySetting::Changes();
    ASSERT_TRUE(Tap(button));
    EXPECT_EQ(QualitySetting::Stored(), quality);
    EXPECT_EQ(QualitySetting::Changes(), changes + 1);  // the frame loop takes it at once
    EXPECT_EQ(store().GetString("Quality"), kt::QualityName(quality));
    // Exactly one of the four buttons may be lit, so the earlier choice must go dark.
    for (const char* other : {"btnQualityLow", "btnQualityMedium", "btnQualityHigh", "btnQualityAuto"})
      EXPECT_EQ(lit(other), std::string(other) == button) << other;
  }
  RestartGame();
  Tap("btnMenu");
  Back();
  ASSERT_TRUE(Tap("btnSetting"));
  EXPECT_TRUE(lit("btnQualityLow"));
}

}  // namespace
