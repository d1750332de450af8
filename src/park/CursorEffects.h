#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "platform/scene/Component.h"

namespace kt {
struct Material;
}

// Pulses its object's material between nearly clear and 0.8 opaque white, one step of 0.01 a frame: the
// selection's frame blinks so it reads against any jib.
class BlinkCursor : public kt::Behaviour<BlinkCursor> {
 public:
  std::shared_ptr<kt::Material> myMat;  // the object's own material, taken when it wakes
  float alp = 0.0f;
  bool isup = true;

  void Awake() override;
  void Update() override;
};

// Spins its object steadily about the vertical, 100 degrees a second (the selection's marker).
class Rotate : public kt::Behaviour<Rotate> {
 public:
  glm::vec3 angle{0.0f};  // the Euler angles being applied, taken when it wakes

  void Awake() override;
  void Update() override;
};
