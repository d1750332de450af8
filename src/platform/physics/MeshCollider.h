#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

namespace kt {

namespace physics {
struct TriangleMesh;
}

// A triangle mesh in the object's own frame, for static geometry (ramps, pipes, banks). Its triangles are
// solid from both sides. Under a Rigidbody it moves with the body, as a kinematic surface that never
// takes part in the body's own dynamics. Copies of the object share one mesh.
class MeshCollider : public Behaviour<MeshCollider, Collider> {
 public:
  // Three indices per triangle; triangles with an index outside `vertices` are dropped with a log line.
  void SetMesh(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices);
  std::size_t triangleCount() const;

 private:
  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& lossyScale) const override;

  std::shared_ptr<const physics::TriangleMesh> mesh_;
};

}  // namespace kt
