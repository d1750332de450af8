// The editor's tools on the selection: which gizmo shows and how large, selecting and deselecting, removing,
// copying, undo and redo.
#include <cfenv>
#include <cmath>

#include "core/DB.h"
#include "core/ProfileLink.h"
#include "park/JibList.h"
#include "park/JibName.h"
#include "park/ParkCamera.h"
#include "park/ParkEditor.h"
#include "park/ParkEditorScreen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "skater/WarpCol.h"

namespace {

// Gizmos are modelled for a camera 20 away.
constexpr float kGizmoModelDistance = 20.0f;
// Along the world's axes, however the jib is turned.
constexpr glm::vec3 kCopyOffset{1.0f, 0.0f, 1.0f};

// The scene may leave gizmos out; a missing one counts as hidden.
bool Shown(const kt::GameObject* o) { return o && o->activeSelf(); }

void Show(kt::GameObject* o, bool show) {
  if (o) o->SetActive(show);
}

}  // namespace

// Halfway values go to the even step under the default rounding mode: 0.25 becomes 0, 0.75 becomes
// 1, and 0.3 becomes 0.5.
float ParkEditor::SnapHalf(float v) { return std::nearbyint(v * 2.0f) / 2.0f; }
float ParkEditor::SnapTenth(float v) { return std::nearbyint(v / 0.1f) * 0.1f; }

void ParkEditor::ToMove() {
  if (!Shown(cursorMove)) setCursor(MOVE_X);
}

// ROT_X stands for the whole rotation gizmo here; setCursor picks the variant that suits the type.
// If either variant is already up, the button changes nothing.
void ParkEditor::ToRot() {
  if (!Shown(cursorRot) && !Shown(cursorRotHoriz)) setCursor(ROT_X);
}

void ParkEditor::ToScale() {
  if (!Shown(cursorScale) && !Shown(cursorScaleAll)) setCursor(SCALE_X);
}

void ParkEditor::showGizmos(bool move, bool rot, bool rotHoriz, bool scale, bool scaleAll) {
  Show(cursorMove, move);
  Show(cursorRot, rot);
  Show(cursorRotHoriz, rotHoriz);
  Show(cursorScale, scale);
  Show(cursorScaleAll, scaleAll);
}

// Hides all the gizmos, moves them to the selection and shows at most one. Only DIRECT and the X
// modes bring one up; a mode such as MOVE_Y leaves them all hidden. modeCursor is not touched, so
// callers set it themselves.
void ParkEditor::setCursor(ModeCursor m) {
  showGizmos(false, false, false, false, false);
  if (m == NONE) return;
  if (SelectTransform) {
    const glm::vec3 at = SelectTransform->transform().position();
    for (kt::GameObject* g : {cursorMove, cursorRot, cursorRotHoriz, cursorScale, cursorScaleAll})
      if (g) g->transform().SetPosition(at);
  }
  if (m == DIRECT || m == MOVE_X) {
    Show(cursorMove, true);
  } else if (m == ROT_X) {
    Show(isRestrictRotate(SelectIdp) ? cursorRotHoriz : cursorRot, true);
  } else if (m == SCALE_X) {
    Show(isRestrictScale(SelectIdp) ? cursorScaleAll : cursorScale, true);
  }
  // Comes after the gizmo is shown, because with `all` false only active gizmos are rescaled.
  if (cameraController) CursorScaling(cameraController->GetCamDist(), false);
}

// The scale grows with the distance to cancel perspective: 1 at distance 20, 2 at 40.
void ParkEditor::CursorScaling(float dis, bool all) {
  const glm::vec3 scale(dis / kGizmoModelDistance);
  for (kt::GameObject* g : {cursorMove, cursorRot, cursorRotHoriz, cursorScale, cursorScaleAll})
    if (g && (all || g->activeSelf())) g->transform().SetLocalScale(scale);
}

// At most one cylinder stays active, the one for the axis of the mode; NONE and DIRECT leave none.
void ParkEditor::showCylinder(ModeCursor m) {
  for (kt::GameObject* cylinder : {goCyXinc, goCyYinc, goCyZinc}) Show(cylinder, false);
  switch (m) {
    case MOVE_X: case ROT_X: case SCALE_X: Show(goCyXinc, true); break;
    case MOVE_Y: case ROT_Y: case SCALE_Y: Show(goCyYinc, true); break;
    case MOVE_Z: case ROT_Z: case SCALE_Z: Show(goCyZinc, true); break;
    default: break;
  }
}

void ParkEditor::scaleCylinders() {
  const kt::Camera* camera = kt::Camera::Main(scene());
  const glm::vec3 eye = camera ? camera->transform().position() : glm::vec3(0.0f);
  const glm::vec3 to = SelectTransform ? SelectTransform->transform().position() : glm::vec3(0.0f);
  // The thickness is a quarter of the distance from the eye, 10 at 40 away, so the cylinder stays
  // equally easy to hit on screen. Only x and z follow it; y stays at 100.
  const float d = glm::distance(eye, to) * 5.0f / 20.0f;
  for (kt::GameObject* cylinder : {goCyXinc, goCyZinc, goCyYinc})
    if (cylinder) cylinder->transform().SetLocalScale({d, 100.0f, d});
}

void ParkEditor::hideReadouts() {
  for (kt::Text* t : {txAngle, txAngleHoriz, txScale, txScaleAll})
    if (t) t->gameObject().SetActive(false);
}

// cursorMove is left out, so it does not take on the selection's turn.
void ParkEditor::turnGizmosLikeSelection() {
  if (!SelectTransform) return;
  const glm::quat turn = SelectTransform->transform().rotation();
  for (kt::GameObject* g : {cursorRot, cursorRotHoriz, cursorScale, cursorScaleAll})
    if (g) g->transform().SetRotation(turn);
}

void ParkEditor::setSelectionLayer(bool selected) {
  if (!SelectTransform) return;
  const auto put = [selected](kt::GameObject& o, int32_t idp) {
    // Deselecting works the normal layer out from the type id, so the former layer need not be
    // remembered.
    o.SetLayer(kt::LayerIndex(selected ? "TransparentFX" : IsGlowModel(idp) ? "Glow" : "Default"));
  };
  if (SelectIdp < kFirstSectionId) {
    put(*SelectTransform, SelectIdp);
    return;
  }
  // A section is a group: its tagged children change layer, each returning to the one its own type
  // id calls for.
  for (const auto& child : SelectTransform->children())
    if (child->CompareTag("JibChild")) put(*child, TypeIdOfJibName(child->name()));
}

// Needs a selection. It records the current pose as the start of the next gesture, so the jib must
// already be in its final place when this is called.
void ParkEditor::marking() {
  setSelectionLayer(true);
  if (uiEditPark) uiEditPark->Select();
  const kt::Transform& t = SelectTransform->transform();
  defPos = t.position();
  defRot = t.eulerAngles();
  defScale = t.localScale();
  modeCursor = DIRECT;
  setCursor(DIRECT);
  if (SelectIdp == kWarpId) showWarpLine();
}

void ParkEditor::SelectEnd() {
  if (SelectTransform) {
    // Must run before the pointer is cleared, since it does nothing without a selection. Calling
    // SelectEnd with nothing selected is fine: it then just updates the screen and hides the
    // gizmos.
    setSelectionLayer(false);
    if (SelectIdp == kWarpId && warpLine) warpLine->SetActive(false);
    SelectTransform = nullptr;
  }
  if (uiEditPark) uiEditPark->SelectEndUI();
  modeCursor = NONE;
  setCursor(NONE);
}

void ParkEditor::showWarpLine() {
  const WarpCol* gate = SelectTransform ? SelectTransform->GetComponentInChildren<WarpCol>() : nullptr;
  if (!warpLine || !gate || !gate->ToWarp) return;
  // A bar from the twin to the gate: its local z runs along the line, scaled to its length.
  const glm::vec3 from = gate->ToWarp->transform().position() + glm::vec3(0, 0.3f, 0);
  const glm::vec3 to = SelectTransform->transform().position() + glm::vec3(0, 0.3f, 0);
  const float length = glm::distance(from, to);
  // Gates that practically coincide give LookRotation no direction to turn the bar to, so the bar
  // is hidden instead.
  warpLine->SetActive(length > 0.01f);
  if (length <= 0.01f) return;
  warpLine->transform().SetPosition((from + to) * 0.5f);
  warpLine->transform().SetRotation(kt::Transform::LookRotation(to - from));
  warpLine->transform().SetLocalScale({1.0f, 1.0f, length});
}

void ParkEditor::refreshThumbnail(int32_t idp) {
  if (uiEditPark) uiEditPark->UpdateAddBoardInfo(idp);
}

void ParkEditor::ToRemove() {
  if (!SelectTransform) return;
  if (SelectIdp == kWarpId)
    if (WarpCol* gate = SelectTransform->GetComponentInChildren<WarpCol>(); gate && gate->ToWarp) {
      kt::GameObject* twin = gate->ToWarp;
      // The link is cut on both sides before storing, so neither stored gate still points at the
      // other when it is reused.
      if (WarpCol* other = twin->GetComponentInChildren<WarpCol>()) other->ToWarp = nullptr;
      gate->ToWarp = nullptr;
      storeJib(*twin);
    }
  const int32_t idp = SelectIdp;
  storeJib(*SelectTransform);
  // Once for a warp pair too: two gates go to the store, but this method gives back one unit.
  ProfileOf(*this).dbJib.IncrementUnlockJib(idp);
  refreshThumbnail(idp);
  SelectEnd();
}

bool ParkEditor::Duplicate() {
  if (!SelectTransform) return false;
  const int32_t idp = SelectIdp;
  // May be null; a type without stock info is not held back by the count.
  const JibStockInfo* stock = ProfileOf(*this).dbJib.GetStockInfo(idp);
  // A copy takes a unit like an added jib: with none left it would place more than the player owns.
  if (IsNoCopy(idp) || (stock && stock->Remain <= 0)) {
    SelectEnd();
    return false;
  }
  const kt::Transform& from = SelectTransform->transform();
  // The pose is copied out first, because SelectEnd drops the selection and AppearJib then selects
  // the new jib.
  const glm::vec3 position = from.position() + kCopyOffset;
  const glm::quat rotation = from.rotation();
  const glm::vec3 scale = from.localScale();
  SelectEnd();
  AppearJib(idp, false);
  // No selection after AppearJib means that no jib appeared, so there is nothing to pose.
  if (!SelectTransform) return false;
  kt::Transform& copy = SelectTransform->transform();
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  copy.SetLocalScale(scale);
  list().AmendPlacement(*SelectTransform);
  // Run after the pose is set, so that the next drag starts from the copy's place rather than from
  // where AppearJib put it.
  marking();
  SetTouchColliders(*SelectTransform, true);
  if (cameraController) CursorScaling(cameraController->GetCamDist(), false);
  refreshThumbnail(idp);
  return true;
}

// Puts one jib back to the pose in the record and keeps the stock count in step. A jib that ends
// up placed stays selected; a stored one does not.
void ParkEditor::ToUnRedo(bool isUndo) {
  const std::optional<Jib> r = isUndo ? list().Undo() : list().Redo();
  if (!r) return;
  SelectEnd();
  kt::GameObject* jib = gameObject().FindChild(JibObjectName(r->idDeploy, r->idModel));
  if (!jib) return;
  kt::Transform& t = jib->transform();
  // Read before the position is overwritten below. The exact comparison relies on stored jibs
  // being put at precisely this height.
  const bool wasStored = t.position().y == kStoredJibHeight;
  t.SetPosition(r->pos);
  t.SetEulerAngles(r->rot);
  t.SetLocalScale(r->sca);
  SelectTransform = jib;
  SelectIdp = TypeIdOfJibName(jib->name());
  marking();
  DBJib& stock = ProfileOf(*this).dbJib;
  if (!r->IsStored()) {
    // Only a jib coming back from the store takes a unit; undoing a mere move or turn costs
    // nothing.
    if (wasStored) {
      stock.DecrementUnlockJib(SelectIdp);
      refreshThumbnail(SelectIdp);
    }
    jib->SetActive(true);
    SetTouchColliders(*jib, true);
  } else {
    jib->SetActive(false);
    stock.IncrementUnlockJib(SelectIdp);
    refreshThumbnail(SelectIdp);
    // Undoes what marking did just above, as a stored jib must not stay selected or keep the
    // selection layer.
    SelectEnd();
  }
}
