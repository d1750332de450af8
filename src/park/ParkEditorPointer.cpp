// Design mode under the pointer: picking a jib, grabbing a gizmo handle, dragging it and letting go.
#include <algorithm>
#include <cmath>

#include "park/JibList.h"
#include "park/JibName.h"
#include "park/ParkCamera.h"
#include "park/ParkEditor.h"
#include "park/ParkEditorScreen.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "skater/WarpCol.h"

namespace {

// Turns one pointer into three gesture steps: a press picks an object, each held frame drags, and
// a release selects, records or deselects. Update runs them in that order, so a tap that fits in
// one frame still passes through all three. The steps share hitObject from the press, modeCursor
// for the grabbed handle, and defPos, defRot and defScale for the jib's starting pose; drag
// amounts are totals from that pose, not steps per frame. Ray casts share the one hits_ buffer, so
// a pointer to a hit is good only until the next castPointer.
constexpr float kTapPanLimit = 3.0f;        // a press that panned the camera this far selects no jib
constexpr float kGroundTapPanLimit = 2.0f;  // nor counts as a tap on the ground
constexpr float kKeepSelectionReach = 0.5f;  // a release this far along the ground from the press keeps it
// The drag amount runs at twice the pointer's travel along a cylinder of unit holder scale.
constexpr float kMoveHolderScale = 2.0f;
constexpr float kGizmoModelDistance = 20.0f;  // gizmos have scale 1 at this camera distance

bool Tagged(const kt::RaycastHit& h, const char* tag) { return h.gameObject() && h.gameObject()->CompareTag(tag); }

const kt::RaycastHit* First(const std::vector<kt::RaycastHit>& hits, const char* tag) {
  for (const kt::RaycastHit& h : hits)
    if (Tagged(h, tag)) return &h;
  return nullptr;
}

const kt::RaycastHit* Last(const std::vector<kt::RaycastHit>& hits, const char* tag) {
  for (auto it = hits.rbegin(); it != hits.rend(); ++it)
    if (Tagged(*it, tag)) return &*it;
  return nullptr;
}

// A handle with an unlisted name keeps the current mode, which is DIRECT right after a selection.
ParkEditor::ModeCursor ModeOfHandle(const std::string& name, ParkEditor::ModeCursor current) {
  static const std::pair<const char*, ParkEditor::ModeCursor> kHandles[] = {
      {"colMoveX", ParkEditor::MOVE_X}, {"colMoveY", ParkEditor::MOVE_Y},   {"colMoveZ", ParkEditor::MOVE_Z},
      {"colRotX", ParkEditor::ROT_X},   {"colRotY", ParkEditor::ROT_Y},     {"colRotZ", ParkEditor::ROT_Z},
      {"colScaleX", ParkEditor::SCALE_X}, {"colScaleY", ParkEditor::SCALE_Y}, {"colScaleZ", ParkEditor::SCALE_Z}};
  for (const auto& [handle, mode] : kHandles)
    if (name == handle) return mode;
  return current;
}

bool IsMove(ParkEditor::ModeCursor m) { return m >= ParkEditor::DIRECT && m <= ParkEditor::MOVE_Z; }
bool IsRot(ParkEditor::ModeCursor m) { return m >= ParkEditor::ROT_X && m <= ParkEditor::ROT_Z; }
bool IsScale(ParkEditor::ModeCursor m) { return m >= ParkEditor::SCALE_X && m <= ParkEditor::SCALE_Z; }
bool Shown(const kt::GameObject* o) { return o && o->activeSelf(); }

// Which of the three axes a mode drags along: 0 x, 1 y, 2 z; -1 for none. DIRECT drags like the x handles.
int AxisOf(ParkEditor::ModeCursor m) {
  switch (m) {
    case ParkEditor::DIRECT: case ParkEditor::MOVE_X: case ParkEditor::ROT_X: case ParkEditor::SCALE_X: return 0;
    case ParkEditor::MOVE_Y: case ParkEditor::ROT_Y: case ParkEditor::SCALE_Y: return 1;
    case ParkEditor::MOVE_Z: case ParkEditor::ROT_Z: case ParkEditor::SCALE_Z: return 2;
    default: return -1;
  }
}

}  // namespace

std::vector<kt::RaycastHit>& ParkEditor::castPointer(const glm::vec2& screen) {
  std::vector<kt::RaycastHit>& found = hits_;
  // Emptied first, so without a main camera the caller sees no hits instead of those of the last
  // cast.
  found.clear();
  kt::Camera* camera = kt::Camera::Main(scene());
  if (!camera) return found;
  ray = camera->ScreenPointToRay(screen);
  scene().System<kt::PhysicsWorld>().RaycastAll(ray.origin, ray.direction, found, kt::kInfinity,
                                                {kt::kAllLayers, kt::QueryTriggers::Collide});
  return found;
}

// The drag reads this point rather than where the ray enters the cylinder: the cylinder is thick so that the
// pointer stays on it, and its surface lies nearer the camera than its axis, which would make a dragged jib
// lag behind the pointer.
glm::vec3 ParkEditor::nearestOnCylinder(const kt::RaycastHit& hit) const {
  const kt::Transform& t = *hit.transform();
  const glm::vec3 axis = glm::normalize(t.up());
  const glm::vec3 w = ray.origin - t.position();
  const float b = glm::dot(axis, ray.direction);
  const float denominator = 1.0f - b * b;
  if (denominator < 1e-6f) return hit.point;  // looking along the axis: no better point
  // This is the closest point of two lines and needs a ray direction of unit length. An axis along
  // y through the origin and a ray from (3, 2, -10) along +z give b = 0, a denominator of 1 and
  // alongAxis = 2, so the point is (0, 2, 0).
  const float alongAxis = (glm::dot(axis, w) - b * glm::dot(ray.direction, w)) / denominator;
  return t.position() + axis * alongAxis;
}

void ParkEditor::Update() {
  if (!OnDesign) return;
  kt::UiSystem& ui = scene().System<kt::UiSystem>();
  const kt::Input& in = ui.input();
  if (in.GetKeyUp(kt::Key::R) && SelectTransform) ToRemove();
  if (in.touchCount() > 1) return;  // pinching is the camera's
  const kt::Pointer& p = in.primaryPointer();
  if (p.pressed) {
    // A press that begins on the UI is kept from the park until its release, even if the pointer
    // slides off the controls.
    if (ui.IsPointerOverUI(p.position)) {
      onUiPush = true;
    } else {
      onUiPush = false;
      PointerPressed(p.position);
    }
  }
  if (p.held || p.pressed) PointerHeld(p.position);
  if (p.released) PointerReleased(p.position);
}

void ParkEditor::PointerPressed(const glm::vec2& screen) {
  // Cleared first, so a press that hits nothing leaves no old pick for PointerHeld and
  // PointerReleased to act on.
  hitObject = nullptr;
  std::vector<kt::RaycastHit>& found = castPointer(screen);
  if (found.empty()) return;
  const kt::RaycastHit* pick = nullptr;
  // With a selection, only gizmo handles and the ground can be picked, so another jib cannot be
  // taken until the selection ends. A handle wins even when something else lies nearer.
  if (SelectTransform) {
    pick = First(found, "Cursor");
    if (!pick) {
      pick = First(found, "Ground");
      if (cameraController) cameraController->SetCameraDrag();
    }
  } else {
    if (const kt::RaycastHit* ground = First(found, "Ground")) {
      pick = ground;
      if (cameraController) cameraController->SetCameraDrag();
    }
    // A rail beats a jib and a jib beats the ground, whatever their distances; of several rails
    // the farthest is taken.
    if (!First(found, "JibRail")) {
      if (const kt::RaycastHit* jib = First(found, "Jib")) pick = jib;
    } else {
      pick = Last(found, "JibRail");
    }
  }
  if (!pick || !pick->gameObject()) return;
  // Copied out of the hit, because beginHandleDrag casts again into the buffer that pick points
  // into.
  hitObject = pick->gameObject();
  hitPoint = pick->point;
  if (hitObject->CompareTag("Cursor") && SelectTransform) {
    beginHandleDrag(screen);
  } else {
    modeCursor = NONE;
    defPointGround = hitPoint;
    localStartPoint = kNoStartPoint;
  }
}

void ParkEditor::beginHandleDrag(const glm::vec2& screen) {
  modeCursor = ModeOfHandle(hitObject->name(), modeCursor);
  // The cylinder has to be shown and laid in place before the second cast below, which looks for
  // it.
  showCylinder(modeCursor);
  if (goCys) {
    goCys->transform().SetPosition(hitPoint);
    // Moves run along the move gizmo's axes, which turnGizmosLikeSelection leaves alone; turns and
    // scalings go by the jib's own rotation.
    const kt::GameObject* frame = IsMove(modeCursor) && cursorMove ? cursorMove : SelectTransform;
    goCys->transform().SetRotation(frame->transform().rotation());
    // A moved jib follows the pointer one to one. Turns and scalings go by the gizmo's size instead, so the
    // same stretch of screen turns as far at any zoom.
    const float gizmoScale = cameraController ? cameraController->GetCamDist() / kGizmoModelDistance : 1.0f;
    goCys->transform().SetLocalScale(glm::vec3(IsMove(modeCursor) ? kMoveHolderScale : gizmoScale));
    scaleCylinders();
  }
  if (IsScale(modeCursor)) {
    if (kt::Text* t = Shown(cursorScaleAll) ? txScaleAll : txScale) t->gameObject().SetActive(true);
  } else if (IsRot(modeCursor)) {
    if (kt::Text* t = Shown(cursorRotHoriz) ? txAngleHoriz : txAngle) t->gameObject().SetActive(true);
  }
  const kt::Transform& selected = SelectTransform->transform();
  defPos = selected.position();
  defRot = selected.eulerAngles();
  defScale = selected.localScale();
  // A hit on the cylinder fixes the zero point of the drag. If only a handle is found,
  // kNoStartPoint makes PointerHeld take its first cylinder hit as zero, so the jib does not jump.
  std::vector<kt::RaycastHit>& found = castPointer(screen);
  if (const kt::RaycastHit* cylinder = First(found, "CursorCys")) {
    defPointGround = cylinder->point;
    localStartPoint = cylinder->transform()->InverseTransformPoint(nearestOnCylinder(*cylinder)) * 1000.0f;
  } else if (const kt::RaycastHit* handle = First(found, "Cursor")) {
    hitObject = handle->gameObject();
    hitPoint = handle->point;
    localStartPoint = kNoStartPoint;
    defPointGround = handle->point;
  }
}

void ParkEditor::PointerHeld(const glm::vec2& screen) {
  if (onUiPush || !hitObject) return;
  std::vector<kt::RaycastHit>& found = castPointer(screen);
  if (found.empty()) return;
  dragX = dragY = dragZ = 0.0f;
  if (const kt::RaycastHit* cylinder = Last(found, "CursorCys")) {
    localHitPoint = cylinder->transform()->InverseTransformPoint(nearestOnCylinder(*cylinder)) * 1000.0f;
    if (localStartPoint == kNoStartPoint) localStartPoint = localHitPoint;
    // For a move the holder's scale is 2 and the cylinder's length scale 100, so 3 units of travel
    // are 3 / 200 in its own frame, 15 after the factor 1000 and 3 after the division by 5. The x
    // amount is start minus hit, the reverse of y and z.
    switch (AxisOf(modeCursor)) {
      case 0: dragX = (localStartPoint - localHitPoint).y / 5.0f; break;
      case 1: dragY = (localHitPoint - localStartPoint).y / 5.0f; break;
      case 2: dragZ = (localHitPoint - localStartPoint).y / 5.0f; break;
      default: break;
    }
  }
  ApplyDrag();
}

void ParkEditor::PointerReleased(const glm::vec2& screen) {
  // Done before the returns below, so that no way out of a gesture leaves a cylinder showing.
  for (kt::GameObject* cylinder : {goCyXinc, goCyYinc, goCyZinc})
    if (cylinder) cylinder->SetActive(false);
  if (onUiPush) {
    onUiPush = false;
    return;
  }
  if (!hitObject) return;
  // Ends the pan whatever was pressed; the result then tells a tap from a drag.
  const float drag = cameraController ? cameraController->EndCameraDrag() : 0.0f;
  const bool onJib = hitObject->CompareTag("Jib") || hitObject->CompareTag("JibRail");
  if (onJib && !SelectTransform && drag < kTapPanLimit) {
    if (uiEditPark && uiEditPark->OnCapture()) return;
    // A rail is a child of its jib, so the selection is the parent.
    SelectTransform = hitObject->CompareTag("JibRail") ? hitObject->parent() : hitObject;
    SelectIdp = TypeIdOfJibName(SelectTransform->name());
    // Needed besides marking, which moves the gizmos to the jib but does not turn them.
    turnGizmosLikeSelection();
    marking();
    if (uiEditPark) uiEditPark->EndTex();
    return;
  }
  if (!SelectTransform) {
    if (hitObject->CompareTag("Ground") && drag < kGroundTapPanLimit && uiEditPark) uiEditPark->TapGround();
    return;
  }
  hideReadouts();
  // NONE means the press was not on a handle, so the jib has no new pose to record.
  if (modeCursor != NONE) {
    list().SetInfo(*SelectTransform);
    turnGizmosLikeSelection();
  }
  modeCursor = NONE;
  std::vector<kt::RaycastHit>& found = castPointer(screen);
  if (found.empty()) {
    SelectEnd();
    return;
  }
  const kt::RaycastHit* ground = First(found, "Ground");
  // Letting go on the ground less than 0.5 from the press counts as a tap beside the jib and ends
  // the selection. Pressed at (2, 0, 3), a release at (2.3, 0, 3) ends it, while one at (2.6, 0,
  // 3) was a pan and keeps it. A release over a handle, or on something without ground behind it,
  // keeps it too.
  const bool keep = First(found, "Cursor") || !ground || glm::distance(ground->point, defPointGround) >= kKeepSelectionReach;
  if (!keep) SelectEnd();
}

void ParkEditor::ApplyDrag() {
  if (!SelectTransform) {
    if (cameraController) cameraController->DragCameraUpdate();
    return;
  }
  kt::Transform& jib = SelectTransform->transform();
  if (IsMove(modeCursor)) {
    npos = defPos + glm::vec3(dragX, dragY, dragZ);
    if (modeCursor == MOVE_Y) {
      const glm::vec3 e = jib.eulerAngles();
      // Height is held between -10 and 100, and the floor attracts only within 0.1: 0.07 becomes
      // 0, while 0.12 stays.
      if (npos.y < -10.0f) {
        npos.y = -10.0f;
      } else if (npos.y > 100.0f) {
        npos.y = 100.0f;
      } else if (npos.y > -0.1f && npos.y < 0.1f && e.x == 0.0f && e.z == 0.0f) {
        npos.y = 0.0f;  // an untilted jib snaps onto the floor
      }
    }
    jib.SetPosition(npos);
    if (cursorMove) cursorMove->transform().SetPosition(npos);
    if (cameraController) CursorScaling(cameraController->GetCamDist(), false);
  } else if (IsRot(modeCursor)) {
    float* drags[] = {&dragX, &dragY, &dragZ};
    *drags[AxisOf(modeCursor)] /= 1.5f;
    // PointerHeld fills at most one drag, so the loop snaps the first nonzero one and stops. A raw
    // 2 becomes 1.33, snaps to 1.5 and turns the jib by 15 degrees.
    for (float* d : drags)
      if (*d != 0.0f) {
        *d = SnapHalf(*d);
        break;
      }
    // The drag letters do not match the Euler angles: an X drag changes y, a Y drag changes z and
    // a Z drag changes x. The readout below picks its angle by the same mapping, so the two must
    // change together.
    jib.SetEulerAngles({defRot.x + 10.0f * dragZ, defRot.y + 10.0f * dragX, defRot.z + 10.0f * dragY});
    const glm::vec3 e = jib.eulerAngles();
    auto degrees = [](float v) { return std::to_string(static_cast<int>(std::lround(v))) + "°"; };
    if (Shown(cursorRotHoriz)) {
      if (txAngleHoriz) txAngleHoriz->text = degrees(e.y);
    } else if (txAngle) {
      txAngle->text = degrees(modeCursor == ROT_Z ? e.x : modeCursor == ROT_Y ? e.z : e.y);
    }
  } else if (IsScale(modeCursor)) {
    float* drags[] = {&dragX, &dragY, &dragZ};
    *drags[AxisOf(modeCursor)] /= 5.0f;
    // A raw 1.7 becomes 0.34, snaps to 0.3 and takes a scale of 1 to 1.3, shown as 130%.
    for (float* d : drags)
      if (*d != 0.0f) {
        *d = SnapTenth(*d);
        break;
      }
    const bool uniform = Shown(cursorScaleAll);
    // The z drag is subtracted from the scale below, so its opposite sign here makes all three
    // axes change by the same amount.
    if (uniform) {
      dragY = dragX;
      dragZ = -dragX;
    }
    const glm::vec3 free(defScale.x + dragX, defScale.y + dragY, defScale.z - dragZ);
    nsca = glm::abs(free);  // a scale dragged through zero mirrors back to positive
    if (uniform && nsca.x > maxScale) {
      nsca = glm::vec3(maxScale);
    } else {
      if (nsca.x > maxScale) nsca = {maxScale, free.y, free.z};
      if (nsca.y > maxScale) nsca = {free.x, maxScale, free.z};
      if (nsca.z > maxScale) nsca = {free.x, free.y, maxScale};
    }
    jib.SetLocalScale(nsca);
    const float shown = nsca[AxisOf(modeCursor)];
    if (kt::Text* t = uniform ? txScaleAll : txScale)
      t->text = std::to_string(static_cast<int>(std::lround(shown * 10.0f)) * 10) + "%";  // in steps of 10%
  } else if (cameraController) {
    cameraController->DragCameraUpdate();  // the drag pans the camera
  }
  if (SelectIdp == kWarpId && warpLine) showWarpLine();
}
