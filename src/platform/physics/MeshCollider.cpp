#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PrimitiveShapes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"

namespace kt::physics {

// Triangles and their bounding-volume tree, built once and shared by every copy of the collider.
struct TriangleMesh {
  std::vector<glm::vec3> vertices;
  std::vector<std::int32_t> indices;
  btTriangleIndexVertexArray arrays;
  std::unique_ptr<btBvhTriangleMeshShape> tree;
};

namespace {

// A scaled view of a shared mesh that keeps the mesh alive as long as the view.
class SharedMeshShape : public btScaledBvhTriangleMeshShape {
 public:
  SharedMeshShape(std::shared_ptr<const TriangleMesh> mesh, const btVector3& scale)
      : btScaledBvhTriangleMeshShape(mesh->tree.get(), scale), mesh_(std::move(mesh)) {}

 private:
  std::shared_ptr<const TriangleMesh> mesh_;
};

// The shared mesh itself, for objects at scale 1. Bullet sweeps a sphere along a plain mesh's tree, but over a
// scaled view it tests every triangle in the sweep's box: a bot's long probes across a park cost ten times
// as much.
class SharedTreeShape : public btBvhTriangleMeshShape {
 public:
  explicit SharedTreeShape(std::shared_ptr<const TriangleMesh> mesh)
      : btBvhTriangleMeshShape(const_cast<btTriangleIndexVertexArray*>(&mesh->arrays), true, false),
        mesh_(std::move(mesh)) {
    setOptimizedBvh(mesh_->tree->getOptimizedBvh());
  }

 private:
  std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace
}  // namespace kt::physics

namespace kt {

void MeshCollider::SetMesh(const std::vector<glm::vec3>& vertices, const std::vector<std::uint32_t>& indices) {
  auto mesh = std::make_shared<physics::TriangleMesh>();
  mesh->vertices = vertices;
  mesh->indices.reserve(indices.size() - indices.size() % 3);
  size_t dropped = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size()) {
      ++dropped;
      continue;
    }
    for (size_t k = 0; k < 3; ++k) mesh->indices.push_back(static_cast<std::int32_t>(indices[i + k]));
  }
  if (dropped > 0)
    Log("MeshCollider on \"" + gameObject().name() + "\": dropped " + std::to_string(dropped) +
        " triangles with indices outside the vertex list");
  mesh_.reset();
  if (!mesh->indices.empty()) {
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh->indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::int32_t);
    part.m_numVertices = static_cast<int>(mesh->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices.data());
    part.m_vertexStride = sizeof(glm::vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    mesh->arrays.addIndexedMesh(part, PHY_INTEGER);
    mesh->tree = std::make_unique<btBvhTriangleMeshShape>(&mesh->arrays, true);
    mesh_ = std::move(mesh);
  }
  ShapeChanged();
}

std::size_t MeshCollider::triangleCount() const { return mesh_ ? mesh_->indices.size() / 3 : 0; }

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& lossyScale) const {
  if (!mesh_) return nullptr;
  // Keep the sign (a mirror), but never scale to nothing.
  if (lossyScale == glm::vec3(1.0f)) return std::make_unique<physics::SharedTreeShape>(mesh_);
  auto safe = [](float s) { return s < 0.0f ? -physics::Extent(s) : physics::Extent(s); };
  return std::make_unique<physics::SharedMeshShape>(
      mesh_, btVector3(safe(lossyScale.x), safe(lossyScale.y), safe(lossyScale.z)));
}

}  // namespace kt
