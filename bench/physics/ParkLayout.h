#pragma once
// One park for both halves of the benchmark: 150 static colliders (floor, boxes, rails, ramps) and ten
// riders, laid out the same way on every run.
#include <cmath>
#include <glm/glm.hpp>
#include <vector>

namespace bench {

struct StaticPiece {
  enum class Kind { Box, Rail, Ramp } kind;
  glm::vec3 position;
  float yawDegrees;
  glm::vec3 size;  // box size; rail: (radius, length, 0); ramp: x, y, z extent
};

struct Rider {
  glm::vec3 position;
  glm::vec3 velocity;
};

constexpr int kStatics = 150;
constexpr int kRiders = 10;
constexpr int kRaysPerStep = 20;
constexpr float kStep = 0.02f;
constexpr float kRiderMass = 60.0f;
constexpr float kRiderRadius = 0.5f;

inline std::vector<StaticPiece> Statics() {
  std::vector<StaticPiece> pieces;
  pieces.push_back({StaticPiece::Kind::Box, {0.0f, -0.5f, 0.0f}, 0.0f, {120.0f, 1.0f, 120.0f}});
  for (int i = 1; i < kStatics; ++i) {
    const float x = -50.0f + 8.0f * static_cast<float>(i % 13);
    const float z = -50.0f + 9.0f * static_cast<float>(i / 13);
    const float yaw = static_cast<float>((i * 37) % 360);
    if (i % 7 == 0) {
      pieces.push_back({StaticPiece::Kind::Ramp, {x, 0.0f, z}, yaw, {3.0f, 1.2f, 3.0f}});
    } else if (i % 5 == 0) {
      pieces.push_back({StaticPiece::Kind::Rail, {x, 0.6f, z}, yaw, {0.08f, 4.0f, 0.0f}});
    } else {
      const float h = 0.3f + 0.1f * static_cast<float>(i % 6);
      pieces.push_back({StaticPiece::Kind::Box, {x, h * 0.5f, z}, yaw, {2.0f, h, 1.5f}});
    }
  }
  return pieces;
}

inline std::vector<Rider> Riders() {
  std::vector<Rider> riders;
  for (int i = 0; i < kRiders; ++i) {
    const float a = 0.628f * static_cast<float>(i);
    riders.push_back(
        {{20.0f * std::cos(a), 0.5f, 20.0f * std::sin(a)}, {-8.0f * std::sin(a), 0.0f, 8.0f * std::cos(a)}});
  }
  return riders;
}

// The ramp's triangles (a wedge rising along +z) in its own frame.
inline void RampMesh(const glm::vec3& s, std::vector<glm::vec3>& vertices, std::vector<unsigned>& indices) {
  const float x = s.x * 0.5f, y = s.y, z = s.z * 0.5f;
  vertices = {{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, {-x, y, z}, {x, y, z}};
  indices = {0, 4, 5, 0, 5, 1, 3, 2, 5, 3, 5, 4, 0, 3, 4, 1, 5, 2, 0, 1, 2, 0, 2, 3};
}

// The game's per-step steering: each rider is pushed towards a circle around the park's centre at 8 m/s,
// so the riders keep rolling over the jibs for as long as the benchmark runs.
inline glm::vec3 SteeringForce(const glm::vec3& position, const glm::vec3& velocity) {
  glm::vec3 radial(position.x, 0.0f, position.z);
  const float r = std::max(glm::length(radial), 1.0f);
  radial /= r;
  const glm::vec3 tangent(-radial.z, 0.0f, radial.x);
  const glm::vec3 wanted = tangent * 8.0f + radial * (20.0f - r) * 0.5f;
  glm::vec3 delta = wanted - velocity;
  delta.y = 0.0f;
  return delta * (kRiderMass / kStep * 0.1f);
}

}  // namespace bench
