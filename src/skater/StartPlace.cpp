/*
 * Finds a free starting spot by dropping wide spheres from above and checking what each one hits
 * first. A candidate passes when a whole line of drops towards the facing point meets only ground.
 * Candidates run from the wanted spot outwards, and the first to pass wins.
 */
#include "skater/StartPlace.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "skater/SkaterTags.h"

namespace {

constexpr float kRiderRadius = 0.6f;  // wider than the body and its wall guard
constexpr float kDropFrom = 40.0f;    // above the tallest jib
constexpr float kRunUp = 10.0f;       // open ground ahead: enough to push up to full speed
constexpr float kRunUpStep = 1.0f;
constexpr float kRingStep = 2.0f;
constexpr float kFarthest = 40.0f;
constexpr int kDirections = 24;

// Nothing but the floor under a rider-wide column at `at`.
bool GroundOpen(kt::PhysicsWorld& physics, const glm::vec3& at) {
  kt::RaycastHit hit;
  const glm::vec3 top(at.x, at.y + kDropFrom, at.z);
  return physics.SphereCast(top, kRiderRadius, {0.0f, -1.0f, 0.0f}, hit, kDropFrom * 2.0f) &&
         hit.gameObject()->CompareTag(SkaterTags::kGround);
}

// `facing` is a point to ride towards, not a direction, and height is ignored. A spot nearer to it
// than kRunUp fails, which also keeps a zero vector out of normalize.
bool RunOpen(kt::PhysicsWorld& physics, const glm::vec3& from, const glm::vec3& facing) {
  glm::vec3 ahead(facing.x - from.x, 0.0f, facing.z - from.z);
  if (glm::length(ahead) < kRunUp) return false;
  ahead = glm::normalize(ahead);
  // Eleven drops from 0 to 10; at radius 0.6 neighbouring spheres overlap along the line.
  for (float d = 0.0f; d <= kRunUp; d += kRunUpStep)
    if (!GroundOpen(physics, from + ahead * d)) return false;
  return true;
}

}  // namespace

glm::vec3 OpenStartPlace(kt::Scene& scene, const glm::vec3& wanted, const glm::vec3& facing) {
  auto& physics = scene.System<kt::PhysicsWorld>();
  if (RunOpen(physics, wanted, facing)) return wanted;
  for (float r = kRingStep; r <= kFarthest; r += kRingStep) {
    for (int i = 0; i < kDirections; ++i) {
      const float a = glm::two_pi<float>() * static_cast<float>(i) / kDirections;
      // Angle 0 is +z, and i = 6 is a quarter turn, towards +x.
      const glm::vec3 at = wanted + glm::vec3(std::sin(a), 0.0f, std::cos(a)) * r;
      if (RunOpen(physics, at, facing)) return at;
    }
  }
  return wanted;
}
