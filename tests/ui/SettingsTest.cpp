// The settings panel: the switches by tap and by drag, the policy page and the stored options.
#include <functional>

#include "core/ProfileKeys.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ScreensFixture.h"
#include "support/TestProfile.h"
#include "ui/UISetting.h"

namespace {

class SettingsTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    Start({1920, 1080});  // one canvas unit to the pixel: drags are measured in pixels
    Tap("btnMenu");
    Back();
    ASSERT_TRUE(Tap("btnSetting"));
    setting = screens->uiSetting;
  }
  // Opens the page that holds the named object by its tab, as a player would.
  void OpenPageOf(const std::string& name) {
    const std::function<bool(const kt::GameObject&)> holds = [&](const kt::GameObject& o) {
      if (o.name() == name) return true;
      for (const auto& child : o.children())
        if (holds(*child)) return true;
      return false;
    };
    for (const auto& [tab, page] : setting->pages) {
      if (holds(*page)) {
        ASSERT_TRUE(Tap(tab->gameObject().name()));
      }
    }
  }
  // Presses the named switch half, drags `dx` across and lets go.
  void Drag(const std::string& name, float dx) {
    OpenPageOf(name);
    const glm::vec2 at = *scene->System<kt::UiSystem>().ScreenPositionOf(*scene->Find(name));
    input.OnPointerDown(kt::ui::kScriptPointer, at);
    Frame();
    input.OnPointerMove(kt::ui::kScriptPointer, at + glm::vec2(dx, 0.0f));
    Frame();
    input.OnPointerUp(kt::ui::kScriptPointer, at + glm::vec2(dx, 0.0f));
    Frame();
  }
  float knob(kt::RectTransform* r) const { return r->anchoredPosition.x; }

  UISetting* setting = nullptr;
};

// A tap selects the tapped side; dragging the language switch over 20 across selects the other language;
// dragging a sound or bot button over 20 towards the other side changes nothing.
TEST_F(SettingsTest, SwitchesByTapAndByDrag) {
  EXPECT_EQ(screen(), "settings");
  struct Case {
    const char* button;
    float drag;
    bool ja, sound, bots;  // afterwards
  };
  DB& db = kt::test::TestProfile();
  db.Lang = "ja";
  db.IsSound = db.IsBot = true;
  const Case cases[] = {
      {"btnLangJa", -30.0f, false, true, true},  {"btnLangJa", -10.0f, true, true, true},
      {"btnLangEn", 0.0f, false, true, true},    {"btnLangEn", 30.0f, true, true, true},
      {"btnSoundOff", -30.0f, true, true, true}, {"btnSoundOff", 0.0f, true, false, true},
      {"btnSoundOn", 30.0f, true, false, true},  {"btnSoundOn", 10.0f, true, true, true},
      {"btnBotOff", -30.0f, true, true, true},   {"btnBotOff", 5.0f, true, true, false},
      {"btnBotOn", 30.0f, true, true, false},    {"btnBotOn", 0.0f, true, true, true},
  };
  for (const Case& c : cases) {
    Drag(c.button, c.drag);
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.drag));
    EXPECT_EQ(db.Lang, c.ja ? "ja" : "en");
    EXPECT_EQ(db.IsSound, c.sound);
    EXPECT_EQ(db.IsBot, c.bots);
    EXPECT_EQ(knob(setting->rectLang), c.ja ? UISetting::kKnobRight : UISetting::kKnobLeft);
    EXPECT_EQ(knob(setting->rectSound), c.sound ? UISetting::kKnobLeft : UISetting::kKnobRight);
    EXPECT_EQ(knob(setting->rectBot), c.bots ? UISetting::kKnobLeft : UISetting::kKnobRight);
    EXPECT_EQ(setting->goTxPolicyJa->activeSelf(), c.ja);  // on the policy page, closed
  }
}

// Back on the policy page only closes it; back again closes the panel and stores the options.
TEST_F(SettingsTest, BackClosesThePolicyPageFirstThenStoresTheOptions) {
  Drag("btnLangEn", 0.0f);
  Drag("btnSoundOff", 0.0f);
  OpenPageOf("btnPolicy");
  ASSERT_TRUE(Tap("btnPolicy"));
  EXPECT_TRUE(shown("goPolicy"));
  EXPECT_TRUE(shown("goTxPolicyEn"));
  EXPECT_FALSE(shown("goTxPolicyJa"));
  Back();
  EXPECT_FALSE(shown("goPolicy"));
  EXPECT_EQ(screen(), "settings");
  EXPECT_FALSE(store().HasKey(profile_keys::kSound));
  Back();
  EXPECT_EQ(screen(), "main-menu");
  EXPECT_EQ(store().GetString(profile_keys::kLanguage), "en");
  EXPECT_EQ(store().GetString(profile_keys::kSound), "False");
  EXPECT_EQ(store().GetString(profile_keys::kBot), "True");
  RestartGame();
  EXPECT_EQ(kt::test::TestProfile().Lang, "en");
  EXPECT_FALSE(kt::test::TestProfile().IsSound);
}

TEST_F(SettingsTest, ThePlayerIdShowsItsFirstTenCharacters) {
  for (const std::string id : {"abcdefghijklmnop", "short"}) {
    kt::test::TestProfile().UserID = id;
    Back();
    Tap("btnSetting");
    EXPECT_EQ(kt::ui::TextOf(*scene, "txId"), id.substr(0, 10));
  }
}

}  // namespace
