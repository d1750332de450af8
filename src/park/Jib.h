#pragma once
#include <cstdint>
#include <glm/glm.hpp>

// A record's height when its jib is stored: kept in the park's pool below the ground, not placed.
inline constexpr float kStoredJibHeight = -100.0f;

// One jib of a park as the park document records it.
struct Jib {
  int32_t idModel = 0;   // type id: below 500 a single piece, 500 and above a section
  int32_t idDeploy = 0;  // unique per jib within one park
  glm::vec3 pos{0.0f};   // world position
  glm::vec3 rot{0.0f};   // Euler angles in degrees, each in [0, 360)
  glm::vec3 sca{0.0f};   // local scale
  int32_t idMatBank = 0;
  int32_t idMatEdge = 0;
  int32_t idMatRail = 0;
  int32_t idMatContainer = 0;

  bool IsStored() const { return pos.y == kStoredJibHeight; }
};

// One undoable change of a jib: the record before it and the record after it.
struct UnReAct {
  Jib fromStatus;
  Jib toStatus;
};
