#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "park/Jib.h"
#include "park/ParkDocument.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// Keeps the park's jib records in step with the jib objects of the scene, issues deploy ids, records every
// change for undo and redo, and writes the park document. Lives on the park's root object.
//
// A jib object is named from its deploy id and type id (see JibName.h) and tagged "Jib"; a stored jib
// stands at height -100 (x and z of its last place), deactivated.
class JibList : public kt::Behaviour<JibList> {
 public:
  // The material catalogue, indexed by material id; set by the scene.
  std::vector<std::shared_ptr<kt::Material>> JibMats;
  // Templates of placeable jibs, set by the scene: single pieces by type id, sections by type id - 500.
  std::vector<std::shared_ptr<kt::GameObject>> JibObjectModels;
  std::vector<std::shared_ptr<kt::GameObject>> JibSectionModels;

  std::vector<Jib> Jibs;
  std::vector<JJ> jjList;  // the entries of the last write
  int32_t idDepInc = 0;    // next deploy id
  std::vector<UnReAct> actions;
  int32_t cntUndo = 0;     // actions undone, counted from the end of `actions`

  // Records a jib that has just been placed; `idd` -1 issues a new deploy id. Returns the deploy id.
  int32_t AddJib(kt::GameObject& jibtra, int32_t idp, int32_t idd);
  // Records the current pose of an existing jib, unless nothing changed.
  void SetInfo(kt::GameObject& jibtra);
  // The jib added last was moved before anyone saw it (a copy set beside its original): its record and
  // the addition take the new pose, so that redoing the addition puts it there again.
  void AmendPlacement(kt::GameObject& jibtra);

  // The template of a type id, or null when the scene has none for it.
  kt::GameObject* GetModel(int32_t id) const;

  // Material `id` of the catalogue with its texture loaded on first use; null for -1 or an unknown id.
  std::shared_ptr<kt::Material> GetMaterial(int32_t id) const;
  // Drops every loaded jib texture, so that each is loaded again on its next use.
  void ClearAllMatTex();
  // Material ids of the object's renderer slots (bank, edge, rail, container), -1 where none is known.
  std::array<int32_t, 4> GetMatIdsByTra(const kt::GameObject& tra) const;
  // A renderer's material carries no id the game can read back: always -1, so recorded ids stay as they
  // were and ids read from a document leave the scene's materials alone.
  static int32_t GetMatId(const kt::Material& mat) { return -1; }

  // Placed jibs (records above the store height).
  int32_t GetJibsCount() const;
  // The smallest deploy id among stored records of type `idp`, or -1.
  int32_t IsExistJibUnder(int32_t idp) const;

  // Rebuilds `Jibs` from the active jib objects of the scene, in creation order; stored ones are
  // deactivated. The argument is not used.
  void ReserveAllJib(int32_t uid);
  // The park document of `Jibs` with ground texture `idmg`; `jjList` becomes its entries.
  JibListForJson MakeDocument(int32_t idmg);
  // Writes the park document of `Jibs` to the player's park file (through a temporary file, so a crash
  // never leaves half a park) and mirrors it in the profile's jib store. False when the file could not be
  // written; the old file then stays as it was.
  bool FileJson();

  void stackAction(const Jib& frm, const Jib& to);
  // Clears the history; nothing is left to undo or redo.
  void ResetAction() {
    actions.clear();
    cntUndo = 0;
  }
  int32_t GetActionCount() const { return static_cast<int32_t>(actions.size()); }
  // The record to restore, or none when there is nothing to undo or redo. The jib's record becomes the
  // restored one, as the editor puts the jib back so, and a later change starts from where it stands.
  std::optional<Jib> Undo();
  std::optional<Jib> Redo();
  bool IsUndo() const { return cntUndo < GetActionCount(); }
  bool IsRedo() const { return cntUndo > 0; }

 private:
  Jib RecordOf(const kt::GameObject& jib, int32_t idModel, int32_t idDeploy) const;
  void GatherMatIds(const kt::GameObject& jib, Jib& record) const;
  Jib* FindRecord(int32_t idDeploy);
  // The number of the ground texture ("floor_NN") on the scene's "ground" object; 0 without one.
  int32_t GroundTextureNumber() const;
  void TakeRestored(const Jib& restored);
};
