/*
 * Draws small scenes through a real window and renderer, then reads the texels of the offscreen
 * textures. Request returns the texture straight away, but its pixels are filled in by the next
 * Renderer::Draw of that scene, so the tests draw one frame before they look. Where no window can
 * be opened, the tests are skipped.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenShot.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/window/Window.h"

namespace kt {
namespace {

// Places a box mesh of one plain colour in the scene. Finish is called on the builder before the
// mesh is handed to its renderer component.
GameObject& Box(Scene& scene, const glm::vec3& position, const glm::vec4& color) {
  GameObject& object = scene.CreateObject("box");
  auto mesh = std::make_shared<Mesh>();
  MeshBuilder builder(*mesh);
  builder.AddBox(glm::vec3(0.0f), glm::vec3(1.0f));
  builder.Finish();
  auto material = Material::Make("box", color);
  material->unlit = true;  // exact colours to compare
  object.AddComponent<MeshRenderer>(mesh, material);
  object.transform().SetPosition(position);
  return object;
}

class OffscreenDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = Window::Open("offscreen", 320, 240);
    if (!window_) GTEST_SKIP() << "no display";
    renderer_ = std::make_unique<Renderer>();
  }
  // The order matters: the scene goes first and the window last. Left to the destructors, members
  // would go in reverse order of declaration, and the scene would outlive both the renderer and
  // the window. After a skipped SetUp the empty pointers make the last two resets do nothing.
  void TearDown() override {
    scene_.reset();
    renderer_.reset();
    window_.reset();
  }
  std::unique_ptr<Scene> scene_ = std::make_unique<Scene>();
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
};

// A thumbnail: only the subject, on a clear background, drawn before the frame the UI shows it in.
TEST_F(OffscreenDraw, ShotOfSubjectsShowsOnlyThemOverAClearBackground) {
  Scene& scene = *scene_;
  GameObject& red = Box(scene, {0, 0, 0}, {1, 0, 0, 1});
  Box(scene, {0.3f, 0, 2}, {0, 0, 1, 1});  // right behind it, not a subject
  const auto texture = scene.System<OffscreenShots>().Request(
      {{&red}, ShotView::Framing({&red}, {0, 0, 1}), glm::vec4(0.0f)}, 64, 64);
  renderer_->Draw(scene, 320, 240);
  EXPECT_FALSE(scene.System<OffscreenShots>().HasPending());
  const uint8_t* centre = texture->pixel(32, 32);
  EXPECT_EQ(centre[3], 255);
  EXPECT_GT(centre[0], 200);
  EXPECT_LT(centre[2], 30);
  // Alpha is checked along with blue, so a fully clear texel does not count as blue, whatever
  // colour it holds.
  int blue = 0, clearCorners = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) blue += texture->pixel(x, y)[2] > 100 && texture->pixel(x, y)[3] > 0;
  for (const auto& [x, y] : {std::pair{0, 0}, {63, 0}, {0, 63}, {63, 63}}) clearCorners += texture->pixel(x, y)[3] == 0;
  EXPECT_EQ(blue, 0);
  EXPECT_EQ(clearCorners, 4);
  EXPECT_GT(texture->version, 1u);
}

// The whole scene from one of its cameras, with its sky: nothing stays clear; up is up.
TEST_F(OffscreenDraw, ShotOfTheSceneFromACameraDrawsEverythingWithTheSky) {
  Scene& scene = *scene_;
  Box(scene, {0, 1.5f, 5}, {1, 0, 0, 1});
  Box(scene, {0, -1.5f, 5}, {0, 0, 1, 1});
  Camera& camera = scene.CreateObject("camera").AddComponent<Camera>();
  // No subjects are listed, which makes the shot take in the whole scene.
  OffscreenShot shot;
  shot.view = ShotView::Of(camera);
  shot.sky = true;
  const auto texture = scene.System<OffscreenShots>().Request(std::move(shot), 48, 48);
  renderer_->Draw(scene, 320, 240);
  for (int i = 0; i < 48 * 48; ++i) ASSERT_EQ(texture->pixels[i * 4 + 3], 255) << "texel " << i;
  // Row 0 is the top of the picture, so the box at y = 1.5 shows in row 14 and the one at y = -1.5
  // in row 34. An upside-down picture would swap the colours.
  EXPECT_GT(texture->pixel(24, 14)[0], 200);  // red above
  EXPECT_GT(texture->pixel(24, 34)[2], 200);  // blue below
  const Image flat = FlattenedImage(*texture);
  EXPECT_EQ(flat.width, 48);
}

}  // namespace
}  // namespace kt
