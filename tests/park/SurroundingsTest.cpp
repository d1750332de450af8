#include <gtest/gtest.h>

#include <vector>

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
  std::vector<glm::vec3> positions;
  int pieces = 0;
  for (const auto& child : root.children()) {
    if (child->name() != "surroundings") continue;
    ++pieces;
    for (const auto& component : child->components())
      EXPECT_EQ(dynamic_cast<const kt::Collider*>(component.get()), nullptr);
    const kt::Mesh& mesh = *child->GetComponent<kt::MeshRenderer>()->mesh;
    positions.insert(positions.end(), mesh.positions.begin(), mesh.positions.end());
  }
  EXPECT_GT(pieces, 4);  // in pieces, so what is behind the view can be left out
  ASSERT_GT(positions.size(), 1000u);
  int inside = 0;
  for (const glm::vec3& p : positions) inside += WithinParkEdge(p);
  EXPECT_EQ(inside, 0);
  // Something stands beyond every side.
  for (const glm::vec3& dir : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
    bool reached = false;
    for (const glm::vec3& p : positions) reached = reached || (glm::dot(p, dir) > kParkEdgeHalfSize + 100.0f && p.y > 5.0f);
    EXPECT_TRUE(reached) << dir.x << " " << dir.z;
  }
}

}  // namespace
