#include <gtest/gtest.h>

#include "content/ParkSurroundings.h"
#include "park/ParkGround.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

// The neighbourhood stands wholly outside the park's edge (nothing of it on the riding ground), fills the
// ring round it in every direction, and adds no collider: the wall's collider alone holds riders in.
TEST(Surroundings, StandOutsideTheEdgeWithoutColliders) {
  kt::Scene scene("park");
  kt::GameObject& root = scene.CreateObject("park");
  AddParkGround(root);
  const kt::GameObject* place = root.FindChild("surroundings");
  ASSERT_NE(place, nullptr);
  for (const auto& component : place->components())
    EXPECT_EQ(dynamic_cast<const kt::Collider*>(component.get()), nullptr);
  const kt::Mesh& mesh = *place->GetComponent<kt::MeshRenderer>()->mesh;
  ASSERT_GT(mesh.vertexCount(), 1000u);
  int inside = 0;
  for (const glm::vec3& p : mesh.positions) inside += WithinParkEdge(p);
  EXPECT_EQ(inside, 0);
  // Something stands beyond every side.
  for (const glm::vec3& dir : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
    bool reached = false;
    for (const glm::vec3& p : mesh.positions) reached = reached || (glm::dot(p, dir) > kParkEdgeHalfSize + 100.0f && p.y > 5.0f);
    EXPECT_TRUE(reached) << dir.x << " " << dir.z;
  }
}

}  // namespace
