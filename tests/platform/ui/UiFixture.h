#pragma once
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSystem.h"

namespace kt::test {

// A scene with one canvas and its own input, driven frame by frame without a window. Pointer helpers take
// canvas units and feed window pixels, as the device would.
class UiTest : public ::testing::Test {
 protected:
  Input input;  // outlives the scene, whose UI writes the stick axes into it
  Scene scene;
  UiSystem& ui = scene.System<UiSystem>();
  GameObject& canvas = kt::ui::CreateCanvas(scene, "Canvas");

  void SetUp() override { Resize({1920, 1080}); }
  void Resize(const glm::ivec2& pixels) {
    ui.SetScreenSize(pixels);
    ui.LayOut();
  }
  float scale() const { return canvas.GetComponent<Canvas>()->scaleFactor(); }
  glm::vec2 Px(const glm::vec2& units) const { return units * scale(); }

  // One frame: the UI hears the queued input, the scene runs, the next frame's input starts empty.
  void Frame() {
    ui.ProcessInput(input);
    scene.Tick(1.0f / 60.0f);
    scene.EndFrame();
    input.BeginFrame();
  }
  void Down(int id, const glm::vec2& units) {
    input.OnPointerDown(id, Px(units));
    Frame();
  }
  void Move(int id, const glm::vec2& units) {
    input.OnPointerMove(id, Px(units));
    Frame();
  }
  void Up(int id, const glm::vec2& units) {
    input.OnPointerUp(id, Px(units));
    Frame();
  }
  void Tap(int id, const glm::vec2& units) {
    Down(id, units);
    Up(id, units);
  }

  // A button of `size` centred at `center` (canvas units) that counts its clicks.
  Button& PlaceButton(const std::string& name, const glm::vec2& center, const glm::vec2& size, int* clicks,
                      GameObject* parent = nullptr) {
    Button& b = kt::ui::CreateButton(parent ? *parent : canvas, name, name, size);
    b.rectTransform().Anchor({0, 0}, center, size);
    b.rectTransform().pivot = {0.5f, 0.5f};
    if (clicks) b.onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
};

}  // namespace kt::test
