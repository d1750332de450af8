#include "park/JibFootShade.h"

#include <algorithm>
#include <array>
#include <vector>

#include "park/ParkEditor.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

// Just above the ground, so the shade never fights it for depth.
constexpr float kShadeHeight = 0.02f;
// A piece whose bottom is higher than this stands on something else, or in the air: it shades nothing.
constexpr float kStandsOnGround = 0.3f;
// How far the shade reaches out from a footprint, by the piece's height.
constexpr float kReachPerHeight = 0.35f, kLeastReach = 0.25f, kMostReach = 0.9f;
constexpr float kEdgeShade = 0.32f, kUnderShade = 0.22f;

// The footprint of one piece on the ground: its four corners, in order round it.
struct Footprint {
  std::array<glm::vec3, 4> corners;
  float height;
};

// The bottom face of the piece's box in the world, when the piece stands on the ground.
bool FootprintOf(const kt::MeshRenderer& renderer, Footprint& out) {
  const kt::Mesh& mesh = *renderer.mesh;
  const glm::mat4 world = renderer.gameObject().transform().localToWorldMatrix();
  const glm::vec3 lo = mesh.boundsMin, hi = mesh.boundsMax;
  float bottom = 1e30f, top = -1e30f;
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 p(world * glm::vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1.0f));
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
  if (bottom > kStandsOnGround || top <= 0.0f) return false;
  const glm::vec3 local[4] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}};
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 p(world * glm::vec4(local[i], 1.0f));
    out.corners[static_cast<size_t>(i)] = {p.x, kShadeHeight, p.z};
  }
  out.height = top - std::max(bottom, 0.0f);
  return true;
}

bool CastsShade(const kt::MeshRenderer& renderer) {
  if (!renderer.isActiveAndEnabled() || !renderer.mesh || renderer.mesh->positions.empty()) return false;
  // Glows and see-through pieces cast no shade.
  return std::none_of(renderer.materials.begin(), renderer.materials.end(),
                      [](const auto& m) { return m && (m->transparent || m->unlit || m->overlay); });
}

void AddShade(kt::Mesh& mesh, const Footprint& f) {
  const float reach = std::clamp(f.height * kReachPerHeight, kLeastReach, kMostReach);
  const glm::vec3 middle = (f.corners[0] + f.corners[1] + f.corners[2] + f.corners[3]) * 0.25f;
  const auto base = static_cast<uint32_t>(mesh.positions.size());
  auto vertex = [&](const glm::vec3& p, float shade) {
    mesh.positions.push_back(p);
    mesh.normals.emplace_back(0.0f, 1.0f, 0.0f);
    mesh.uvs.emplace_back(0.0f);
    mesh.colors.emplace_back(0.0f, 0.0f, 0.0f, shade);
  };
  vertex(middle, kUnderShade);
  for (const glm::vec3& c : f.corners) vertex(c, kEdgeShade);
  for (int i = 0; i < 4; ++i) {
    // Out from each corner along the two sides that meet there, and across the corner.
    const glm::vec3 c = f.corners[static_cast<size_t>(i)];
    const glm::vec3 prev = f.corners[static_cast<size_t>((i + 3) % 4)], next = f.corners[static_cast<size_t>((i + 1) % 4)];
    const glm::vec3 awayPrev = glm::length(c - prev) > 1e-4f ? glm::normalize(c - prev) : glm::vec3(0.0f);
    const glm::vec3 awayNext = glm::length(c - next) > 1e-4f ? glm::normalize(c - next) : glm::vec3(0.0f);
    vertex(c + awayNext * reach, 0.0f);               // beside the side to the previous corner
    vertex(c + (awayPrev + awayNext) * reach, 0.0f);  // off the corner
    vertex(c + awayPrev * reach, 0.0f);               // beside the side to the next corner
  }
  auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
    // Wound to face up, whichever way round the corners run.
    const glm::vec3 n = glm::cross(mesh.positions[base + b] - mesh.positions[base + a],
                                   mesh.positions[base + c] - mesh.positions[base + a]);
    mesh.indices.insert(mesh.indices.end(), {base + a, n.y >= 0.0f ? base + b : base + c, n.y >= 0.0f ? base + c : base + b});
  };
  auto quad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  };
  for (uint32_t i = 0; i < 4; ++i) {
    const uint32_t corner = 1 + i, next = 1 + (i + 1) % 4;
    const uint32_t ring = 5 + i * 3, nextRing = 5 + ((i + 1) % 4) * 3;
    triangle(0, corner, next);                        // under the piece
    quad(corner, ring, ring + 1, ring + 2);           // round the corner
    quad(corner, ring + 2, nextRing, next);           // along the side to the next corner
  }
}

}  // namespace

void JibFootShade::Awake() {
  mesh_ = std::make_shared<kt::Mesh>();
  auto material = kt::Material::Make("jibFootShade", glm::vec4(1.0f));
  material->unlit = true;
  material->transparent = true;
  renderer_ = &gameObject().AddComponent<kt::MeshRenderer>(mesh_, material);
  renderer_->castShadows = false;
  renderer_->receiveShadows = false;
  renderer_->SetEnabled(false);
}

void JibFootShade::Rebuild(const ParkEditor& park) {
  kt::Mesh& mesh = *mesh_;
  mesh.positions.clear();
  mesh.normals.clear();
  mesh.uvs.clear();
  mesh.colors.clear();
  mesh.indices.clear();
  std::vector<kt::MeshRenderer*> renderers;
  park.ForEachJib([&](kt::GameObject& jib) {
    renderers.clear();
    jib.GetComponentsInChildren(renderers);
    Footprint footprint;
    for (const kt::MeshRenderer* r : renderers)
      if (CastsShade(*r) && FootprintOf(*r, footprint)) AddShade(mesh, footprint);
  });
  mesh.RecalculateBounds();
  mesh.MarkChanged();
  renderer_->SetEnabled(!mesh.indices.empty());
}

void JibFootShade::Hide() { renderer_->SetEnabled(false); }
