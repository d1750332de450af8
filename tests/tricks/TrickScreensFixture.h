#pragma once
#include <string>
#include <vector>

#include "RiderFixture.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiQuery.h"
#include "support/TestProfile.h"
#include "tricks/TrickScreenLinks.h"
#include "tricks/UITrickBar.h"

// The screen controller as the trick screens call it: remembers the dialogs and the draws asked for.
class FakeTrickHost : public TrickScreenHost {
 public:
  std::vector<std::string> dialogs;
  std::vector<int32_t> draws;
  int ends = 0;
  Skater* rider = nullptr;
  SkaterView* GetSkater() const override { return rider; }
  void PutDialogOk(const std::string& text) override { dialogs.push_back(text); }
  void StartGacha(int32_t len) override { draws.push_back(len); }
  void EndGacha() override { ++ends; }
};

// The riding test's rider beside a menu canvas, with the screen controller faked.
class TrickScreensTest : public RiderUiTest {
 protected:
  void SetUp() override {
    RiderUiTest::SetUp();
    canvas = &kt::ui::CreateCanvas(scene, "goCanvasMenu");
    ui.SetScreenSize({1920, 1080});
    host.rider = rider;
  }

  bool Shown(const std::string& name) const { return scene.Find(name) != nullptr; }
  std::string TextOf(const std::string& name) const { return kt::ui::TextOf(scene, name); }
  bool Click(const std::string& name) { return kt::ui::Click(scene, name); }
  UITrickBar& Bar(const std::string& name) const { return *kt::ui::Find<UITrickBar>(scene, name); }
  static const TrickInfo& Trick(int id) { return *kt::test::TestProfile().dbTrick.GetTrickInfo(id); }

  FakeTrickHost host;
  kt::GameObject* canvas = nullptr;
};
