#include <gtest/gtest.h>

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "skater/SlideMarks.h"

namespace {

// Marks are laid piece by piece, drawn on the ground where they were laid while the rider moves on, the
// oldest making way when the pool is full, and all gone once they have faded.
TEST(SlideMarks, LieWhereTheyWereLaidAndFade) {
  kt::Scene scene("marks");
  kt::GameObject& rider = scene.CreateObject("rider");
  AddSlideMarks(rider);
  scene.Tick(1.0f / 60.0f);
  kt::GameObject& effect = *rider.FindChild("slideMarks");
  SlideMarks& marks = *effect.GetComponent<SlideMarks>();
  const kt::MeshRenderer& renderer = *effect.GetComponent<kt::MeshRenderer>();
  for (int i = 0; i < 10; ++i) marks.Lay({i * 0.2f, 0.0f, 0.0f}, {i * 0.2f + 0.2f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
  rider.transform().SetPosition({50.0f, 0.0f, 0.0f});  // the rider has slid on
  scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(marks.markCount(), 10);
  EXPECT_TRUE(renderer.enabled());
  const kt::Mesh& mesh = *renderer.mesh;
  // In the effect's frame, which moved with the rider: the marks stay 50 m behind, just above the ground.
  EXPECT_NEAR(mesh.boundsMin.x, -50.0f, 0.01f);
  EXPECT_NEAR(mesh.boundsMax.x, -48.0f, 0.01f);
  EXPECT_GT(mesh.boundsMin.y, 0.0f);
  EXPECT_LT(mesh.boundsMax.y, 0.05f);

  for (int i = 0; i < 2 * SlideMarks::kCapacity; ++i) marks.Lay({0.0f, 0.0f, 0.0f}, {0.2f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
  EXPECT_EQ(marks.markCount(), SlideMarks::kCapacity);
  for (int i = 0; i < 5 * 60; ++i) scene.Tick(1.0f / 60.0f);
  EXPECT_EQ(marks.markCount(), 0);
  EXPECT_FALSE(renderer.enabled());
}

}  // namespace
