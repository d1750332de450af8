#include "content/ParkSurroundings.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "platform/render/MeshBuilder.h"

namespace {

using kt::MeshBuilder;

// Placement comes from a hash of the spot, not from the game's random generator: the same park always
// stands in the same neighbourhood, and nothing here takes a number the ride would have drawn.
float Hash(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

glm::vec4 Shade(const glm::vec3& srgb, float amount) { return glm::vec4(srgb * amount, 1.0f); }

// The four sides of the square: a point `along` the side (from -h to h) and `out` metres past the edge.
struct Side {
  glm::vec3 outward, across;
  glm::vec3 At(float edge, float along, float out, float y = 0.0f) const {
    return outward * (edge + out) + across * along + glm::vec3(0, y, 0);
  }
};
constexpr Side kSides[] = {{{0, 0, 1}, {1, 0, 0}}, {{0, 0, -1}, {-1, 0, 0}}, {{1, 0, 0}, {0, 0, -1}},
                           {{-1, 0, 0}, {0, 0, 1}}};

// The neighbourhood in pieces, three along each side, so the renderer leaves out those behind the view.
class Pieces {
 public:
  explicit Pieces(float edge) : third_(edge / 3.0f) {
    builders_.reserve(meshes_.size());
    for (auto& mesh : meshes_) {
      mesh = std::make_shared<kt::Mesh>();
      builders_.emplace_back(*mesh);
    }
  }
  // The builder of what stands `along` side `side`.
  MeshBuilder& At(int side, float along) {
    const int part = along < -third_ ? 0 : along > third_ ? 2 : 1;
    return builders_[static_cast<size_t>(side * 3 + part)];
  }
  // The pieces' bounds at the borders between them, for what runs the whole side.
  float Border(int part) const { return part == 0 ? -third_ : third_; }
  std::vector<std::shared_ptr<kt::Mesh>> Finish() {
    for (MeshBuilder& b : builders_) b.Finish();
    return {meshes_.begin(), meshes_.end()};
  }

 private:
  float third_;
  std::array<std::shared_ptr<kt::Mesh>, 12> meshes_;
  std::vector<MeshBuilder> builders_;
};

// A box lying along a side: `length` along it, `depth` outwards, its foot at `foot`.
void AddSideBox(MeshBuilder& b, const Side& side, const glm::vec3& foot, float length, float depth, float height) {
  const glm::vec3 size = glm::abs(side.across) * length + glm::abs(side.outward) * depth + glm::vec3(0, height, 0);
  b.AddBox(foot + glm::vec3(0, height * 0.5f, 0), size);
}

// Steel posts on the edge wall with two rails between them: the line that holds riders in, seen as a fence.
void AddFence(Pieces& pieces, float edge, float wallHeight) {
  constexpr float kPostSpacing = 8.0f, kPostHeight = 1.5f, kPost = 0.09f, kRail = 0.06f;
  const glm::vec4 steel = Shade({0.22f, 0.34f, 0.30f}, 1.0f);
  for (int si = 0; si < 4; ++si) {
    const Side& side = kSides[si];
    for (float along = -edge; along <= edge; along += kPostSpacing) {
      MeshBuilder& b = pieces.At(si, along);
      b.SetColor(steel);
      AddSideBox(b, side, side.At(edge, along, 0.5f, wallHeight), kPost, kPost, kPostHeight);
    }
    // The rails in three lengths, one in each piece of the side.
    const float ends[] = {-edge - 0.5f, pieces.Border(0), pieces.Border(2), edge + 0.5f};
    for (int part = 0; part < 3; ++part) {
      const float middle = 0.5f * (ends[part] + ends[part + 1]), length = ends[part + 1] - ends[part];
      MeshBuilder& b = pieces.At(si, middle);
      b.SetColor(steel);
      for (float y : {0.75f, kPostHeight - kRail})
        AddSideBox(b, side, side.At(edge, middle, 0.5f, wallHeight + y), length, kRail, kRail);
    }
  }
}

// Grass from the pavement's kerb out past where the haze hides everything, in patches of a few greens.
void AddGrass(Pieces& pieces, float edge) {
  constexpr float kFar = 720.0f, kPatch = 40.0f, kY = -0.02f;
  const float inner = edge + kPavementWidth;
  for (int si = 0; si < 4; ++si) {
    const Side& side = kSides[si];
    MeshBuilder& kerb = pieces.At(si, 0.0f);  // between the pavement and the grass
    kerb.SetColor(Shade({0.78f, 0.78f, 0.76f}, 1.0f));
    AddSideBox(kerb, side, side.At(edge, 0.0f, kPavementWidth - 0.15f, kY), 2 * inner, 0.3f, 0.14f);
    // Each side's strip runs corner to corner on its outer rim, so the four tile the ring.
    for (float out = 0.0f; out < kFar - inner; out += kPatch) {
      const float r0 = inner + out, r1 = std::min(kFar, r0 + kPatch);
      for (float along = -r1; along < r1; along += kPatch) {
        const float a1 = std::min(r1, along + kPatch);
        MeshBuilder& b = pieces.At(si, 0.5f * (along + a1));
        const float tone = 0.9f + 0.2f * Hash(static_cast<uint32_t>(si * 1000 + out), static_cast<uint32_t>(along + 1000));
        b.SetColor(Shade({0.40f, 0.56f, 0.27f}, tone));
        // Clip the patch to the trapezoid between the rims (|along| below its distance out).
        const auto clip = [](float a, float r) { return glm::clamp(a, -r, r); };
        const glm::vec3 p0 = side.outward * r0 + side.across * clip(along, r0) + glm::vec3(0, kY, 0);
        const glm::vec3 p1 = side.outward * r0 + side.across * clip(a1, r0) + glm::vec3(0, kY, 0);
        const glm::vec3 p2 = side.outward * r1 + side.across * clip(a1, r1) + glm::vec3(0, kY, 0);
        const glm::vec3 p3 = side.outward * r1 + side.across * clip(along, r1) + glm::vec3(0, kY, 0);
        if (glm::distance(p0, p1) < 0.01f && glm::distance(p2, p3) < 0.01f) continue;
        // Wound to face up whichever way the side runs.
        if (glm::cross(p1 - p0, p2 - p0).y > 0.0f) b.AddQuad(p0, p1, p2, p3);
        else b.AddQuad(p0, p3, p2, p1);
      }
    }
  }
}

// A faceted ball: the crown of a broadleaf tree.
void AddCrown(MeshBuilder& b, const glm::vec3& c, const glm::vec3& radius) {
  constexpr int kRings = 3, kSegments = 6;
  auto at = [&](int r, int s) {
    const float polar = glm::pi<float>() * r / kRings, azimuth = glm::two_pi<float>() * (s + 0.5f * r) / kSegments;
    return c + radius * glm::vec3(std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth));
  };
  for (int r = 0; r < kRings; ++r)
    for (int s = 0; s < kSegments; ++s) {
      const glm::vec3 a = at(r, s), b1 = at(r + 1, s), c1 = at(r + 1, s + 1), d = at(r, s + 1);
      if (r > 0) b.AddTriangle(a, d, b1);
      if (r < kRings - 1) b.AddTriangle(d, c1, b1);
    }
}

// A cone of `sides` flat faces: a conifer's crown.
void AddCone(MeshBuilder& b, const glm::vec3& base, float radius, float height, int sides) {
  const glm::vec3 tip = base + glm::vec3(0, height, 0);
  for (int i = 0; i < sides; ++i) {
    const float a0 = glm::two_pi<float>() * i / sides, a1 = glm::two_pi<float>() * (i + 1) / sides;
    const glm::vec3 p0 = base + radius * glm::vec3(std::sin(a0), 0, std::cos(a0));
    const glm::vec3 p1 = base + radius * glm::vec3(std::sin(a1), 0, std::cos(a1));
    b.AddTriangle(p0, p1, tip);
  }
}

void AddTree(MeshBuilder& b, const glm::vec3& foot, float pick, float size) {
  b.SetColor(Shade({0.42f, 0.30f, 0.20f}, 1.0f));
  const float trunk = 1.6f * size;
  b.AddBox(foot + glm::vec3(0, trunk * 0.5f, 0), {0.35f * size, trunk, 0.35f * size});
  if (pick < 0.3f) {
    b.SetColor(Shade({0.20f, 0.40f, 0.26f}, 0.9f + 0.3f * pick));
    AddCone(b, foot + glm::vec3(0, trunk * 0.6f, 0), 2.0f * size, 6.0f * size, 6);
  } else {
    b.SetColor(Shade(pick < 0.8f ? glm::vec3{0.33f, 0.55f, 0.22f} : glm::vec3{0.55f, 0.60f, 0.20f}, 0.85f + 0.3f * pick));
    AddCrown(b, foot + glm::vec3(0, trunk + 1.6f * size, 0), glm::vec3(2.4f, 2.1f, 2.4f) * size);
  }
}

// A low block: plaster walls, a band of dark windows on every floor of each face, a flat roof with a
// parapet and now and then a box of plant on it.
void AddBuilding(MeshBuilder& b, const Side& side, const glm::vec3& foot, float length, float depth, int floors,
                 float pick) {
  constexpr float kFloor = 3.2f;
  static const glm::vec3 kPlaster[] = {{0.86f, 0.80f, 0.70f}, {0.80f, 0.55f, 0.42f}, {0.70f, 0.74f, 0.76f},
                                       {0.90f, 0.86f, 0.78f}, {0.62f, 0.66f, 0.58f}, {0.84f, 0.70f, 0.50f}};
  const float height = floors * kFloor;
  b.SetColor(Shade(kPlaster[static_cast<int>(pick * 6) % 6], 1.0f));
  AddSideBox(b, side, foot, length, depth, height);
  b.SetColor(Shade({0.55f, 0.55f, 0.55f}, 1.0f));
  AddSideBox(b, side, foot + glm::vec3(0, height, 0), length + 0.3f, depth + 0.3f, 0.5f);
  if (pick > 0.5f) AddSideBox(b, side, foot + glm::vec3(0, height + 0.5f, 0) + side.across * (length * 0.2f), 3.0f, 3.0f, 1.6f);
  // Windows: a slab a little larger than the walls on each floor, darker, its ends and faces showing.
  b.SetColor(Shade({0.20f, 0.26f, 0.32f}, 1.0f));
  for (int f = 0; f < floors; ++f)
    AddSideBox(b, side, foot + glm::vec3(0, f * kFloor + 1.0f, 0), length + 0.1f, depth + 0.1f, 1.3f);
}

// Along each side, past the pavement: a row of trees, low buildings behind them with gaps, and far behind
// those a skyline of towers that the haze turns pale.
void AddNeighbourhood(Pieces& pieces, float edge) {
  const float treeLine = kPavementWidth + 6.0f, blockLine = kPavementWidth + 34.0f, skyline = 230.0f;
  for (int si = 0; si < 4; ++si) {
    const Side& side = kSides[si];
    const auto seed = static_cast<uint32_t>(si + 1);
    for (float along = -edge - 20.0f; along < edge + 20.0f; along += 11.0f) {
      MeshBuilder& b = pieces.At(si, along);
      const auto spot = static_cast<uint32_t>(along + 1000.0f);
      const float pick = Hash(seed, spot);
      const float out = treeLine + 14.0f * Hash(seed + 10, spot);
      AddTree(b, side.At(edge, along + 6.0f * (pick - 0.5f), out), pick, 0.8f + 0.6f * Hash(seed + 20, spot));
    }
    for (float along = -edge - 40.0f; along < edge + 40.0f;) {
      const auto spot = static_cast<uint32_t>(along + 1000.0f);
      const float pick = Hash(seed + 30, spot);
      const float length = 14.0f + 18.0f * pick;
      MeshBuilder& b = pieces.At(si, along + length * 0.5f);
      if (pick > 0.18f) {  // now and then a gap: a street running away from the park
        const float depth = 12.0f + 10.0f * Hash(seed + 40, spot);
        const int floors = 2 + static_cast<int>(4.0f * Hash(seed + 50, spot));
        AddBuilding(b, side, side.At(edge, along + length * 0.5f, blockLine + depth * 0.5f), length, depth, floors, pick);
      }
      along += length + 3.0f;
    }
    for (float along = -edge - 150.0f; along < edge + 150.0f;) {
      const auto spot = static_cast<uint32_t>(along + 1000.0f);
      const float pick = Hash(seed + 60, spot);
      const float width = 14.0f + 16.0f * pick;
      const float height = 18.0f + 36.0f * Hash(seed + 70, spot);
      MeshBuilder& b = pieces.At(si, along);
      b.SetColor(Shade({0.50f, 0.56f, 0.66f}, 0.85f + 0.25f * pick));
      AddSideBox(b, side, side.At(edge, along, skyline + 60.0f * pick), width, width, height);
      along += width + 30.0f + 50.0f * Hash(seed + 80, spot);
    }
  }
}

}  // namespace

std::vector<std::shared_ptr<kt::Mesh>> BuildParkSurroundings(float edgeHalfSize, float wallHeight) {
  Pieces pieces(edgeHalfSize);
  AddFence(pieces, edgeHalfSize, wallHeight);
  AddGrass(pieces, edgeHalfSize);
  AddNeighbourhood(pieces, edgeHalfSize);
  return pieces.Finish();
}
