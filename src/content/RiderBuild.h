#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/RiderMesh.h"
#include "platform/render/Material.h"

namespace kt {
class Animator;
class GameObject;
}  // namespace kt

// What the rider's body and part models are made with.
namespace rider {

using MaterialList = std::vector<std::shared_ptr<kt::Material>>;

std::shared_ptr<kt::Mesh> BuildMesh(const std::function<void(RiderMeshBuilder&)>& build);
std::shared_ptr<kt::Material> Cloth(const std::string& name, const glm::vec4& color, float specular = 0.04f);
// A child holding one skinned piece, moved by `body` (if given).
kt::GameObject& AddPart(kt::GameObject& parent, const std::string& name, std::shared_ptr<kt::Mesh> mesh,
                        MaterialList materials, kt::Animator* body);
// Texture coordinates of the vertices of submesh `submesh` (every vertex when negative) from their
// bind-pose position and normal.
void MapUvs(kt::Mesh& mesh, int submesh, const std::function<glm::vec2(const glm::vec3&, const glm::vec3&)>& uv);

// Garments wrap a texture laid out in two halves, the front left and the back right, x across and height
// down; shoes and decks spread one texture over each piece.
glm::vec2 GarmentUv(const glm::vec3& p, const glm::vec3& n, float top, float height);
void MapShoeUvs(kt::Mesh& mesh);
void MapDeckUvs(kt::Mesh& mesh);

}  // namespace rider
