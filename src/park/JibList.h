#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "park/Jib.h"
#include "park/ParkDocument.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

// Keeps the park's jib records in step with the jib objects of the scene, issues deploy ids, records every
// change for undo and redo, and writes the park document. Lives on the park's root object.
//
// A jib object is named from its deploy id and type id (see JibName.h) and tagged "Jib"; a stored jib
// stands at height -100 (x and z of its last place), deactivated.
class JibList : public kt::Behaviour<JibList> {
 public:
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

  // The template of a type id, or null when the scene has none for it.
  kt::GameObject* GetModel(int32_t id) const;
  // Material ids of the object's renderer slots (bank, edge, rail, container). Jib materials carry no id
  // the game can read back, so every slot is -1: recorded ids stay as they were.
  std::array<int32_t, 4> GetMatIdsByTra(const kt::GameObject& tra) const;

  // Placed jibs (records above the store height).
  int32_t GetJibsCount() const;
  // The smallest deploy id among stored records of type `idp`, or -1.
  int32_t IsExistJibUnder(int32_t idp) const;

  // Rebuilds `Jibs` from the active jib objects of the scene, in creation order; stored ones are
  // deactivated. The argument is not used.
  void ReserveAllJib(int32_t uid);
  // The park document of `Jibs` with ground texture `idmg`; `jjList` becomes its entries.
  JibListForJson MakeDocument(int32_t idmg);

  void stackAction(const Jib& frm, const Jib& to);
  // Clears the history; nothing is left to undo or redo.
  void ResetAction() {
    actions.clear();
    cntUndo = 0;
  }
  int32_t GetActionCount() const { return static_cast<int32_t>(actions.size()); }
  // The record to restore, or none when there is nothing to undo or redo.
  std::optional<Jib> Undo();
  std::optional<Jib> Redo();
  bool IsUndo() const { return cntUndo < GetActionCount(); }
  bool IsRedo() const { return cntUndo > 0; }

 private:
  Jib RecordOf(const kt::GameObject& jib, int32_t idModel, int32_t idDeploy) const;
  void GatherMatIds(const kt::GameObject& jib, Jib& record) const;
  Jib* FindRecord(int32_t idDeploy);
  void RaiseIfStored(int32_t idDeploy);
};
