#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

// The stage the galleries (and the benchmarks that ride them) stand their pieces on.

// A flat square of floor texture at height 0 round the origin, `halfSize` each way, the texture repeating
// every `tile` units. It casts no shadows: it is what the shadows fall on.
kt::GameObject& AddGalleryFloor(kt::Scene& scene, const std::string& name, float halfSize,
                                const std::string& texture = "Texture/jib/floor_01", float tile = 6.0f);

// A rail's grind line along +z, as a jib carries it: the bar under the line ("col", tagged "GrindCollider",
// origin on the line's `middle`, local z scale its `length`) reaching `depth` down, and under that the rail
// trigger "grindRail" with its GrindCol.
kt::GameObject& AddRailGrindLine(kt::Scene& scene, const glm::vec3& middle, float length, float depth,
                                 kt::GameObject* parent = nullptr);

// The scene's main camera, left where a behaviour of the gallery puts it.
kt::Camera& AddGalleryCamera(kt::Scene& scene);
// The scene's main camera at `position`, looking at `target`.
kt::Camera& AddGalleryCamera(kt::Scene& scene, const glm::vec3& position, const glm::vec3& target);

// Plays one clip on the rider below it over and over; air tricks hop so they read as in the park.
class ClipLooper : public kt::Behaviour<ClipLooper> {
 public:
  std::string clip;
  kt::Animator* animator = nullptr;

  void Start() override;
  void Update() override;

 private:
  static constexpr float kPause = 0.7f;
  static constexpr float kHopHeight = 0.8f;
  float length_ = 0.0f, elapsed_ = 0.0f;
  bool loop_ = false, hop_ = false;
  glm::vec3 ground_{0.0f};
};
