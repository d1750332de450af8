#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "skater/SpeedTrail.h"

namespace {

// The streaks show only flat out, stay within their ring, fade once the rider slows, and never stretch
// across a warp.
TEST(SpeedTrail, ShowsFlatOutFadesWhenSlowAndSkipsWarps) {
  kt::Scene scene("trail");
  kt::GameObject& rider = scene.CreateObject("rider");
  AddSpeedTrail(rider);
  scene.Tick(1.0f / 60.0f);
  kt::GameObject& effect = *rider.FindChild("speedTrail");
  const SpeedTrail& trail = *effect.GetComponent<SpeedTrail>();
  const kt::MeshRenderer& renderer = *effect.GetComponent<kt::MeshRenderer>();
  float z = 0.0f;
  auto ride = [&](float speed, int frames) {
    for (int i = 0; i < frames; ++i) {
      z += speed / 60.0f;
      rider.transform().SetPosition({0.0f, 0.0f, z});
      scene.Tick(1.0f / 60.0f);
    }
  };
  ride(6.0f, 30);
  EXPECT_EQ(trail.pointCount(), 0);
  ride(10.0f, 60);
  EXPECT_EQ(trail.pointCount(), SpeedTrail::kPoints);
  EXPECT_TRUE(renderer.enabled());
  ride(6.0f, 30);
  EXPECT_EQ(trail.pointCount(), 0);
  EXPECT_FALSE(renderer.enabled());
  ride(10.0f, 10);
  EXPECT_GT(trail.pointCount(), 0);
  ride(3000.0f, 1);  // a warp
  EXPECT_EQ(trail.pointCount(), 0);
}

}  // namespace
