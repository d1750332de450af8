#include "skater/GrindCol.h"
#include "core/ProfileLink.h"

#include <algorithm>
#include <cmath>

#include "core/DB.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "skater/Skater.h"
#include "skater/SkaterGrind.h"
#include "skater/SkaterMath.h"
#include "skater/SkaterTags.h"

namespace {
// A board meets the rail from at most this far below it.
constexpr float kHighestStepUp = 0.3f;
// The point on the rail may lie at most this far (horizontally) from the rider on its first guess.
constexpr float kNearestContact = 1.0f;
// Pitches below this (degrees) are rounding, not a sloped rail.
constexpr float kLevel = 0.01f;
// A park holds the player and at most nine bots: room for all of them on one rail, kept from the start so
// that a rail first shared while riding does not allocate in the physics step.
constexpr size_t kParkRiders = 10;

float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
}  // namespace

Skater* GrindCol::riderOf(kt::Collider& other) {
  kt::GameObject& go = other.gameObject();
  if (!go.CompareTag(SkaterTags::kSkater)) return nullptr;
  // Looked up on every report: a destroyed bot's object may be followed by a new one at the same address.
  currentSkaterGo = &go;
  currentSkater = ProfileOf(*this).GetSkater(&go);
  return currentSkater && !currentSkater->IsOtherPeer ? currentSkater : nullptr;
}

void GrindCol::setDir() {
  const glm::vec3 e = transform().eulerAngles();
  isSlope = std::fabs(SkaterMath::SignedAngle(e.x)) >= kLevel;
  dir = isSlope ? glm::vec3(0.0f, e.y + 90.0f, e.z) : glm::vec3(0.0f, e.y + 90.0f, 0.0f);
}

glm::vec3 GrindCol::contactPoint(const glm::vec3& rider) const {
  // As far along the rail from its middle as the rider is from it, on the side nearer the rider.
  const glm::vec3 centre = transform().position();
  const float r = HorizontalDistance(centre, rider);
  const glm::vec3 along = kt::Transform::FromEuler(dir) * glm::vec3(r, 0.0f, 0.0f);
  glm::vec3 p = centre + along;
  if (HorizontalDistance(p, rider) > kNearestContact) p = centre - along;
  // Never past the rail's ends: a board meeting an end of the rail is put onto the end.
  const glm::vec3 a = transform().TransformPoint({0.0f, 0.0f, -0.5f}), b = transform().TransformPoint({0.0f, 0.0f, 0.5f});
  const glm::vec2 flat(b.x - a.x, b.z - a.z);
  const float length2 = glm::dot(flat, flat);
  float t = 0.5f;
  if (length2 > 1e-6f) {
    const float unclamped = glm::dot(glm::vec2(p.x - a.x, p.z - a.z), flat) / length2;
    t = std::clamp(unclamped, 0.0f, 1.0f);
    p += glm::vec3(flat.x, 0.0f, flat.y) * (t - unclamped);
  }
  // A sloped rail is met at the rider's own height, the rail's slope carrying it from there; but never
  // below the rail's line, where the board would be inside the bar (rolling into the rail's low end).
  if (isSlope) p.y = std::max(rider.y, glm::mix(a.y, b.y, t));
  return p;
}

bool GrindCol::mayGrind(const Skater* rider) const {
  return std::find(riders_.begin(), riders_.end(), rider) != riders_.end();
}

bool GrindCol::forget(const Skater* rider) {
  const auto it = std::find(riders_.begin(), riders_.end(), rider);
  if (it == riders_.end()) return false;
  riders_.erase(it);
  return true;
}

bool GrindCol::tryContact(Skater& rider) {
  setDir();
  grindable = rider.grind->IsGrind(dir.y, type);
  if (!grindable) return false;
  const glm::vec3 at = rider.transform().position();
  const glm::vec3 p = contactPoint(at);
  if (p.y > at.y + kHighestStepUp) return grindable = false;
  riders_.push_back(&rider);
  rider.grind->SetRailContactPoint(p, type);
  // Put onto a sloped rail, the board runs along the rail's slope from the first touch, not into its bar.
  if (isSlope && rider.grind->IsContactWaiting()) {
    const glm::vec3 line = transform().forward();
    rider.Rigi->SetVelocity(line * glm::dot(rider.Rigi->velocity(), line));
  }
  return true;
}

void GrindCol::Awake() { riders_.reserve(kParkRiders); }

void GrindCol::OnTriggerEnter(kt::Collider& other) {
  Skater* rider = riderOf(other);
  if (!rider || !rider->grind) return;
  forget(rider);
  tryContact(*rider);
}

void GrindCol::OnTriggerStay(kt::Collider& other) {
  Skater* rider = riderOf(other);
  if (!rider || !rider->grind) return;
  if (mayGrind(rider)) rider->grind->OnRail(type);
  else if (type == GrindType::PIPE) tryContact(*rider);
}

void GrindCol::OnTriggerExit(kt::Collider& other) {
  Skater* rider = riderOf(other);
  if (rider && rider->grind && forget(rider)) rider->grind->ExitRail(type);
}
