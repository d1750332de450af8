/*
 * Builds the grind test park and puts the player's rider in motion on it. SetUp registers riders
 * and clips, places the recording sound and battle on "Attach", lays out the floor, boxes and
 * grind lines, and builds the skater template before adding the rider. During a ride, a rail
 * trigger first notes the incoming speed in entrySpeed_; the player's ride event then pairs it
 * with the speed after the rail in contacts.
 */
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
  LiveRiderTest::SetUp();
  RegisterRiders();
  RegisterClips();

  kt::GameObject& attach = scene.CreateObject("Attach");
  sound = &attach.AddComponent<RecordingSound>();
  battle = &attach.AddComponent<RecordingBattle>();

  Box("Ground", "Ground", {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f});
  rail = &Rail("rail", GrindType::RAIL, {0.0f, 0.25f, 10.0f}, {0.0f, 0.25f, 30.0f}, 0.25f);
  rail2 = &Rail("rail2", GrindType::RAIL, {0.0f, 0.25f, 34.0f}, {0.0f, 0.25f, 54.0f}, 0.25f);
  // Centre height 0.14 and height 0.28 put the top at 0.28; centre x -10 and width 2 put the side
  // at -9, just where the ledge line runs.
  Box("ledgeBox", "Jib", {-10.0f, 0.14f, 20.0f}, {2.0f, 0.28f, 20.0f});
  ledge = &Rail("ledge", GrindType::EDGE, {-9.0f, 0.28f, 10.0f}, {-9.0f, 0.28f, 30.0f}, 0.05f);
  Box("wall", "Jib", {11.0f, 0.75f, 20.0f}, {2.0f, 1.5f, 20.0f});
  lip = &Rail("lip", GrindType::PIPE, {10.0f, 1.5f, 10.0f}, {10.0f, 1.5f, 30.0f}, 0.05f);
  boost = &Rail("boost", GrindType::BOOST, {20.0f, 0.25f, 10.0f}, {20.0f, 0.25f, 60.0f}, 0.25f);

  skaterTemplate = &BuildSkaterTemplate(scene);
  rider = &AddRider(glm::vec3(0.0f));
}

GrindCol& GrindTest::Rail(const std::string& name, GrindType type, const glm::vec3& a, const glm::vec3& b, float depth) {
  kt::GameObject& line = scene.CreateObject(name);
  line.SetTag("GrindCollider");
  line.transform().SetPosition((a + b) * 0.5f);
  line.transform().SetRotation(kt::Transform::LookRotation(glm::normalize(b - a)));
  // Only z is scaled, by the line's length, so a collider size of 1 in z spans the whole line
  // while x and y stay in world units. The ends a and b must differ, or there is no direction to
  // normalize.
  line.transform().SetLocalScale({1.0f, 1.0f, glm::length(b - a)});
  auto& bar = line.AddComponent<kt::BoxCollider>();
  bar.SetSize({0.1f, depth, 1.0f});
  // Lowered by half its depth, so the bar's top lies on the line.
  bar.SetCenter({0.0f, -depth * 0.5f, 0.0f});

  kt::GameObject& trigger = scene.CreateObject(name + "Trigger", &line);
  trigger.SetTag("GrindCollider");
  auto& box = trigger.AddComponent<kt::BoxCollider>();
  box.SetTrigger(true);
  box.SetSize({0.9f, 0.8f, 1.0f});
  // Reaches from 0.25 below the line to 0.55 above it; for a rail at 0.25 that is from the floor
  // up to 0.8.
  box.SetCenter({0.0f, 0.15f, 0.0f});
  trigger.AddComponent<EntrySpeed>().speed = &entrySpeed_;
  auto& col = trigger.AddComponent<GrindCol>();
  col.type = type;
  return col;
}

Skater& GrindTest::AddRider(const glm::vec3& at, bool isBot) {
  Skater& s = NewRider(at, isBot);
  if (!isBot) {
    s.SetData(nullptr, nullptr, &hud);
    s.OnRideEvent = [this, &s](Skater::RideEvent e, const TrickInfo* trick) {
      // The coffin slide, 998, is let in by its id, whatever its type.
      const bool railTrick = trick && (trick->Type == TrickInfo::TrickType::GRIND || trick->ID == 998);
      if (e == Skater::RideEvent::TrickSet && railTrick)
        contacts.push_back({trick->ID, glm::length(s.Rigi->velocity()), entrySpeed_});
    };
  }
  MakeLive(s);
  return s;
}

void GrindTest::Place(const glm::vec3& at, float heading, const glm::vec3& velocity) {
  rider->transform().SetPosition(at);
  rider->transform().SetRotation(SkaterMath::YawRotation(heading));
  // The rider keeps its heading in yy as well, so both are set to agree.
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
