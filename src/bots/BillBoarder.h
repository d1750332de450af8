#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"

// Turns a label to face the main camera every frame. With IsScale the label also grows with the camera's
// distance from its parent, so it stays readable, floats above the parent (higher for a rank number), and
// vanishes beyond 60 units.
class BillBoarder : public kt::Behaviour<BillBoarder> {
 public:
  bool IsScale = true;
  bool IsRankNumber = false;

  void LateUpdate() override;

  // The label's size for a camera `distance` from its parent: 0 beyond the readable range.
  static float ScaleByDistance(float distance);
  // The label's height above its parent at that size.
  static float Lift(float scaleByDis, bool isRankNumber);

 private:
  glm::vec3 basePos_{0.0f};
  float scaleByDis_ = 0.0f;
};
