// The CONTROLS page's settings as the preference store keeps them: one versioned text that comes back as it
// was, with numbers held in their ranges and anything unreadable left at its default.
#include <gtest/gtest.h>

#include "core/ControlSettings.h"

namespace {

TEST(ControlSettings, TheTextComesBackAsItWas) {
  ControlSettings s;
  ASSERT_FALSE(s.bindings.Bind(kt::Action::Ollie, kt::Control::OfKey(kt::Key::H)));
  s.sticks = {0.25f, 1.5f, true};
  s.camera = {1.25f, 0.25f, 70.0f};
  s.vibration = false;
  s.leftHanded = true;
  s.controlSize = 1.2f;
  EXPECT_EQ(ControlSettings::FromText(s.ToText()), s);
  EXPECT_EQ(s.ToText().substr(0, s.ToText().find('\n')), "kickturn-controls 1");
}

TEST(ControlSettings, OutOfRangeAndUnreadableValuesAreMended) {
  const ControlSettings s = ControlSettings::FromText(
      "kickturn-controls 1\ncamera-distance 9\nfield-of-view 10\ncamera-height nan\nsensitivity 1e9x\nvibration maybe\n"
      "left-handed on\nsomething else\n");
  EXPECT_EQ(s.camera.distance, ChaseView::kMaxDistance);
  EXPECT_EQ(s.camera.fieldOfView, ChaseView::kMinFieldOfView);
  EXPECT_EQ(s.camera.height, 0.0f);
  EXPECT_EQ(s.sticks.sensitivity, 1.0f);
  EXPECT_TRUE(s.vibration);
  EXPECT_TRUE(s.leftHanded);
  EXPECT_EQ(s.bindings, kt::Bindings::Defaults());
  // Another version, or no header, is not read at all.
  for (const char* text : {"kickturn-controls 2\nleft-handed on\n", "left-handed on\n", ""})
    EXPECT_EQ(ControlSettings::FromText(text), ControlSettings{}) << text;
}

}  // namespace
