/*
 * Checks the queue of offscreen shots, the view chosen to frame a subject, and the flattening of a
 * transparent result, all without drawing anything. A request hands out its texture immediately
 * and stays pending until it is dropped or taken.
 */
#include "platform/render/OffscreenShot.h"

#include <gtest/gtest.h>

#include "platform/render/Image.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace kt {
namespace {

// The object belongs to the caller and to no scene; requests get only a raw pointer to it.
std::unique_ptr<GameObject> Box(const glm::vec3& position, const glm::vec3& size) {
  auto object = std::make_unique<GameObject>("box");
  auto mesh = std::make_shared<Mesh>();
  MeshBuilder builder(*mesh);
  builder.AddBox(glm::vec3(0.0f), size);
  builder.Finish();
  object->AddComponent<MeshRenderer>(mesh, Material::Make("box", glm::vec4(1.0f)));
  object->transform().SetPosition(position);
  return object;
}

// Without a renderer a shot waits; the UI can show its texture meanwhile, clear.
TEST(OffscreenShots, RequestGivesAClearTextureThatWaitsUntilDrawnOrDropped) {
  Scene scene;
  auto box = Box({0, 0, 0}, {1, 1, 1});
  OffscreenShots& shots = scene.System<OffscreenShots>();
  const auto texture = shots.Request({{box.get()}}, 64, 32);
  ASSERT_EQ(texture->width, 64);
  ASSERT_EQ(texture->height, 32);
  // Alpha 0 in the first texel: the texture is clear until something is drawn.
  EXPECT_EQ(texture->pixels[3], 0);
  EXPECT_FALSE(texture->repeat);
  EXPECT_TRUE(shots.HasPending());
  // Dropping the subject removes the request that refers to it, so no pending shot keeps its
  // pointer.
  shots.Drop(*box);
  EXPECT_FALSE(shots.HasPending());
  shots.Request({{box.get()}});
  // Taking hands over the requests and empties the queue.
  EXPECT_EQ(shots.TakePending().size(), 1u);
  EXPECT_FALSE(shots.HasPending());
}

TEST(OffscreenShots, FramingLooksAtTheSubjectsFromFarEnoughToSeeThemWhole) {
  auto box = Box({10, 1, 0}, {2, 2, 2});
  box->AddChild("inactive").SetActive(false);
  const ShotView view = ShotView::Framing({box.get()}, {0, 0, 1}, 30.0f, 1.0f);
  // Half the diagonal of a cube with edge 2, so the radius of the sphere around it.
  const float radius = std::sqrt(3.0f);
  EXPECT_NEAR(view.position.x, 10.0f, 1e-4f);
  EXPECT_NEAR(view.position.y, 1.0f, 1e-4f);
  // At radius / sin(half the angle of view) the sphere just touches the view cone: 1.732 / sin 15°
  // is about 6.69.
  EXPECT_NEAR(view.position.z, -radius / std::sin(glm::radians(15.0f)), 1e-3f);
  const glm::vec3 forward = view.rotation * glm::vec3(0, 0, 1);
  EXPECT_NEAR(forward.z, 1.0f, 1e-5f);
  // The clip planes must enclose the sphere, from about 4.96 to 8.42 ahead of the camera.
  EXPECT_LT(view.nearClip, -view.position.z - radius);
  EXPECT_GT(view.farClip, -view.position.z + radius);
}

TEST(OffscreenShots, FlattenedImageShowsTheBackgroundThroughClearTexels) {
  Texture texture(2, 1);
  uint8_t* clear = texture.pixel(0, 0);
  clear[0] = clear[1] = clear[2] = clear[3] = 0;
  uint8_t* red = texture.pixel(1, 0);
  red[0] = 255, red[1] = red[2] = 0, red[3] = 255;
  // Over a blue background the clear texel turns blue, and the opaque red one takes nothing from
  // it.
  const Image image = FlattenedImage(texture, {0.0f, 0.0f, 1.0f});
  EXPECT_EQ(image.pixel(0, 0)[2], 255);
  EXPECT_EQ(image.pixel(0, 0)[0], 0);
  EXPECT_EQ(image.pixel(1, 0)[0], 255);
  EXPECT_EQ(image.pixel(1, 0)[2], 0);
}

}  // namespace
}  // namespace kt
