#pragma once
#include <glm/glm.hpp>

#include "content/RiderMesh.h"

// The pieces of the rider's look, modelled on the rider skeleton's bind pose. Each adds its solids to a
// builder with the bones they move with.
namespace rider {

enum class Sex { Man, Woman };

// How much of a person's skin shows: the body variant "t<top>p<pants>" (t0 bare arms, t1 short sleeves,
// t2 long sleeves; p0 shorts, p1 long pants).
struct SkinShown {
  int top = 1;
  int pants = 1;
};

// Default colours of the look a new player starts with.
namespace colors {
inline constexpr glm::vec4 kSkin{0.94f, 0.75f, 0.60f, 1.0f};
inline constexpr glm::vec4 kHair{0.28f, 0.17f, 0.10f, 1.0f};
inline constexpr glm::vec4 kShirt{0.96f, 0.96f, 0.94f, 1.0f};
inline constexpr glm::vec4 kPants{0.17f, 0.36f, 0.82f, 1.0f};
inline constexpr glm::vec4 kDeck{0.93f, 0.45f, 0.14f, 1.0f};
}  // namespace colors

// A person's skin (submesh 0) and face (submesh 1: eyes, brows and mouth).
// Each piece's vertices take `tint` (white when the material carries the colour), its details darker shades.
void AddPersonBody(RiderMeshBuilder& b, Sex sex, SkinShown shown, int sides = 8, const glm::vec4& tint = glm::vec4(1));
// Clothes and hair: each is one part model (first material), or baked into a low-detail body.
void AddShirt(RiderMeshBuilder& b, Sex sex, int sides = 8, const glm::vec4& tint = glm::vec4(1));
void AddPants(RiderMeshBuilder& b, Sex sex, int sides = 8, const glm::vec4& tint = glm::vec4(1));
void AddHair(RiderMeshBuilder& b, Sex sex, const glm::vec4& tint = glm::vec4(1));
// Shoes with their sole and stripe in the vertices, or all white for a texture to paint (`painted`).
void AddShoes(RiderMeshBuilder& b, bool painted = false);
// The skateboard on the board bone: deck (submesh 0), grip tape (1), trucks and wheels (2).
void AddSkateboard(RiderMeshBuilder& b);

// Whole bodies of their own: shell (submesh 0) and face or visor (submesh 1).
void AddRobot(RiderMeshBuilder& b);
void AddRobotFeet(RiderMeshBuilder& b);
void AddSkeletonBody(RiderMeshBuilder& b);
void AddBear(RiderMeshBuilder& b);
void AddBearFeet(RiderMeshBuilder& b);

}  // namespace rider
