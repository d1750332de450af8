#include "GrindFixture.h"

#include <glm/gtc/quaternion.hpp>

#include "content/Content.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "skater/SkaterMath.h"
#include "skater/SkaterTemplate.h"

bool RecordingSound::Played(const std::string& clip, float volume) const {
  for (const auto& [c, v] : effects)
    if (c == clip && v == volume) return true;
  return false;
}

void EntrySpeed::OnTriggerEnter(kt::Collider& other) {
  if (other.gameObject().CompareTag("Skater") && other.attachedRigidbody())
    *speed = glm::length(other.attachedRigidbody()->velocity());
}

void GrindTest::SetUp() {
  kt::PreferenceStore::ClosePlayer();
  kt::DataFolder::Set(dir_.path());
  DB::Restart();
  DB::instance().Skaters.clear();
  RegisterRiders();
  RegisterClips();

  kt::GameObject& attach = scene.CreateObject("Attach");
  sound = &attach.AddComponent<RecordingSound>();
  battle = &attach.AddComponent<RecordingBattle>();

  Box("Ground", "Ground", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
  rail = &Rail("rail", GrindType::RAIL, {0.0f, 0.25f, 10.0f}, {0.0f, 0.25f, 30.0f}, 0.25f);
  rail2 = &Rail("rail2", GrindType::RAIL, {0.0f, 0.25f, 34.0f}, {0.0f, 0.25f, 54.0f}, 0.25f);
  Box("ledgeBox", "Jib", {-10.0f, 0.14f, 20.0f}, {2.0f, 0.28f, 20.0f});
  ledge = &Rail("ledge", GrindType::EDGE, {-9.0f, 0.28f, 10.0f}, {-9.0f, 0.28f, 30.0f}, 0.05f);
  Box("wall", "Jib", {11.0f, 0.75f, 20.0f}, {2.0f, 1.5f, 20.0f});
  lip = &Rail("lip", GrindType::PIPE, {10.0f, 1.5f, 10.0f}, {10.0f, 1.5f, 30.0f}, 0.05f);
  boost = &Rail("boost", GrindType::BOOST, {20.0f, 0.25f, 10.0f}, {20.0f, 0.25f, 60.0f}, 0.25f);

  skaterTemplate = &BuildSkaterTemplate(scene);
  rider = &AddRider(glm::vec3(0.0f));
}

void GrindTest::TearDown() {
  DB::instance().Skaters.clear();
  kt::PreferenceStore::ClosePlayer();
}

kt::GameObject& GrindTest::Box(const std::string& name, const std::string& tag, const glm::vec3& center,
                               const glm::vec3& size) {
  kt::GameObject& box = scene.CreateObject(name);
  box.SetTag(tag);
  box.transform().SetPosition(center);
  box.AddComponent<kt::BoxCollider>().SetSize(size);
  return box;
}

GrindCol& GrindTest::Rail(const std::string& name, GrindType type, const glm::vec3& a, const glm::vec3& b, float depth) {
  kt::GameObject& line = scene.CreateObject(name);
  line.SetTag("GrindCollider");
  line.transform().SetPosition((a + b) * 0.5f);
  line.transform().SetRotation(kt::Transform::LookRotation(glm::normalize(b - a)));
  line.transform().SetLocalScale({1.0f, 1.0f, glm::length(b - a)});
  auto& bar = line.AddComponent<kt::BoxCollider>();
  bar.SetSize({0.1f, depth, 1.0f});
  bar.SetCenter({0.0f, -depth * 0.5f, 0.0f});

  kt::GameObject& trigger = scene.CreateObject(name + "Trigger", &line);
  trigger.SetTag("GrindCollider");
  auto& box = trigger.AddComponent<kt::BoxCollider>();
  box.SetTrigger(true);
  box.SetSize({0.9f, 0.8f, 1.0f});
  box.SetCenter({0.0f, 0.15f, 0.0f});
  trigger.AddComponent<EntrySpeed>().speed = &entrySpeed_;
  auto& col = trigger.AddComponent<GrindCol>();
  col.type = type;
  return col;
}

Skater& GrindTest::AddRider(const glm::vec3& at, bool isBot) {
  Skater& s = InstantiateSkater(scene, *skaterTemplate, at);
  DB::instance().Skaters.push_back(&s);
  if (isBot) {
    s.IsAi = true;
    s.StartSkater();
  } else {
    s.SetMySkater();
    s.SetData(nullptr, nullptr, &hud);
    s.OnRideEvent = [this, &s](Skater::RideEvent e, const TrickInfo* trick) {
      const bool railTrick = trick && (trick->Type == TrickInfo::TrickType::GRIND || trick->ID == 998);
      if (e == Skater::RideEvent::TrickSet && railTrick)
        contacts.push_back({trick->ID, glm::length(s.Rigi->velocity()), entrySpeed_});
    };
  }
  // Started riders face the origin; the tests want +z.
  s.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  s.yy = 0.0f;
  // The first cross-fade's time runs out before the rider is asked to ride.
  Step(10);
  s.MenuToSkate();
  Step(20);
  return s;
}

void GrindTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    scene.Tick(kt::Time::kFixedDeltaTime);
    scene.EndFrame();
  }
}

void GrindTest::Place(const glm::vec3& at, float heading, const glm::vec3& velocity) {
  rider->transform().SetPosition(at);
  rider->transform().SetRotation(SkaterMath::YawRotation(heading));
  rider->yy = heading;
  rider->Rigi->SetVelocity(velocity);
  rider->PreVel = velocity;  // a teleport is no wall to bounce off
}

void GrindTest::Roll(const glm::vec3& at, float heading, float speed) { Place(at, heading, Heading(heading) * speed); }

void GrindTest::Ollie() {
  rider->OllieBtnDown(nullptr);
  Step();
  rider->OllieBtnUp();
}
