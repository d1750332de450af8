/*
 * Builds small parks for bot tests: a floor and a rider template carrying the bot driver, then
 * jibs and bots on request. Jibs must stand before AddBot, because the new bot's driver collects
 * what it finds then. The newest bot becomes the rider that Place and Drive act on.
 */
#include "BotFixture.h"

#include <cstdio>

#include "content/Content.h"
#include "skater/SkaterMath.h"

void BotTest::SetUp() {
  LiveRiderTest::SetUp();
  RegisterRiders();
  RegisterClips();
  // One unit thick and centred half a unit down, which puts the floor's top at height 0.
  Box("Ground", "Ground", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
  skaterTemplate = &BuildSkaterTemplate(scene);
  skaterTemplate->AddComponent<SkaterAI>();
}

namespace {
// Deploy id 0 with catalogue number 25 gives "000_025".
std::string JibName(int deployId, int catalogue) {
  char name[16];
  std::snprintf(name, sizeof name, "%03d_%03d", deployId, catalogue);
  return name;
}
}  // namespace

kt::GameObject& BotTest::Rail(int catalogue, const glm::vec3& middle, float heading, float length) {
  kt::GameObject& jib = scene.CreateObject(JibName(deployed_++, catalogue));
  jib.SetTag("Jib");
  jib.transform().SetPosition({middle.x, 0.0f, middle.z});
  jib.transform().SetRotation(SkaterMath::YawRotation(heading));
  kt::GameObject& col = jib.AddChild("col");
  col.SetTag("GrindCollider");
  col.transform().SetLocalPosition({0.0f, middle.y, 0.0f});
  col.transform().SetLocalScale({1.0f, 1.0f, length});
  auto& bar = col.AddComponent<kt::BoxCollider>();
  bar.SetSize({0.1f, 0.1f, 1.0f});
  // Lowered by half its thickness so the top sits at middle.y: 0.5 gives a bar from 0.4 to 0.5.
  bar.SetCenter({0.0f, -0.05f, 0.0f});
  return jib;
}

kt::GameObject& BotTest::Ramp(int catalogue, const glm::vec3& at, float heading) {
  kt::GameObject& jib = scene.CreateObject(JibName(deployed_++, catalogue));
  jib.SetTag("Jib");
  jib.transform().SetPosition(at);
  jib.transform().SetRotation(SkaterMath::YawRotation(heading));
  jib.AddComponent<kt::BoxCollider>().SetSize({4.0f, 0.2f, 4.0f});
  return jib;
}

Skater& BotTest::AddBot(const glm::vec3& at) {
  Skater& s = InstantiateSkater(scene, *skaterTemplate, at);
  db().Skaters.push_back(&s);
  s.IsAi = true;
  s.StartSkater();
  rider = &s;
  MakeLive(s);
  return s;
}

void BotTest::Place(const glm::vec3& at, float heading, const glm::vec3& velocity) {
  rider->transform().SetPosition(at);
  rider->transform().SetRotation(SkaterMath::YawRotation(heading));
  // The heading is held here as well as in the transform, so both are set together.
  rider->yy = heading;
  rider->Rigi->SetVelocity(velocity);
}

void BotTest::Drive(int steps) {
  for (int i = 0; i < steps; ++i) ai().ToFixedUpdate();
}
