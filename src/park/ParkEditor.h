#pragma once
#include <utility>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"
#include "platform/scene/Link.h"
#include "platform/scene/GameObject.h"
#include "ui/ScreenLinks.h"

namespace kt {
class Input;
class Text;
}  // namespace kt
class JibList;
class ParkCamera;
class ParkEditorScreen;
class ParkGenerator;

// Changes the park: builds it from a park document, places and takes back jibs, links warp gates in pairs,
// saves, switches, hides and shows the park again, and sets the ground texture. Lives on the park's root
// object beside its JibList; every jib object is a direct child of that root, named "<deploy id>_<type id>"
// and tagged "Jib". A stored jib stays below the ground (height -100), inactive, ready to be reused.
//
// The root also has the children "ground" and "backfield", whose materials carry the ground texture.
//
// While its screen is open (design mode) the editor also lets the player pick a jib by touch or click, shows
// a gizmo on it and turns drags of the gizmo's handles into moves, turns and scalings with snapping and
// limits, and copies, removes, undoes and redoes (ParkEditorPointer.cpp, ParkEditorTools.cpp). Gizmo handles
// are colliders tagged "Cursor" named "colMoveX" … "colScaleZ"; while a handle is held one of three long
// invisible "drag cylinders" (tag "CursorCys") lies along its axis, and the pointer ray's hits on it give the
// drag amount in the cylinder's own frame.
class JibFootShade;

class ParkEditor : public kt::Behaviour<ParkEditor>, public ScreenPark {
 public:
  enum ModeCursor : int32_t {
    NONE = 0, DIRECT = 1, MOVE_X = 2, MOVE_Y = 3, MOVE_Z = 4, ROT_X = 5, ROT_Y = 6, ROT_Z = 7,
    SCALE_X = 8, SCALE_Y = 9, SCALE_Z = 10
  };
  static constexpr int32_t kWarpId = 59;
  static constexpr int32_t kFirstSectionId = 500;
  static constexpr float kRideTiling = 100.0f;
  static constexpr float kDesignTiling = 10.0f;
  static constexpr int kWarpTwinLayer = 10;

  // Set in the scene. Without a camera, jibs are placed without framing; without a generator (looked up on
  // the same object when unset) a player without a park file starts with an empty park.
  // The camera and the editing screen; a park shown on its own (a gallery) has neither.
  kt::Link<ParkCamera> cameraController{this, "cameraController", kt::kOptionalLink};
  kt::Link<ParkEditorScreen> uiEditPark{this, "uiEditPark", kt::kOptionalLink};
  ParkGenerator* generator = nullptr;
  // The ground's shade round the jibs' feet, rebuilt whenever the park is deployed or designed anew.
  kt::Link<JibFootShade> footShade{this, "footShade", kt::kOptionalLink};
  // Gizmos and readouts, made by the scene (ParkGizmos.h); the editor works without them.
  kt::GameObject* warpLine = nullptr;  // a thin bar from a selected warp to its twin
  kt::GameObject* cursorMove = nullptr;
  kt::GameObject* cursorRot = nullptr;
  kt::GameObject* cursorRotHoriz = nullptr;
  kt::Text* txAngle = nullptr;
  kt::Text* txAngleHoriz = nullptr;
  kt::GameObject* cursorScale = nullptr;
  kt::GameObject* cursorScaleAll = nullptr;
  kt::Text* txScale = nullptr;
  kt::Text* txScaleAll = nullptr;
  kt::GameObject* goCys = nullptr;
  kt::GameObject* goCyXinc = nullptr;
  kt::GameObject* goCyZinc = nullptr;
  kt::GameObject* goCyYinc = nullptr;
  kt::GameObject* goOutline = nullptr;  // the selection's blinking frame, fitted to its bounds

  ModeCursor modeCursor = NONE;
  JibList* jibList = nullptr;  // found on the same object
  bool OnDesign = false;
  bool onUiPush = false;
  kt::GameObject* SelectTransform = nullptr;  // the selection
  int32_t SelectIdp = 0;                      // its type id
  kt::Camera::Ray ray{};  // the last pointer ray
  // The pick of the current press: its object (null: none) and point.
  kt::GameObject* hitObject = nullptr;
  glm::vec3 hitPoint{0.0f};
  glm::vec3 defPos{0.0f}, defRot{0.0f}, defScale{1.0f};  // the selection when the gesture began
  glm::vec3 defPointGround{0.0f};                          // where the press hit
  // Drag cylinder points in the cylinder's own frame, x 1000; kNoStartPoint: not known yet.
  static constexpr glm::vec3 kNoStartPoint{-1000.0f};
  glm::vec3 localHitPoint{0.0f}, localStartPoint{kNoStartPoint};
  glm::vec3 npos{0.0f}, nsca{1.0f};
  float dragX = 0.0f, dragY = 0.0f, dragZ = 0.0f;
  // The twin of the warp placed last; the next warp entry of a document being deployed takes it.
  kt::GameObject* pendingWarp = nullptr;
  float maxScale = 10.0f;
  int32_t NumJibMax = 150;  // most placed jibs per park

  void Awake() override;
  // Design mode: the pointer picks, drags and releases (does nothing otherwise).
  void Update() override;
  void LateUpdate() override;

  // Gesture steps, also driven directly by tests.
  void PointerPressed(const glm::vec2& screen);
  // Where a rider starts to ride up to `jib`: on the ground a run-up before it, and the heading that faces it
  // (ParkEditorPlacement.cpp).
  std::pair<glm::vec3, float> RideUpTo(const kt::GameObject& jib) const;
  void PointerHeld(const glm::vec2& screen);
  void PointerReleased(const glm::vec2& screen);
  // The drag of the held handle applied to the selection (after dragX/Y/Z are known).
  void ApplyDrag();

  // The tool buttons: show the move, rotation or scale gizmo.
  void ToMove();
  void ToRot();
  void ToScale();
  // Takes the selection (a warp with its twin) back into the stock.
  void ToRemove();
  // Places a copy of the selection beside it; false (and deselected) for types that cannot be copied.
  bool Duplicate();
  void ToUnRedo(bool isUndo);
  // Gizmos keep their size on screen: scale dis / 20; `all` also rescales the hidden ones.
  void CursorScaling(float dis, bool all);
  void setCursor(ModeCursor m);
  // The selection is shown as selected and the move gizmo comes up.
  void marking();

  static bool isRestrictRotate(int32_t idp) { return idp == 65 || idp == 66 || idp >= kFirstSectionId; }
  static bool isRestrictScale(int32_t idp) {
    return (idp >= 30 && idp <= 34) || idp == 40 || (idp >= 63 && idp <= 66) || idp >= kFirstSectionId;
  }
  static bool IsNoCopy(int32_t idp) { return idp == 42 || idp == 43 || (idp >= 59 && idp <= 69) || idp == 511; }
  static bool HasNoScaleButton(int32_t idp) { return IsGlowModel(idp) || idp == 511; }
  // The drag-amount snaps of the turn (0.5 steps, 5 degrees) and the scale (0.1 steps), ties to even.
  static float SnapHalf(float v);
  static float SnapTenth(float v);

  // Scene start: the player's park from its file, or a generated first park that is saved at once; the
  // battle park in a battle; nothing while visiting. Leaves an empty undo history and riding mode.
  void Init();
  // Places a jib of type `idp`: a stored one of the type when there is one, else a new one from its
  // template. It becomes the selection and, in the player's own park, takes a stock unit; a warp brings its
  // twin. In design mode it appears in front of the camera, and with `zoom` the camera frames it.
  void AppearJib(int32_t idp, bool zoom);
  // Builds the jibs of a park document onto the park. In the player's own park, entries beyond the stock
  // or the jib limit are dropped and the park is saved without them.
  void deployPark(const std::string& json);
  // Saves a park that deployPark had to cut back, keeping the file as it was aside first.
  void saveCutBack(int overLimit, const std::map<int32_t, int>& overStock);
  // Records the scene's jibs and writes the park file; false (logged) when the file could not be written.
  bool ReservePark();
  // Stores the current park and deploys the park of DB.ParkID.
  void ChangePark() override;
  // Stores every jib (the trick draw shows an empty ground) and frees the whole stock.
  void HidePark();
  // Deploys the park of DB.ParkID again after HidePark.
  void AppearPark();

  // Design mode: touch colliders on, a finer ground texture.
  void InitDesign();
  void End();
  // Largest |x| or |z| over the placed jibs (0 without any); switches their touch colliders on.
  float GetDistancePark();

  // Tab 0 sets the ground texture `id`; tabs 1-4 the bank, edge, rail or container material of the selection,
  // or of every jib without one.
  void ToChangeTex(int32_t tab, int32_t id);
  void changeGround(int32_t id);
  // Texture repeats across the ground: 100 while riding, 10 while designing.
  void changeGroundTilling(float s);
  void setMatToTra(int32_t idp, kt::GameObject& tra, const std::array<int32_t, 4>& matIds);
  void toChangeTexEach(kt::GameObject& jib, const std::array<int32_t, 4>& ids);

  // Positions of the warp gates that have no twin of their own, by deploy id; riders pair them 0-1, 2-3, ...
  std::vector<glm::vec3> GetAllWarps() const override;

  // Ends the selection; the jib returns to its normal layer, the gizmos hide and the screen shows the tools
  // without a selection.
  void SelectEnd();
  static bool IsGlowModel(int32_t idp) { return idp >= 59 && idp <= 62; }

  // Touch colliders of one jib: its direct children named "touchCol", and for sections and warps the
  // collider on the jib itself.
  static void SetTouchColliders(kt::GameObject& jib, bool enabled);
  // The same for every placed (active) jib.
  void SetAllTouchColliders(bool enabled);

  // The park's placed jibs, in creation order.
  template <class Visit>
  void ForEachJib(Visit&& visit) const {
    for (const auto& child : gameObject().children())
      if (child->activeSelf() && child->CompareTag("Jib")) visit(*child);
  }

 private:
  JibList& list();
  // Shades the ground round the placed jibs again.
  void reshadeGround();
  // The pointer ray's hits, triggers included (touch colliders are triggers), nearest first.
  std::vector<kt::RaycastHit>& castPointer(const glm::vec2& screen);
  void beginHandleDrag(const glm::vec2& screen);
  void showCylinder(ModeCursor m);
  void scaleCylinders();
  void hideReadouts();
  void showGizmos(bool move, bool rot, bool rotHoriz, bool scale, bool scaleAll);
  void turnGizmosLikeSelection();
  void setSelectionLayer(bool selected);
  void showWarpLine();
  void fitOutline();
  void refreshThumbnail(int32_t idp);
  // Where the pointer ray passes nearest the axis of the drag cylinder it hit.
  glm::vec3 nearestOnCylinder(const kt::RaycastHit& hit) const;
  std::vector<kt::RaycastHit> hits_;  // kept so that picking does not allocate once grown
  void setWarpTwin(kt::GameObject& warp);
  // Moves a jib to the store below its place, unturned and at unit scale, and records that.
  void storeJib(kt::GameObject& jib);
  void storeAllJibs();
  kt::GameObject* newJib(int32_t idp);
  // Moves a jib just added to the nearest free ground where the design camera looks (ParkEditorPlacement.cpp).
  void placeOnFreeGround(kt::GameObject& jib);
  void applyEntryMaterials(int32_t idp, kt::GameObject& jib, const std::array<int32_t, 4>& matIds);
  // The haze of riding, put back when design mode ends; none while riding (ParkEditorDesign.cpp).
  struct Haze {
    float start, end;
  };
  std::optional<Haze> ridingHaze_;
  void clearTheAir(bool design);
};
