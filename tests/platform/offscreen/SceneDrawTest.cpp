// The main view's rules, held by what the renderer counts: the scene's size by preset, the shadow map's
// still layer drawn once and put back under moving casters, uniforms that do not grow with the objects, and the shader that may discard only
// where a material has holes.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/window/Window.h"

namespace kt {
namespace {

constexpr int kWidth = 320, kHeight = 240;

GameObject& Box(Scene& scene, const glm::vec3& position, std::shared_ptr<Material> material) {
  GameObject& object = scene.CreateObject("box");
  auto mesh = std::make_shared<Mesh>();
  MeshBuilder builder(*mesh);
  builder.AddBox(glm::vec3(0.0f), glm::vec3(1.0f));
  builder.Finish();
  object.AddComponent<MeshRenderer>(mesh, std::move(material));
  object.transform().SetPosition(position);
  return object;
}

std::shared_ptr<Material> Unlit(const glm::vec4& color) {
  auto m = Material::Make("box", color);
  m->unlit = true;
  return m;
}

// One window for the suite: each test has its own scene and renderer.
class SceneDraw : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { window_ = Window::Open("scene", kWidth, kHeight).release(); }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
  }
  void SetUp() override {
    if (!window_) GTEST_SKIP() << "no display";
    renderer_ = std::make_unique<Renderer>();
    camera_ = &scene_->CreateObject("camera").AddComponent<Camera>();
  }
  void TearDown() override {
    scene_.reset();
    renderer_.reset();
  }
  const Renderer::Stats& Draw() {
    renderer_->Draw(*scene_, kWidth, kHeight);
    return renderer_->lastStats();
  }
  static inline Window* window_ = nullptr;
  std::unique_ptr<Scene> scene_ = std::make_unique<Scene>();
  std::unique_ptr<Renderer> renderer_;
  Camera* camera_ = nullptr;
};

// The 3D scene draws at the preset's share of the window and is stretched over all of it.
TEST_F(SceneDraw, PresetsSetTheScenesSizeAndItFillsTheWindow) {
  Box(*scene_, {0, 0, 0.8f}, Unlit({1, 0, 0, 1}));  // fills the view
  const struct {
    Quality quality;
    int width, height;
  } cases[] = {{Quality::Low, 160, 120}, {Quality::Medium, 240, 180}, {Quality::High, 320, 240}};
  for (const auto& c : cases) {
    renderer_->SetQuality(c.quality);
    const Renderer::Stats& stats = Draw();
    EXPECT_EQ(stats.renderWidth, c.width) << QualityName(c.quality);
    EXPECT_EQ(stats.renderHeight, c.height) << QualityName(c.quality);
    const Image image = renderer_->Capture(kWidth, kHeight);
    for (const auto& [x, y] : {std::pair{0, 0}, {kWidth - 1, kHeight - 1}, {kWidth / 2, kHeight / 2}}) {
      const uint8_t* p = &image.rgb[(static_cast<size_t>(y) * kWidth + x) * 3];
      EXPECT_GT(p[0], 200) << QualityName(c.quality) << " at " << x << "," << y;
      EXPECT_LT(p[2], 40) << QualityName(c.quality) << " at " << x << "," << y;
    }
  }
}

// The park's still casters go into the shadow map once; a moving one is drawn every frame over them, and
// the still layer is drawn again only when what it holds changes.
TEST_F(SceneDraw, StillCastersAreDrawnIntoTheShadowMapOnlyWhenTheyChange) {
  auto material = Material::Make("lit", glm::vec4(0.6f, 0.6f, 0.6f, 1.0f));
  for (int i = 0; i < 20; ++i) Box(*scene_, {static_cast<float>(i % 5) * 2.0f - 4.0f, -1.0f, 6.0f + (i / 5) * 2.0f}, material);
  const Renderer::Stats first = Draw();
  EXPECT_EQ(first.shadowRedraws, 1);
  EXPECT_EQ(first.shadowDrawCalls, 20);
  for (int frame = 0; frame < 3; ++frame) {
    const Renderer::Stats& again = Draw();
    EXPECT_EQ(again.shadowRedraws, 0);
    EXPECT_EQ(again.shadowDrawCalls, 0);
  }
  GameObject& rolling = Box(*scene_, {0.0f, -1.0f, 4.0f}, material);
  EXPECT_EQ(Draw().shadowRedraws, 1);  // a new piece of the park
  for (int frame = 1; frame <= 5; ++frame) {
    rolling.transform().SetPosition({0.1f * static_cast<float>(frame), -1.0f, 4.0f});
    const Renderer::Stats& moving = Draw();
    // It leaves the still layer once, then only it is drawn, over the kept layer.
    EXPECT_EQ(moving.shadowRedraws, frame == 1 ? 1 : 0) << "frame " << frame;
    EXPECT_EQ(moving.shadowDrawCalls, frame == 1 ? 21 : 1) << "frame " << frame;
  }
  int redraws = 0;
  for (int frame = 0; frame < 40; ++frame) redraws += Draw().shadowRedraws;
  EXPECT_EQ(redraws, 1);  // standing still again, it joins the still layer
  EXPECT_EQ(Draw().shadowDrawCalls, 0);
  // The light's square moves with the view in steps: a small step of the camera keeps the layer, a long one
  // draws it again.
  camera_->transform().SetPosition({0.2f, 0.0f, 0.0f});
  EXPECT_EQ(Draw().shadowRedraws, 0);
  camera_->transform().SetPosition({40.0f, 0.0f, 0.0f});
  EXPECT_EQ(Draw().shadowRedraws, 1);
}

// Each frame puts the still layer back only where a moving caster was drawn the frame before: a caster that
// moves by more than its size leaves no shadow behind, and the picture is the one a renderer that saw it
// standing there all along draws.
TEST_F(SceneDraw, AMovingCastersShadowLeavesNothingWhereItWas) {
  auto material = Material::Make("lit", glm::vec4(0.6f, 0.6f, 0.6f, 1.0f));
  Box(*scene_, {0.0f, -2.0f, 8.0f}, material).transform().SetLocalScale({14.0f, 0.5f, 10.0f});  // the ground
  GameObject& rolling = Box(*scene_, {-4.0f, -1.0f, 8.0f}, material);
  Image first;
  for (int frame = 0; frame <= 5; ++frame) {
    rolling.transform().SetPosition({-4.0f + 1.6f * static_cast<float>(frame), -1.0f, 8.0f});
    Draw();
    if (frame == 1) first = renderer_->Capture(kWidth, kHeight);
  }
  const Image moved = renderer_->Capture(kWidth, kHeight);
  renderer_ = std::make_unique<Renderer>();
  Draw();
  const Image still = renderer_->Capture(kWidth, kHeight);
  EXPECT_NE(first.rgb, moved.rgb);  // the box and its shadow did move
  EXPECT_EQ(moved.rgb, still.rgb);
}

// Each draw's pose and material go in one buffer of blocks: the single uniforms set do not grow with the
// number of objects.
TEST_F(SceneDraw, UniformCallsDoNotGrowWithTheObjects) {
  auto material = Material::Make("lit", glm::vec4(0.6f, 0.6f, 0.6f, 1.0f));
  auto boxes = [&](int from, int to) {
    for (int i = from; i < to; ++i) Box(*scene_, {static_cast<float>(i % 10) - 4.5f, -1.5f, 8.0f + (i / 10)}, material);
  };
  boxes(0, 10);
  Draw();
  const Renderer::Stats ten = Draw();
  boxes(10, 40);
  Draw();
  const Renderer::Stats forty = Draw();
  EXPECT_EQ(ten.drawCalls, 10);
  EXPECT_EQ(forty.drawCalls, 40);
  EXPECT_EQ(forty.uniformCalls, ten.uniformCalls);
}

// A material drops its pixels where its texture is all but clear; one without holes covers all it spans.
TEST_F(SceneDraw, HolesShowOnlyWhereAMaterialHasThem) {
  auto texture = std::make_shared<Texture>(1, 1);
  auto front = Unlit({0, 1, 0, 1});
  front->mainTexture = texture;
  Box(*scene_, {0, 0, 2.0f}, front);
  Box(*scene_, {0, 0, 6.0f}, Unlit({0, 0, 1, 1}));  // behind it
  for (const uint8_t alpha : {uint8_t{255}, uint8_t{0}}) {
    uint8_t* p = texture->pixel(0, 0);
    p[0] = p[1] = p[2] = 255;
    p[3] = alpha;
    texture->MarkChanged();
    // Only the material with a hole takes the shader that may discard.
    EXPECT_EQ(Draw().alphaTestedDrawCalls, alpha == 255 ? 0 : 1);
    const Image image = renderer_->Capture(kWidth, kHeight);
    const uint8_t* centre = &image.rgb[(static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 3];
    if (alpha == 255) {
      EXPECT_GT(centre[1], 200);
      EXPECT_LT(centre[2], 40);
    } else {
      EXPECT_LT(centre[1], 40);  // the blue box shows through
      EXPECT_GT(centre[2], 200);
    }
  }
}

}  // namespace
}  // namespace kt
