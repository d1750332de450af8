#pragma once
#include <memory>

namespace kt {

struct Material;
struct Mesh;
class MeshRenderer;

// The mesh of a pooled effect (sparks, dust): pieces of a fixed number of vertices and indices each, made
// once, of which only the first ones that are alive are drawn, in one piece of the mesh.

// Gives `renderer` the pool's mesh and material, casting and taking no shadows, hidden until pieces show.
void AttachEffectMesh(MeshRenderer& renderer, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
// Draws the first `pieces` pieces, their positions just written, with bounds round them.
void ShowFirstPieces(Mesh& mesh, int pieces, int verticesPerPiece, int indicesPerPiece);

}  // namespace kt
