#pragma once
#include <string>

#include "RiderFixture.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "skater/UISkate.h"
#include "skater/UISkateCanvas.h"

// The riding test's rider with the riding screen's two canvases over it, as the park scene builds them,
// started on that rider. Frames feed their own input through the UI, as the game's frame loop does.
class HudTest : public RiderUiTest {
 protected:
  void SetUp() override;

  void Seconds(float seconds) { Frame(static_cast<int>(seconds / kt::Time::kFixedDeltaTime + 0.5f)); }
  bool Press(const std::string& name) { return kt::ui::PressAt(scene, name, input); }
  bool Release(const std::string& name) { return kt::ui::ReleaseAt(scene, name, input); }
  void Tap(const std::string& name);

  std::string TextOf(const std::string& name) const { return kt::ui::TextOf(scene, name); }
  // Whether the named object is shown (an inactive object is not found by name).
  bool Shown(const std::string& name) const { return scene.Find(name) != nullptr; }
  kt::RectTransform& RectOf(const std::string& name) const;
  const TrickInfo& Trick(int id) const;

  UISkate* hud = nullptr;
};
