#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace kt {

struct Material;
struct Mesh;
class MeshRenderer;

// The mesh of a pooled effect (sparks, dust): pieces of a fixed number of vertices and indices each, made
// once, of which only the first ones that are alive are drawn, in one piece of the mesh.

// The pool's mesh for `pieces` pieces of `verticesPerPiece` vertices in `color`, room for their indices
// (`indicesPerPiece` each, the caller's to add), and none of them drawn yet.
std::shared_ptr<Mesh> MakeEffectMesh(int pieces, int verticesPerPiece, int indicesPerPiece, const glm::vec4& color);
// An unlit, alpha-blended material for an effect whose vertex colours fade it (dust, marks, streaks).
std::shared_ptr<Material> MakeBlendedEffectMaterial(const std::string& name);
// Gives `renderer` the pool's mesh and material, casting and taking no shadows, hidden until pieces show.
void AttachEffectMesh(MeshRenderer& renderer, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
// Draws the first `pieces` pieces, their positions just written, with bounds round them.
void ShowFirstPieces(Mesh& mesh, int pieces, int verticesPerPiece, int indicesPerPiece);

}  // namespace kt
