/*
 * Measures in physics steps how long a rider stays out of bounds and puts it back once that has
 * lasted too long. FixedUpdate first drops entries of departed riders from lost_, then updates the
 * timers and hands an overdue rider to bringBack. The entries hold plain pointers used for
 * comparison, so the rider list decides who is still there.
 */
#include "park/RiderRescue.h"
#include "core/ProfileLink.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "core/DB.h"
#include "park/ParkGround.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "skater/StartPlace.h"

namespace {
constexpr size_t kRidersAtMost = 16;  // the player and every bot a park holds, with room to spare
}  // namespace

void RiderRescue::Awake() { lost_.reserve(kRidersAtMost); }

std::vector<RiderRescue::Lost>::iterator RiderRescue::find(const Skater& rider) {
  return std::find_if(lost_.begin(), lost_.end(), [&](const Lost& l) { return l.rider == &rider; });
}

void RiderRescue::FixedUpdate() {
  const float dt = scene().time().fixedDeltaTime;
  const std::vector<Skater*>& riders = ProfileOf(*this).Skaters;
  // Riders that left the park's list are forgotten.
  std::erase_if(lost_, [&](const Lost& l) { return std::find(riders.begin(), riders.end(), l.rider) == riders.end(); });
  for (Skater* rider : riders) {
    if (!rider || rider->IsOtherPeer || !rider->Tra || !rider->Rigi) continue;
    const glm::vec3 p = rider->Tra->position();
    auto it = find(*rider);
    // Height that is not a number fails this comparison, so such a rider counts as lost.
    if (p.y >= kBelowGround && WithinParkEdge(p)) {
      // The time must be unbroken: one step in bounds starts it again from zero.
      if (it != lost_.end()) it->seconds = 0.0f;
      continue;
    }
    if (it == lost_.end()) it = lost_.insert(lost_.end(), {rider, 0.0f});
    it->seconds += dt;
    if (it->seconds > kLostSeconds) {
      // Restarted before the move, so a rider that is still out afterwards gets another full wait
      // instead of a warp on the next step.
      it->seconds = 0.0f;
      bringBack(*rider);
    }
  }
}

void RiderRescue::bringBack(Skater& rider) {
  const glm::vec3 from = rider.Tra->position();
  const float h = kParkEdgeHalfSize - kEdgeMargin;
  // Where it left the park (or the middle, for a place that is no number).
  glm::vec3 near(std::isfinite(from.x) ? std::clamp(from.x, -h, h) : 0.0f, 0.0f,
                 std::isfinite(from.z) ? std::clamp(from.z, -h, h) : 0.0f);
  // The middle is the origin, so -near points to it: from (40, 0, -30) the direction is (-40, 0,
  // 30).
  const glm::vec3 start = OpenStartPlace(scene(), near, -near);
  kt::Log("A rider at " + std::to_string(from.x) + "," + std::to_string(from.y) + "," + std::to_string(from.z) +
          " was out of the park; brought back to " + std::to_string(start.x) + ",0," + std::to_string(start.z));
  rider.Rigi->SetVelocity(glm::vec3(0.0f));
  rider.Rigi->SetAngularVelocity(glm::vec3(0.0f));
  rider.Warp(start);
  rider.Fall();
}
