#include "park/ParkGround.h"

#include <glm/glm.hpp>
#include <memory>

#include "content/ParkSurroundings.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr float kBackfieldDrop = 0.02f;  // just below the ground, so the two never fight where they meet
constexpr float kSlabSize = 5.0f;        // one texture tile of the backfield, as the ground's while riding
constexpr float kWallHeight = 1.2f;
constexpr float kWallThickness = 1.0f;
// The wall's collider: high above any jump, and thick enough that no speed carries a rider through it in
// one physics step.
constexpr float kEdgeHoldHeight = 200.0f;
constexpr float kEdgeHoldThickness = 20.0f;
constexpr float kGroundThickness = 2.0f;
const char* const kFirstGroundTexture = "Texture/jib/floor_01";

// Pushes to the four arrays together, so one index means the same vertex in all of them. The fixed
// upward normal suits level faces only.
void AddVertex(kt::Mesh& mesh, const glm::vec3& p, const glm::vec2& uv) {
  mesh.positions.push_back(p);
  mesh.normals.push_back({0, 1, 0});
  mesh.uvs.push_back(uv);
  mesh.colors.push_back(glm::vec4(1.0f));
}

// Needs x0 < x1 and z0 < z1: the corners are laid so that both triangles then face up, and
// swapping one pair would turn them face down.
void AddUpQuad(kt::Mesh& mesh, float x0, float z0, float x1, float z1, float y, float uvPerUnit, float uvOffset) {
  // Taken before the corners are pushed, so that a second quad in the same mesh starts at index 4,
  // not 0.
  const auto base = static_cast<uint32_t>(mesh.positions.size());
  const auto uv = [&](float x, float z) { return glm::vec2(x * uvPerUnit + uvOffset, z * uvPerUnit + uvOffset); };
  AddVertex(mesh, {x0, y, z0}, uv(x0, z0));
  AddVertex(mesh, {x0, y, z1}, uv(x0, z1));
  AddVertex(mesh, {x1, y, z1}, uv(x1, z1));
  AddVertex(mesh, {x1, y, z0}, uv(x1, z0));
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

std::shared_ptr<kt::Material> GroundMaterial(const char* name) {
  auto material = kt::Material::Make(name, glm::vec4(1.0f));
  material->mainTexture = kt::Resources::Load<kt::Texture>(kFirstGroundTexture);
  material->specular = 0.02f;
  return material;
}

// The slab riders roll on: its texture spans it once, so the editor's tiling counts tiles per ground.
void AddGround(kt::GameObject& root) {
  kt::GameObject& ground = root.AddChild("ground");
  ground.SetTag("Ground");
  auto mesh = std::make_shared<kt::Mesh>();
  const float h = kParkGroundHalfSize;
  // With h = 250 the scale is 0.002 per unit, so x = -250 gives 0 and x = 250 gives 0.002 * 250 +
  // 0.5 = 1.
  AddUpQuad(*mesh, -h, -h, h, h, 0.0f, 0.5f / h, 0.5f);
  mesh->RecalculateBounds();
  auto& renderer = ground.AddComponent<kt::MeshRenderer>(mesh, GroundMaterial("ground"));
  renderer.castShadows = false;
  auto& collider = ground.AddComponent<kt::BoxCollider>();
  collider.SetSize({2 * h, kGroundThickness, 2 * h});
  // The box is 2 thick and centred at y = -1, so its top face meets the drawn surface at 0.
  collider.SetCenter({0, -kGroundThickness * 0.5f, 0});
}

// Four strips round the ground: the park's floor running on under the wall as the pavement outside it, in
// slabs of the riding ground's size, so the two meet without a seam.
void AddBackfield(kt::GameObject& root) {
  kt::GameObject& backfield = root.AddChild("backfield");
  auto mesh = std::make_shared<kt::Mesh>();
  const float h = kParkGroundHalfSize, far = kParkEdgeHalfSize + kPavementWidth, y = -kBackfieldDrop;
  const float uv = 1.0f / kSlabSize;
  AddUpQuad(*mesh, -far, -far, far, -h, y, uv, 0);
  AddUpQuad(*mesh, -far, h, far, far, y, uv, 0);
  AddUpQuad(*mesh, -far, -h, -h, h, y, uv, 0);
  AddUpQuad(*mesh, h, -h, far, h, y, uv, 0);
  mesh->RecalculateBounds();
  backfield.AddComponent<kt::MeshRenderer>(mesh, GroundMaterial("backfield")).castShadows = false;
}

// The neighbourhood beyond the pavement, drawn only: it stands outside the wall and has no collider.
void AddSurroundings(kt::GameObject& root) {
  auto material = kt::Material::Make("surroundings", glm::vec4(1.0f));
  material->specular = 0.02f;
  for (auto& mesh : BuildParkSurroundings(kParkEdgeHalfSize, kWallHeight)) {
    auto& renderer = root.AddChild("surroundings").AddComponent<kt::MeshRenderer>(std::move(mesh), material);
    renderer.castShadows = false;
    renderer.receiveShadows = false;
  }
}

void AddWalls(kt::GameObject& root) {
  auto material = kt::Material::Make("wallguard", {0.70f, 0.69f, 0.66f, 1.0f});
  material->mainTexture = kt::Resources::Load<kt::Texture>("Texture/jib/concrete");
  material->textureScale = glm::vec2(0.5f);
  const float length = 2 * kParkEdgeHalfSize + 2 * kWallThickness;
  const float holdLength = 2 * kParkEdgeHalfSize + 2 * kEdgeHoldThickness;
  // Each side: the outward direction; the wall and its collider stand outside the edge line.
  const glm::vec3 outwards[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}};
  for (const glm::vec3& out : outwards) {
    kt::GameObject& wall = root.AddChild("wallguard");
    wall.SetTag("Ground");
    const glm::vec3 along = glm::abs(glm::vec3(out.z, 0, out.x));
    const glm::vec3 size = along * length + glm::abs(out) * kWallThickness + glm::vec3(0, kWallHeight, 0);
    auto mesh = std::make_shared<kt::Mesh>();
    kt::MeshBuilder builder(*mesh);
    builder.AddBox(out * (kParkEdgeHalfSize + kWallThickness * 0.5f) + glm::vec3(0, kWallHeight * 0.5f, 0), size);
    builder.Finish();
    wall.AddComponent<kt::MeshRenderer>(mesh, material);
    auto& collider = wall.AddComponent<kt::BoxCollider>();
    collider.SetSize(along * holdLength + glm::abs(out) * kEdgeHoldThickness + glm::vec3(0, kEdgeHoldHeight, 0));
    collider.SetCenter(out * (kParkEdgeHalfSize + kEdgeHoldThickness * 0.5f) + glm::vec3(0, kEdgeHoldHeight * 0.5f, 0));
  }
}

}  // namespace

void AddParkGround(kt::GameObject& root) {
  AddGround(root);
  AddBackfield(root);
  AddWalls(root);
  AddSurroundings(root);
}
