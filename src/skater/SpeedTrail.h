#pragma once
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace kt {
class GameObject;
class MeshRenderer;
struct Mesh;
}  // namespace kt

// Two faint streaks of air trailing from the board's back wheels when the rider goes flat out, thinning
// and fading within a third of a second. It follows its own object's motion (a child of the rider) and adds
// nothing to the ride. A fixed ring of points drawn as one mesh by the MeshRenderer on the same object;
// once awake it allocates nothing.
class SpeedTrail : public kt::Behaviour<SpeedTrail> {
 public:
  static constexpr int kPoints = 14;          // per streak
  static constexpr float kTopSpeed = 9.0f;    // metres per second from which the streaks show
  static constexpr float kLifetime = 0.3f;    // seconds a point of a streak lasts

  SpeedTrail() = default;
  // A copy follows its own rider.
  SpeedTrail(const SpeedTrail& other) : Behaviour(other) {}

  // Points of the streaks still showing.
  int pointCount() const { return count_; }

  void Awake() override;
  void Update() override;

 private:
  struct Point {
    glm::vec3 wheel[2]{};  // where the two streaks pass, in the world
    float age = 0.0f;
  };
  void rebuildMesh();

  std::array<Point, kPoints> points_{};  // a ring, newest at next_ - 1
  int count_ = 0, next_ = 0;
  glm::vec3 lastPosition_{0.0f};
  bool hasLastPosition_ = false;
  std::shared_ptr<kt::Mesh> mesh_;
  kt::MeshRenderer* renderer_ = nullptr;
};

// Adds the speed streaks behind a rider's board.
void AddSpeedTrail(kt::GameObject& rider);
