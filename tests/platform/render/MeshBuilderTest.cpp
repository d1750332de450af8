/*
 * Checks the geometry that the mesh builder writes and the camera's mapping between world and
 * screen. Solids are tested triangle by triangle for facing outwards, submeshes by their index
 * ranges, and the camera by projecting points and sending a ray back through the resulting pixel.
 */
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"

namespace kt {
namespace {

// Every triangle must face out of its solid: the renderer culls the others.
void ExpectWoundOutwards(const Mesh& mesh, const glm::vec3& inside) {
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const glm::vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                    c = mesh.positions[mesh.indices[i + 2]];
    // The cross product follows the winding order, and its length is twice the triangle's area, so
    // a near-zero length means there is no direction to test.
    const glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::length(n) < 1e-5f) continue;  // degenerate pole triangles of a sphere
    const glm::vec3 centre = (a + b + c) / 3.0f;
    EXPECT_GT(glm::dot(n, centre - inside), 0.0f) << "triangle " << i / 3;
    // The stored normal must agree with the winding, or the face would be lit from the wrong side.
    EXPECT_GT(glm::dot(n, mesh.normals[mesh.indices[i]]), 0.0f) << "triangle " << i / 3;
  }
}

TEST(MeshBuilder, SolidsAreWoundOutwards) {
  Mesh box, cylinder, sphere, faceted;
  MeshBuilder(box).AddBox({1, 2, 3}, {2, 1, 4});
  MeshBuilder(cylinder).AddCylinder({0, 1, 0}, 0.5f, 2.0f, 12);
  MeshBuilder(faceted).AddCylinder({0, 1, 0}, 0.5f, 2.0f, 6, false);
  MeshBuilder(sphere).AddSphere({0, 0, 0}, 1.0f, 8, 12);
  ExpectWoundOutwards(box, {1, 2, 3});
  ExpectWoundOutwards(cylinder, {0, 1, 0});
  ExpectWoundOutwards(faceted, {0, 1, 0});
  ExpectWoundOutwards(sphere, {0, 0, 0});
}

TEST(MeshBuilder, SubmeshesSplitTheIndexList) {
  Mesh mesh;
  MeshBuilder b(mesh);
  b.AddBox({0, 0, 0}, {1, 1, 1});
  b.BeginSubmesh();
  b.AddBox({0, 1, 0}, {1, 1, 1});
  b.AddBox({0, 2, 0}, {1, 1, 1});
  b.Finish();
  ASSERT_EQ(mesh.submeshCount(), 2u);
  // A box has 6 faces of 2 triangles, so 36 indices; the second submesh starts right after them
  // and holds two boxes, 72.
  EXPECT_EQ(mesh.submesh(0).indexCount, 36u);
  EXPECT_EQ(mesh.submesh(1).firstIndex, 36u);
  EXPECT_EQ(mesh.submesh(1).indexCount, 72u);
  // The top box is centred at y = 2 with height 1, so the bounds span both submeshes.
  EXPECT_EQ(mesh.boundsMax, glm::vec3(0.5f, 2.5f, 0.5f));
}

TEST(Camera, ProjectsWithPlusXOnTheRightAndYUp) {
  Scene scene;
  GameObject& o = scene.CreateObject("camera");
  Camera& camera = o.AddComponent<Camera>();
  camera.pixelSize = {1920, 1080};
  o.transform().SetPosition({0, 0, -10});
  const glm::vec3 right = camera.WorldToScreenPoint({1, 0, 0});
  const glm::vec3 up = camera.WorldToScreenPoint({0, 1, 0});
  const glm::vec3 centre = camera.WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 960, 1e-2);
  EXPECT_NEAR(centre.y, 540, 1e-2);
  // The z of a screen point is the depth in world units: the camera stands 10 before the origin.
  EXPECT_NEAR(centre.z, 10, 1e-4);
  EXPECT_GT(right.x, centre.x);
  EXPECT_GT(up.y, centre.y);
  const Camera::Ray ray = camera.ScreenPointToRay({960, 540});
  EXPECT_NEAR(ray.direction.z, 1.0f, 1e-4);
  const Camera::Ray toRight = camera.ScreenPointToRay({right.x, right.y});
  // Follows the ray to the plane z = 0, where it must arrive at the point (1, 0, 0) that gave the
  // pixel.
  const glm::vec3 hit = toRight.origin + toRight.direction * ((0.0f - toRight.origin.z) / toRight.direction.z);
  EXPECT_NEAR(hit.x, 1.0f, 1e-3);
  EXPECT_NEAR(hit.y, 0.0f, 1e-3);
}

}  // namespace
}  // namespace kt
