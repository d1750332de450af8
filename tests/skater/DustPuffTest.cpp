#include <gtest/gtest.h>

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "skater/DustPuff.h"

namespace {

struct Dust {
  kt::Scene scene{"dust"};
  kt::GameObject& rider = scene.CreateObject("rider");
  DustPuff* puff = nullptr;
  kt::MeshRenderer* renderer = nullptr;
  Dust() {
    AddLandingDust(rider);
    scene.Tick(1.0f / 60.0f);  // awake: the pool is made
    puff = rider.FindChild("landingDust")->GetComponent<DustPuff>();
    renderer = rider.FindChild("landingDust")->GetComponent<kt::MeshRenderer>();
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      scene.Tick(1.0f / 60.0f);
      scene.EndFrame();
    }
  }
};

// A soft touch-down raises nothing; harder landings more dust, a bail the most; the pool never grows.
TEST(DustPuff, TheHarderTheLandingTheMoreDustUpToThePool) {
  struct Case {
    float impact;
    bool bail;
  };
  int last = 0;
  for (const Case c : {Case{1.0f, false}, Case{3.0f, false}, Case{8.0f, false}, Case{7.0f, true}}) {
    SCOPED_TRACE(c.impact);
    Dust d;
    d.puff->Throw({0.0f, 0.0f, 0.0f}, c.impact, c.bail);
    if (c.impact < 1.5f) {
      EXPECT_EQ(d.puff->aliveCount(), 0);
      continue;
    }
    EXPECT_GT(d.puff->aliveCount(), last);
    last = d.puff->aliveCount();
  }
  Dust d;
  for (int i = 0; i < 10; ++i) d.puff->Throw({0.0f, 0.0f, 0.0f}, 20.0f, true);
  EXPECT_EQ(d.puff->aliveCount(), DustPuff::kCapacity);
}

// The puffs are drawn while they are out, roll outwards, and are gone within two seconds.
TEST(DustPuff, PuffsRollOutAndFade) {
  Dust d;
  d.rider.transform().SetPosition({5.0f, 0.0f, 5.0f});
  d.puff->Throw({5.0f, 0.0f, 5.0f}, 6.0f, false);
  d.Step(10);
  ASSERT_GT(d.puff->aliveCount(), 0);
  EXPECT_TRUE(d.renderer->enabled());
  const kt::Mesh& mesh = *d.renderer->mesh;
  EXPECT_EQ(mesh.submesh(0).indexCount, static_cast<uint32_t>(d.puff->aliveCount() * 18));
  // Spread over more than a board's width around the landing, low over the ground.
  EXPECT_GT(mesh.boundsMax.x - mesh.boundsMin.x, 0.8f);
  EXPECT_LT(mesh.boundsMax.y, 1.5f);
  d.Step(120);
  EXPECT_EQ(d.puff->aliveCount(), 0);
  EXPECT_FALSE(d.renderer->enabled());
}

}  // namespace
