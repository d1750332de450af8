#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Scenes.h"
#include "content/Content.h"
#include "core/DB.h"
#include "core/ProfileFixture.h"
#include "platform/input/Input.h"
#include "platform/scene/Application.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/UiSystem.h"
#include "skater/Skater.h"
#include "skater/SkaterState.h"
#include "support/TestProfile.h"
#include "ui/UIController.h"
#include "core/ProfileKeys.h"
#include "platform/store/PreferenceStore.h"
#include "ui/UIDialog.h"

// The game's own park scene on a fresh profile, on a screen of a chosen size, driven through the widgets
// by name and the back key, one frame at a time.
class ScreensTest : public ProfileTest {
 protected:
  using State = SkaterState::State;

  void SetUp() override {
    ProfileTest::SetUp();
    // A player who chose Japanese, as a first start on a Japanese system does: the tests read those texts.
    kt::PreferenceStore::Player().SetString(profile_keys::kLanguage, "ja");
    kt::test::TestProfile().Lang = "ja";
    RegisterContent();
    RegisterScenes();
  }
  void TearDown() override {
    scene.reset();
    kt::Application::ResetQuit();
    ProfileTest::TearDown();
  }
  void Start(glm::ivec2 screen = {1280, 720}) {
    scene.reset();
    kt::test::TestRandom().Seed(1);  // the generated park, whatever ran before in this process
    scene = kt::test::MakeLinkedScene(kMainScene);
    scene->System<kt::UiSystem>().SetScreenSize(screen);
    kt::Application::BuildScene(kMainScene, *scene);
    screens = scene->FindObjectOfType<UIController>();
    player = kt::test::TestProfile().Skaters.at(0);
    Frame(20);  // the rider settles on the ground
  }
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      scene->System<kt::UiSystem>().ProcessInput(input);
      scene->Tick(kt::Time::kFixedDeltaTime);
      scene->EndFrame();
      input.BeginFrame();
    }
  }
  // Taps the named button and lets a frame pass; false when it is not on screen.
  bool Tap(const std::string& name) {
    const bool tapped = kt::ui::Click(*scene, name);
    Frame();
    return tapped;
  }
  // The device back key, for one frame.
  void Back() {
    input.OnBack();
    Frame();
  }
  std::string screen() const { return std::string(screens->ScreenName()); }
  bool shown(const std::string& name) const {
    kt::GameObject* o = scene->Find(name);
    return o && o->activeInHierarchy();
  }
  const std::string* dialogText() const { return screens->dialog->OpenText(); }

  kt::Input input;
  std::unique_ptr<kt::Scene> scene;
  UIController* screens = nullptr;
  Skater* player = nullptr;
};
