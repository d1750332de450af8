#include "skater/SkaterRun.h"

#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "skater/SkaterGrind.h"
#include "skater/SkaterMath.h"
#include "skater/SkaterState.h"
#include "skater/SkaterTags.h"

using State = SkaterState::State;

namespace {
// What a walker stands on: the floor, jibs, their rails and the step plates.
bool IsFooting(const kt::GameObject& o) { return SkaterTags::IsRideable(o) || o.CompareTag(SkaterTags::kRunPlate); }

// The step plates below `o`. Hidden plates are found too (they are hidden by switching them off), but
// nothing below a switched-off object that is no plate: templates and hidden parks keep their own.
void CollectPlates(kt::GameObject& o, std::vector<kt::GameObject*>& plates) {
  if (o.destroyed()) return;
  if (o.CompareTag(SkaterTags::kRunPlate)) {
    plates.push_back(&o);
    return;
  }
  if (!o.activeSelf()) return;
  for (const auto& child : o.children()) CollectPlates(*child, plates);
}
}  // namespace

void SkaterRun::Init() {
  skater = GetComponent<Skater>();
  InitStepPlate();
}

void SkaterRun::InitStepPlate() {
  // Collected afresh whenever they are shown or hidden: the park may have been rebuilt since.
  plates.clear();
  for (const auto& root : scene().roots()) CollectPlates(*root, plates);
  if (!skater || skater->IsAi) return;
  for (kt::GameObject* plate : plates) plate->SetActive(OnRun);
}

void SkaterRun::RunStart() {
  if (!skater || !skater->skst) return;
  SkaterState& st = *skater->skst;
  // Stepping off in the middle of a grind leaves the rail; the grind would otherwise hold the rider in
  // its state, where no on-foot state can follow.
  if (skater->grind && skater->grind->grindType != SkaterGrind::GrindType::NONE) {
    skater->grind->grindType = SkaterGrind::GrindType::NONE;
    skater->grind->StopSparks();
  }
  if (st.state == State::GRIND) st.ToState(State::IDLE, false);
  st.ToState(State::RUNWAIT, false);
  OnRun = true;
  InitStepPlate();
}

void SkaterRun::RunEnd() {
  if (!skater || !skater->skst) return;
  skater->skst->ToState(State::IDLE, false);
  OnRun = false;
  InitStepPlate();
}

void SkaterRun::RunUpdate() {
  if (!skater || !skater->skst || !skater->Rigi) return;
  Skater& rider = *skater;
  SkaterState& st = *rider.skst;
  kt::Transform& t = rider.transform();
  kt::Rigidbody& body = *rider.Rigi;

  // Feet on the ground: stand on it as it slopes. Well above it: a hop (or a fall) is under way.
  if (scene().System<kt::PhysicsWorld>().Raycast(rider.CenterOfBalance->position(), -t.up(), hit_, 100.0f) &&
      IsFooting(*hit_.gameObject())) {
    if (hit_.distance > 1.2f || st.state == State::RUNJUMP) {
      if (hit_.distance > 1.5f && st.state != State::RUNJUMP) st.ToState(State::RUNJUMP, false);
      return;
    }
    rider.blendRotation(rider.groundAligned(hit_), 0.3f);
  }
  if (st.state == State::RUNRANDING) return;

  if (glm::length(rider.VecPush) > 0.1f) {
    const float a = SkaterMath::StickAngle(rider.VecPush);
    if (std::fabs(a) < 30.0f) {
      st.ToState(State::RUN, false);
      rider.yy += a / 100.0f;
      body.SetVelocity(t.forward() * runSpeed);
    } else if ((a > 150.0f || a < -150.0f) && glm::length(body.velocity()) > 0.0f) {
      st.ToState(State::RUNWAIT, false);
      body.SetVelocity(glm::vec3(0.0f));
    } else if (st.state == State::RUNJUMP) {
      // Steering in the air pushes sideways across the flight path.
      const glm::vec3 v = body.velocity();
      if (glm::length(v) > 0.0f)
        body.AddForce(SkaterMath::YawRotation(90.0f) * glm::normalize(v) * (a > 0.0f ? 200.0f : -200.0f));
    } else {
      rider.yy += a / 50.0f;
      switch (st.state) {
        case State::RUNTURNRIGHT:
        case State::RUNTURNLEFT:
        case State::RUNWAIT: body.SetVelocity(glm::vec3(0.0f)); break;
        case State::RUN: body.SetVelocity(t.forward() * runSpeed); break;
        default:
          if (a != 0.0f) st.ToState(a > 0.0f ? State::RUNTURNRIGHT : State::RUNTURNLEFT, false);
          break;
      }
    }
    if (rider.grind && rider.grind->railSlowTime > 0.0f) rider.grind->railSlowTime = 0.0f;
  } else if (!rider.grind || rider.grind->grindType == SkaterGrind::GrindType::NONE) {
    // Letting go of the stick stops a walker at once.
    st.ToState(State::RUNWAIT, false);
    body.SetVelocity(glm::vec3(0.0f));
  }
}

