#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/render/Mesh.h"

// Material slots of a jib model; the look of a jib type decides the material of each slot.
// Body: riding surfaces; Side: side faces and frames; Coping: painted grind edges; Steel: rails and posts;
// Accent: stripes, trim and glowing lines; Dark: feet, tyres and windows; Light: see-through glow.
enum class JibSlot : int { Body, Side, Coping, Steel, Accent, Dark, Light, Count };

// What a grindable line is, as the rider feels it.
enum class JibGrind : int { None, Edge, Pipe, Rail, Boost };

// One grindable line: the board slides along a → b at their height. `solid` is the cross-section
// (width, height) of the metal below the line, which riders bump into and stand on.
struct JibGrindLine {
  glm::vec3 a{0.0f}, b{0.0f};
  JibGrind kind = JibGrind::Edge;
  glm::vec2 solid{0.1f, 0.1f};
};

// A step plate for riders on foot: a solid box in the jib's frame.
struct JibStepPlate {
  glm::vec3 center{0.0f}, size{1.0f};
};

// The geometry of one jib model while it is generated: drawn triangles by material slot, the solid
// triangles riders collide with, grind lines and step plates, all in the jib's own frame (y up, the
// ramp's run-up along +z). A pose (rotation or mirror, then offset) applies to everything added while set.
class JibShape {
 public:
  JibShape();

  void SetPose(const glm::mat3& linear, const glm::vec3& offset);
  void ResetPose() { SetPose(glm::mat3(1.0f), glm::vec3(0.0f)); }
  glm::vec3 Place(const glm::vec3& p) const { return linear_ * p + offset_; }

  // Drawn geometry. Vertices are given in the current pose's local frame.
  uint32_t AddVertex(JibSlot slot, const glm::vec3& p, const glm::vec3& normal, const glm::vec2& uv);
  // Triangles of vertices of one slot, wound so that cross(b - a, c - a) points outwards (before the pose).
  void AddTriangle(JibSlot slot, uint32_t a, uint32_t b, uint32_t c);
  // A flat quad a-b-c-d, facing along cross(b - a, c - a); uv from two face axes, in metres.
  void AddFlatQuad(JibSlot slot, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);
  // Solid triangles for the jib's triangle-mesh collider.
  void AddSolidTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
  void AddSolidQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);

  void AddGrind(const JibGrindLine& line);
  void AddStepPlate(const JibStepPlate& plate);

  // Vertex colour shading: surfaces darken a little towards the ground, like soft contact shadow.
  void SetGroundShading(bool on) { groundShading_ = on; }

  const kt::Mesh& surface(JibSlot slot) const { return *surfaces_[static_cast<int>(slot)]; }
  const std::vector<glm::vec3>& solidVertices() const { return solidVertices_; }
  const std::vector<uint32_t>& solidIndices() const { return solidIndices_; }
  const std::vector<JibGrindLine>& grinds() const { return grinds_; }
  const std::vector<JibStepPlate>& plates() const { return plates_; }

 private:
  std::array<std::unique_ptr<kt::Mesh>, static_cast<int>(JibSlot::Count)> surfaces_;
  std::vector<glm::vec3> solidVertices_;
  std::vector<uint32_t> solidIndices_;
  std::vector<JibGrindLine> grinds_;
  std::vector<JibStepPlate> plates_;
  glm::mat3 linear_{1.0f};
  glm::mat3 normalMatrix_{1.0f};
  glm::vec3 offset_{0.0f};
  bool mirrored_ = false;
  bool groundShading_ = true;
};
