#include "skater/GrindCol.h"

#include <algorithm>
#include <cmath>

#include "core/DB.h"
#include "platform/physics/Collider.h"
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

float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
}  // namespace

Skater* GrindCol::riderOf(kt::Collider& other) {
  kt::GameObject& go = other.gameObject();
  if (!go.CompareTag(SkaterTags::kSkater)) return nullptr;
  // Looked up on every report: a destroyed bot's object may be followed by a new one at the same address.
  currentSkaterGo = &go;
  currentSkater = DB::instance().GetSkater(&go);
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
  // A sloped rail is met at the rider's own height; the rail's slope carries it from there.
  if (isSlope) p.y = rider.y;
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
  return true;
}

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
