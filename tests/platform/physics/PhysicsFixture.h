/*
 * Gives each physics test a fresh scene with its PhysicsWorld, helpers that place simple bodies,
 * and a way to run fixed steps. Box adds a collider without a Rigidbody, so it stays put as a
 * static piece, while Ball adds both and moves when stepped.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace kt::test {

// A scene with its physics world and small builders for the usual test pieces.
class PhysicsFixture : public ::testing::Test {
 protected:
  Scene scene;
  // Taken from scene, so it must stay declared after it: members are initialized in order of
  // declaration.
  PhysicsWorld& physics = scene.System<PhysicsWorld>();

  GameObject& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size = glm::vec3(1.0f)) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(position);
    o.AddComponent<BoxCollider>().SetSize(size);
    return o;
  }
  // A 40 × 1 × 40 floor whose top face is at height 0.
  GameObject& Ground() {
    GameObject& g = Box("ground", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
    g.SetTag("Ground");
    return g;
  }
  GameObject& Ball(const std::string& name, const glm::vec3& position, float radius = 0.5f, float mass = 1.0f) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(position);
    o.AddComponent<SphereCollider>().SetRadius(radius);
    o.AddComponent<Rigidbody>().SetMass(mass);
    return o;
  }
  // One fixed step per frame.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      scene.Tick(Time::kFixedDeltaTime);
      scene.EndFrame();
    }
  }
  // Adding 0.5 rounds to the nearest step. Without it, a sum of floats that comes to 2.9999 steps
  // would be cut down to 2.
  int stepCount() const { return static_cast<int>(scene.time().fixedTime / Time::kFixedDeltaTime + 0.5); }

  bool RayDown(const glm::vec3& from, RaycastHit& hit, const QueryFilter& filter = {}) {
    return physics.Raycast(from, {0.0f, -1.0f, 0.0f}, hit, kInfinity, filter);
  }
};

}  // namespace kt::test
