#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "ui/ScreenLinks.h"

class JibList;
class ParkCamera;
class ParkGenerator;

// Changes the park: builds it from a park document, places and takes back jibs, links warp gates in pairs,
// saves, switches, hides and shows the park again, and sets the ground texture. Lives on the park's root
// object beside its JibList; every jib object is a direct child of that root, named "<deploy id>_<type id>"
// and tagged "Jib". A stored jib stays below the ground (height -100), inactive, ready to be reused.
//
// The root also has the children "ground" and "backfield", whose materials carry the ground texture.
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
  ParkCamera* cameraController = nullptr;
  ParkGenerator* generator = nullptr;

  ModeCursor modeCursor = NONE;
  JibList* jibList = nullptr;  // found on the same object
  bool OnDesign = false;
  bool onUiPush = false;
  kt::GameObject* SelectTransform = nullptr;  // the selection
  int32_t SelectIdp = 0;                      // its type id
  // The twin of the warp placed last; the next warp entry of a document being deployed takes it.
  kt::GameObject* pendingWarp = nullptr;
  float maxScale = 10.0f;
  int32_t NumJibMax = 150;  // most placed jibs per park

  void Awake() override;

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
  // Records the scene's jibs and writes the park file.
  void ReservePark();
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

  // Ends the selection; the jib returns to its normal layer.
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
  void setWarpTwin(kt::GameObject& warp);
  // Moves a jib to the store below its place, unturned and at unit scale, and records that.
  void storeJib(kt::GameObject& jib);
  void storeAllJibs();
  kt::GameObject* newJib(int32_t idp);
  void applyEntryMaterials(int32_t idp, kt::GameObject& jib, const std::array<int32_t, 4>& matIds);
};
