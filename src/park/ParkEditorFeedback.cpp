// What the player sees of the selection each frame: its blinking frame and the readouts over its gizmo.
#include <algorithm>

#include "park/ParkCamera.h"
#include "park/ParkEditor.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Keeps the selection's feedback fitted to where the jib now stands. LateUpdate refits the
// outline, sized from the world boxes that GrowBounds collects, then projects the jib's position
// to the screen and places the visible readouts above that point. Without a selection, or outside
// design mode, it returns at once.
constexpr float kReadoutLift = 90.0f;  // canvas units above the gizmo's centre

// Grows [lo, hi] by the world box of every drawn mesh under `object`.
void GrowBounds(const kt::GameObject& object, glm::vec3& lo, glm::vec3& hi) {
  // A hidden object takes its whole subtree out of the bounds.
  if (!object.activeSelf()) return;
  if (const auto* r = object.GetComponent<kt::MeshRenderer>(); r && r->mesh) {
    const glm::mat4 model = r->transform().localToWorldMatrix();
    const glm::vec3& a = r->mesh->boundsMin;
    const glm::vec3& b = r->mesh->boundsMax;
    for (int corner = 0; corner < 8; ++corner) {
      // The three low bits of corner choose low or high for each axis: corner 5 (binary 101) takes
      // b.x, a.y, b.z. All eight are needed because a turned mesh can have its world extremes at
      // any of them.
      const glm::vec3 p(model * glm::vec4(corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y, corner & 4 ? b.z : a.z, 1.0f));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  for (const auto& child : object.children()) GrowBounds(*child, lo, hi);
}

}  // namespace

void ParkEditor::LateUpdate() {
  if (!OnDesign || !SelectTransform) return;
  if (goOutline && goOutline->activeSelf()) fitOutline();
  kt::Camera* camera = kt::Camera::Main(scene());
  if (!camera) return;
  const glm::vec3 screen = camera->WorldToScreenPoint(SelectTransform->transform().position());
  for (kt::Text* t : {txAngle, txAngleHoriz, txScale, txScaleAll}) {
    if (!t || !t->gameObject().activeSelf()) continue;
    const kt::GameObject* parent = t->gameObject().parent();
    const kt::Canvas* canvas = parent ? parent->GetComponent<kt::Canvas>() : nullptr;
    if (!canvas || screen.z <= 0.0f) continue;
    const glm::vec2 at = canvas->ScreenToCanvas(glm::vec2(screen));
    t->GetComponent<kt::RectTransform>()->anchoredPosition = at + glm::vec2(0.0f, kReadoutLift);
  }
}

void ParkEditor::fitOutline() {
  glm::vec3 lo(1e30f), hi(-1e30f);
  GrowBounds(*SelectTransform, lo, hi);
  // Still inverted means no mesh was found; the box then shrinks to the jib's position, and the
  // minimum size below keeps the frame from vanishing.
  if (lo.x > hi.x) lo = hi = SelectTransform->transform().position();
  const glm::vec3 size = glm::max(hi - lo, glm::vec3(0.2f));
  goOutline->transform().SetPosition((lo + hi) * 0.5f);
  // The bounds are aligned to the world, so the frame must not turn with the jib.
  goOutline->transform().SetRotation(glm::quat(1, 0, 0, 0));
  if (kt::GameObject* frame = goOutline->FindChild("frame")) frame->transform().SetLocalScale(size * 1.02f);
  if (kt::GameObject* marker = goOutline->FindChild("marker")) {
    const float s = cameraController ? cameraController->GetCamDist() / 20.0f : 1.0f;
    // With the camera 40 away s is 2, so over a box 1 high the marker sits 0.5 + 1.8 = 2.3 above
    // the centre.
    marker->transform().SetLocalPosition({0.0f, size.y * 0.5f + 0.9f * s, 0.0f});
    marker->transform().SetLocalScale(glm::vec3(s));
  }
}
