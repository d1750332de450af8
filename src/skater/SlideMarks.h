#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace kt {
class GameObject;
class MeshRenderer;
struct Mesh;
}  // namespace kt
class Skater;

// The dark rubber the wheels leave on the ground while the rider brakes sideways in a power slide: two thin
// strips, one per pair of wheels, laid down piece by piece as the board slides and fading over a few
// seconds. It watches its rider's state (the Skater on its parent) and adds nothing to the ride. A fixed pool
// of pieces drawn as one mesh by the MeshRenderer on the same object; once awake it allocates nothing.
class SlideMarks : public kt::Behaviour<SlideMarks> {
 public:
  static constexpr int kCapacity = 96;

  SlideMarks() = default;
  // A copy watches its own rider and lays its own marks.
  SlideMarks(const SlideMarks& other) : Behaviour(other) {}

  // Lays a piece of the marks from `from` to `to` on ground whose up is `up` (world space).
  void Lay(const glm::vec3& from, const glm::vec3& to, const glm::vec3& up);
  int markCount() const { return count_; }

  void Awake() override;
  void Update() override;

 private:
  struct Mark {
    glm::vec3 from{0.0f}, to{0.0f}, up{0.0f, 1.0f, 0.0f};
    float age = 0.0f;
  };
  void rebuildMesh();

  Skater* skater_ = nullptr;
  std::vector<Mark> marks_;  // a ring: the oldest piece makes way for the newest
  int count_ = 0, next_ = 0;
  glm::vec3 lastLaid_{0.0f};
  bool sliding_ = false;
  std::shared_ptr<kt::Mesh> mesh_;
  kt::MeshRenderer* renderer_ = nullptr;
};

// Adds the slide marks under a rider's board.
void AddSlideMarks(kt::GameObject& rider);
