// Building a park from its document, placing jibs and warp pairs, saving and switching parks.
#include "park/ParkEditor.h"
#include "core/ProfileLink.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/DB.h"
#include "park/JibFootShade.h"
#include "park/JibList.h"
#include "park/JibName.h"
#include "park/ParkCamera.h"
#include "park/ParkDocument.h"
#include "park/ParkFile.h"
#include "park/ParkGenerator.h"
#include "park/VectorText.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "skater/WarpCol.h"

namespace {

constexpr float kAutoZoomDistance = 40.0f;

// The gate component may sit on a child of the warp; the result is null when there is none, and
// callers check it.
WarpCol* WarpColOf(kt::GameObject& warp) { return warp.GetComponentInChildren<WarpCol>(); }

bool IsMyPark(const DB& profile) { return profile.gameMode == DB::MYPARK; }

}  // namespace

void ParkEditor::Awake() {
  if (!jibList) jibList = GetComponent<JibList>();
  if (!generator) generator = GetComponent<ParkGenerator>();
}

// Looks the list up on demand, so it also works before Awake has run. A JibList on the same object
// is required.
JibList& ParkEditor::list() {
  if (!jibList) jibList = GetComponent<JibList>();
  return *jibList;
}

// Brings up the park for the game mode. The closing steps run in every mode: deploying switches
// touch colliders on for reused jibs and warp twins, so they are switched off afterwards, and the
// shade is built last, from the jibs' final places.
void ParkEditor::Init() {
  jibList = GetComponent<JibList>();
  DB& db = ProfileOf(*this);
  switch (db.gameMode) {
    case DB::MYPARK:
      if (std::optional<std::string> text = ReadParkFile(db.GetParkJsonPath())) {
        // The profile gets the text as it was read, before deployPark can cut the park back.
        db.KeepMyPark(*text);
        deployPark(*text);
        // Reserves the jibs without writing the file, unlike ReservePark; the park has just come
        // from there.
        list().ReserveAllJib(0);
      } else {
        if (generator) {
          generator->Generate(false);
        } else {
          kt::Log("ParkEditor: no park generator; the first park starts empty");
        }
        // Saves the first park at once, even an empty one, so that the next start can find a file.
        ReservePark();
      }
      break;
    case DB::BATTLE:
      // A battle is always ridden in the battle park, whatever park was shown before.
      db.ShowPark(2);
      deployPark(db.dbJib.GetJsonPark(db.ParkID));
      break;
    default:
      break;
  }
  list().ResetAction();
  SetAllTouchColliders(false);
  changeGroundTilling(kRideTiling);
  reshadeGround();
}

void ParkEditor::reshadeGround() {
  if (footShade) footShade->Rebuild(*this);
}

// The copy is a child of the editor but has no list entry and no name yet; the caller must add
// both, or later lookups by JibObjectName miss it. Null when the scene has no template for the
// type.
kt::GameObject* ParkEditor::newJib(int32_t idp) {
  const kt::GameObject* model = list().GetModel(idp);
  if (!model) {
    kt::Log("ParkEditor: the scene has no template for jib type " + std::to_string(idp));
    return nullptr;
  }
  return &scene().Instantiate(*model, &gameObject());
}

// Brings out a stored jib of this type if the list knows one and its object is found, and
// otherwise makes a new one. The result is left in SelectTransform, which stays untouched when no
// template exists.
void ParkEditor::AppearJib(int32_t idp, bool zoom) {
  onUiPush = false;
  const int32_t idd = list().IsExistJibUnder(idp);
  if (cameraController) cameraController->PreparePosAddJib();

  kt::GameObject* jib = idd == -1 ? nullptr : gameObject().FindChild(JibObjectName(idd, idp));
  if (jib) {
    if (OnDesign && cameraController) {
      jib->transform().SetPosition(cameraController->GetFrontPosition(idp == kWarpId));
    } else {
      // Back from the store to its old x and z, on the ground.
      jib->transform().SetPosition(jib->transform().position() + glm::vec3(0, -kStoredJibHeight, 0));
    }
    SetTouchColliders(*jib, true);
    list().AddJib(*jib, idp, idd);
  } else {
    jib = newJib(idp);
    if (!jib) return;
    if (OnDesign && cameraController)
      jib->transform().SetPosition(cameraController->GetFrontPosition(idp == kWarpId));
    // Passing -1 asks the list for a new deploy id. The name is built from it, which is how the
    // jib is found again when it is reused.
    jib->SetName(JibObjectName(list().AddJib(*jib, idp, -1), idp));
  }

  jib->SetActive(true);
  if (OnDesign && cameraController && idp != kWarpId) placeOnFreeGround(*jib);
  SelectTransform = jib;
  SelectIdp = idp;
  // Only the player's own park draws on the stock. setWarpTwin takes nothing off, so a pair of
  // gates costs one piece.
  if (IsMyPark(ProfileOf(*this))) ProfileOf(*this).dbJib.DecrementUnlockJib(idp);
  if (idp == kWarpId) setWarpTwin(*jib);
  if (OnDesign && zoom) {
    if (cameraController) cameraController->SetAutoZoom(kAutoZoomDistance);
    marking();
    SetTouchColliders(*jib, true);
    if (cameraController) CursorScaling(cameraController->GetCamDist(), false);
  }
}

// Gives a new gate its partner, reused or new, at the same spot and links the two both ways. The
// partner stays in pendingWarp until something places it.
void ParkEditor::setWarpTwin(kt::GameObject& warp) {
  const int32_t idd = list().IsExistJibUnder(kWarpId);
  kt::GameObject* twin = idd == -1 ? nullptr : gameObject().FindChild(JibObjectName(idd, kWarpId));
  if (twin) {
    twin->transform().SetPosition(warp.transform().position());
    SetTouchColliders(*twin, true);
    list().AddJib(*twin, kWarpId, idd);
  } else {
    twin = newJib(kWarpId);
    if (!twin) return;
    twin->transform().SetPosition(warp.transform().position());
    twin->SetLayer(kWarpTwinLayer);
    twin->SetName(JibObjectName(list().AddJib(*twin, kWarpId, -1), kWarpId));
  }
  twin->SetActive(true);
  SetTouchColliders(*twin, true);
  if (WarpCol* gate = WarpColOf(warp)) gate->ToWarp = twin;
  if (WarpCol* gate = WarpColOf(*twin)) gate->ToWarp = &warp;
  pendingWarp = twin;
}

// Places the entries in document order. Warps come in pairs: the first entry creates both gates
// and the next warp entry, however far on, only places the waiting twin. For warp, ramp, warp that
// makes two calls of AppearJib, and the third entry passes neither the limit nor the stock check.
void ParkEditor::deployPark(const std::string& json) {
  const ParkDocumentReading reading = ReadParkDocument(json);
  if (!reading.ok()) kt::Log("ParkEditor: park document " + reading.error + "; deploying the jibs that could be read");

  DB& db = ProfileOf(*this);
  const bool myPark = IsMyPark(ProfileOf(*this));
  std::map<int32_t, int> overStock;  // entries cut per type, for want of stock
  int overLimit = 0;                 // entries cut for want of room
  for (const JJ& entry : reading.document.parkInfo) {
    kt::GameObject* jib = nullptr;
    bool bringsTwin = false;
    if (entry.a == kWarpId && pendingWarp) {
      jib = pendingWarp;
      pendingWarp = nullptr;
      SelectTransform = jib;
      SelectIdp = kWarpId;
    } else {
      if (myPark) {
        const JibStockInfo* stock = db.dbJib.GetStockInfo(entry.a);
        // Checked before the stock, so an entry that fails both is counted once, as over the
        // limit.
        if (list().GetJibsCount() >= NumJibMax) {
          ++overLimit;
          continue;
        }
        // The stock is looked up afresh for each entry, because AppearJib draws on it during this
        // loop. A type without a stock record is cut as well.
        if (!stock || stock->Remain <= 0) {
          ++overStock[entry.a];
          continue;
        }
      }
      // Cleared first so that a failed AppearJib shows as null and not as the jib placed before.
      SelectTransform = nullptr;
      AppearJib(entry.a, false);
      jib = SelectTransform;
      if (!jib) continue;
      bringsTwin = entry.a == kWarpId;
    }

    // ReadParkDocument has already dropped entries whose vectors cannot be read, so the fallbacks
    // do not normally come into play.
    jib->transform().SetPosition(strToVec(entry.c).value_or(glm::vec3(0)));
    jib->transform().SetEulerAngles(strToVec(entry.d).value_or(glm::vec3(0)));
    jib->transform().SetLocalScale(strToVec(entry.e).value_or(glm::vec3(1)));
    // A new gate's twin waits where the gate stands until the next warp entry places it.
    if (bringsTwin && pendingWarp) pendingWarp->transform().SetPosition(jib->transform().position());
    applyEntryMaterials(entry.a, *jib, {entry.f, entry.g, entry.h, entry.i});
  }

  changeGround(reading.document.idmg);
  SelectTransform = nullptr;
  list().ResetAction();
  // Both counts grow only in the player's own park, so no other park leads to a rewrite of the
  // file. Entries dropped as faulty by the reader do not trigger one either.
  if (overLimit > 0 || !overStock.empty()) saveCutBack(overLimit, overStock);
}

void ParkEditor::saveCutBack(int overLimit, const std::map<int32_t, int>& overStock) {
  std::string cut;
  if (overLimit > 0) cut += std::to_string(overLimit) + " over the " + std::to_string(NumJibMax) + "-jib limit";
  for (const auto& [type, count] : overStock)
    cut += (cut.empty() ? "" : ", ") + std::to_string(count) + " of type " + std::to_string(type) + " over its stock";
  // The cut jibs stay in a copy of the file as it was, so the rewrite below loses nothing for good.
  const std::string path = ProfileOf(*this).GetParkJsonPath();
  std::error_code error;
  // With an error code the check does not throw; a failed check counts as no file.
  if (std::filesystem::exists(path, error)) {
    const std::optional<std::filesystem::path> aside = KeepParkFileAside(path, "cut");
    if (!aside) {
      kt::Log("ParkEditor: the park was cut back (" + cut + "); the file stays as it is until the next save");
      // Without the copy, saving would lose the cut jibs, so the file is left alone.
      return;
    }
    kt::Log("ParkEditor: the park was cut back (" + cut + "); the file as it was is kept as " + aside->string());
  } else {
    kt::Log("ParkEditor: the park was cut back (" + cut + ")");
  }
  ReservePark();
}

// Type ids from kFirstSectionId on are made of several parts: each direct child tagged "JibChild"
// gets the same four ids, applied for the type its own name gives.
void ParkEditor::applyEntryMaterials(int32_t idp, kt::GameObject& jib, const std::array<int32_t, 4>& matIds) {
  if (idp < kFirstSectionId) {
    setMatToTra(idp, jib, matIds);
    return;
  }
  for (const auto& child : jib.children())
    if (child->CompareTag("JibChild")) setMatToTra(TypeIdOfJibName(child->name()), *child, matIds);
}

// The jibs are reserved first, then the list is written out; the result is that of the writing.
bool ParkEditor::ReservePark() {
  list().ReserveAllJib(0);
  return list().FileJson();
}

// Keeps x and z, which AppearJib returns to outside the design screen, and resets turn and scale
// so that a reused jib carries nothing over from its last place.
void ParkEditor::storeJib(kt::GameObject& jib) {
  const glm::vec3 p = jib.transform().position();
  jib.transform().SetPosition({p.x, kStoredJibHeight, p.z});
  jib.transform().SetEulerAngles(glm::vec3(0));
  jib.transform().SetLocalScale(glm::vec3(1));
  jib.SetActive(false);
  list().SetInfo(jib);
}

void ParkEditor::storeAllJibs() {
  SelectTransform = nullptr;
  // A twin left waiting here would be taken by the first warp entry of the next park, which would
  // then get no pair of its own.
  pendingWarp = nullptr;
  ForEachJib([&](kt::GameObject& jib) {
    SetTouchColliders(jib, false);
    storeJib(jib);
  });
}

// The old jibs are stored and the deploy numbers reset before the new park is read, so that
// deployPark can reuse the stored objects.
void ParkEditor::ChangePark() {
  storeAllJibs();
  list().ClearAllMatTex();
  DB& db = ProfileOf(*this);
  db.dbJib.ResetDeployNum();
  deployPark(db.dbJib.GetJsonPark(db.ParkID));
  SetAllTouchColliders(false);
  reshadeGround();
}

void ParkEditor::HidePark() {
  storeAllJibs();
  ProfileOf(*this).dbJib.ResetDeployNum();
  reshadeGround();
}

// The second half of a change begun by HidePark. It stores nothing itself, so jibs still standing
// would remain among the new ones.
void ParkEditor::AppearPark() {
  DB& db = ProfileOf(*this);
  deployPark(db.dbJib.GetJsonPark(db.ParkID));
  SetAllTouchColliders(false);
  reshadeGround();
}

std::vector<glm::vec3> ParkEditor::GetAllWarps() const {
  struct Gate {
    int deployId;
    glm::vec3 position;
  };
  std::vector<Gate> gates;
  ForEachJib([&](kt::GameObject& jib) {
    std::vector<WarpCol*> cols;
    jib.GetComponentsInChildren(cols);
    for (const WarpCol* col : cols)
      if (col->isActiveAndEnabled() && !col->ToWarp)
        gates.push_back({DeployIdOfJibName(jib.name()), jib.transform().position()});
  });
  // Sorting by deploy id makes the order independent of how the objects lie in the scene; gates
  // with equal ids keep the order they were found in.
  std::stable_sort(gates.begin(), gates.end(), [](const Gate& a, const Gate& b) { return a.deployId < b.deployId; });
  std::vector<glm::vec3> positions;
  positions.reserve(gates.size());
  for (const Gate& gate : gates) positions.push_back(gate.position);
  return positions;
}
