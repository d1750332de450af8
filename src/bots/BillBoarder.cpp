#include "bots/BillBoarder.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {
// The label grows by one unit per this many units of distance, from this size.
constexpr float kGrowth = 30.0f;
constexpr float kBase = 0.2f;
constexpr float kLargest = 2.2f;  // beyond this size (a distance of 60) the label is not shown
constexpr float kLift = 2.0f;
}  // namespace

float BillBoarder::ScaleByDistance(float distance) {
  const float s = distance / kGrowth + kBase;
  return s > kLargest ? 0.0f : s;
}

float BillBoarder::Lift(float scaleByDis, bool isRankNumber) {
  return scaleByDis / (isRankNumber ? 1.5f : 5.0f) + kLift;
}

void BillBoarder::LateUpdate() {
  kt::Camera* camera = kt::Camera::Main(scene());
  if (!camera) return;
  kt::Transform& tra = transform();
  const glm::vec3 eye = camera->transform().position();
  kt::Transform* parent = tra.parent();
  if (!IsScale || !parent) {
    tra.LookAt(eye);
    return;
  }
  basePos_ = parent->position();
  scaleByDis_ = ScaleByDistance(glm::distance(basePos_, eye));
  const float s = scaleByDis_;
  // Facing the camera shows the label from behind; the x scale turns it round, unless the parent is
  // mirrored already.
  tra.SetLocalScale({parent->localScale().x != -1.0f ? -s : s, s, s});
  tra.SetPosition(basePos_ + glm::vec3(0.0f, Lift(scaleByDis_, IsRankNumber), 0.0f));
  tra.LookAt(eye);
}
