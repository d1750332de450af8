/*
 * Reads jib objects of the scene into records and keeps a history of changes beside them. AddJib
 * and SetInfo build a record through RecordOf and hand the old and new state to stackAction; Undo
 * and Redo walk that history and put the chosen state back into Jibs, while moving the object
 * itself is left to the caller. Object and record are matched by the deploy id in the object's
 * name, so SetInfo and AmendPlacement do nothing for a name without a record.
 */
#include "park/JibList.h"
#include "core/ProfileLink.h"

#include <algorithm>
#include <string_view>

#include "core/DB.h"
#include "park/JibName.h"
#include "platform/scene/Scene.h"
#include "platform/store/DataFolder.h"

namespace {

constexpr int32_t kFirstSectionId = 500;
const std::string kJibTag = "Jib";

// Copies a material id into a record field only when the renderer yielded a real one.
void TakeMatIds(const std::array<int32_t, 4>& ids, Jib& record) {
  int32_t* fields[] = {&record.idMatBank, &record.idMatEdge, &record.idMatRail, &record.idMatContainer};
  for (size_t slot = 0; slot < ids.size(); ++slot)
    if (ids[slot] > 0) *fields[slot] = ids[slot];
}

bool Approximately(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  // A squared length against a squared limit: vectors less than 0.00001 apart count as equal.
  return glm::dot(d, d) < 1e-10f;
}

bool SamePlacement(const Jib& a, const Jib& b) {
  return Approximately(a.pos, b.pos) && Approximately(a.rot, b.rot) && Approximately(a.sca, b.sca) &&
         a.idMatBank == b.idMatBank && a.idMatEdge == b.idMatEdge && a.idMatRail == b.idMatRail &&
         a.idMatContainer == b.idMatContainer;
}

}  // namespace

void JibList::GatherMatIds(const kt::GameObject& jib, Jib& record) const {
  if (record.idModel < kFirstSectionId) {
    TakeMatIds(GetMatIdsByTra(jib), record);
    return;
  }
  // A section: parts of one type follow each other among its children; each run is read once.
  std::string_view lastPartType;
  for (const auto& child : jib.children()) {
    // The type is characters 4 to 6 of the child's name, "021" in "007_021". The offset is capped
    // at the name's length because substr throws beyond the end; a shorter name gives an empty
    // type.
    const std::string_view partType = std::string_view(child->name()).substr(std::min<size_t>(4, child->name().size()), 3);
    if (partType != lastPartType) TakeMatIds(GetMatIdsByTra(*child), record);
    lastPartType = partType;
  }
}

Jib JibList::RecordOf(const kt::GameObject& jib, int32_t idModel, int32_t idDeploy) const {
  Jib record;
  record.idModel = idModel;
  record.idDeploy = idDeploy;
  record.pos = jib.transform().position();
  record.rot = jib.transform().eulerAngles();
  record.sca = jib.transform().localScale();
  GatherMatIds(jib, record);
  return record;
}

Jib* JibList::FindRecord(int32_t idDeploy) {
  const auto it = std::find_if(Jibs.begin(), Jibs.end(), [&](const Jib& j) { return j.idDeploy == idDeploy; });
  return it == Jibs.end() ? nullptr : &*it;
}

int32_t JibList::AddJib(kt::GameObject& jibtra, int32_t idp, int32_t idd) {
  int32_t idDeploy = idd;
  if (idd == -1) {
    idDeploy = idDepInc++;
  } else if (idd >= idDepInc) {
    // The counter moves past an id that was handed in: with the counter at 5, id 7 moves it to 8,
    // so an id issued later cannot repeat it.
    idDepInc = idd + 1;
  }
  const Jib to = RecordOf(jibtra, idp, idDeploy);
  // A jib placed again under its old deploy id replaces its record, so the id stays unique in the
  // list.
  std::erase_if(Jibs, [&](const Jib& j) { return j.idDeploy == idDeploy; });
  Jibs.push_back(to);
  // The addition is recorded as a change from stored to placed.
  Jib frm = to;
  frm.pos.y = kStoredJibHeight;
  stackAction(frm, to);
  return idDeploy;
}

void JibList::SetInfo(kt::GameObject& jibtra) {
  Jib* record = FindRecord(DeployIdOfJibName(jibtra.name()));
  if (!record) return;
  const Jib frm = *record;
  const Jib to = RecordOf(jibtra, frm.idModel, frm.idDeploy);
  // Leaving before stackAction matters: an unchanged jib would otherwise add an empty step and
  // discard whatever could still be redone.
  if (SamePlacement(frm, to)) return;
  stackAction(frm, to);
  Jibs.erase(Jibs.begin() + (record - Jibs.data()));
  Jibs.push_back(to);
}

void JibList::AmendPlacement(kt::GameObject& jibtra) {
  Jib* record = FindRecord(DeployIdOfJibName(jibtra.name()));
  if (!record) return;
  *record = RecordOf(jibtra, record->idModel, record->idDeploy);
  if (cntUndo == 0 && !actions.empty() && actions.back().toStatus.idDeploy == record->idDeploy)
    actions.back().toStatus = *record;
}

kt::GameObject* JibList::GetModel(int32_t id) const {
  const auto& models = id >= kFirstSectionId ? JibSectionModels : JibObjectModels;
  const int32_t index = id >= kFirstSectionId ? id - kFirstSectionId : id;
  if (index < 0 || static_cast<size_t>(index) >= models.size()) return nullptr;
  return models[index].get();
}

int32_t JibList::GetJibsCount() const {
  return static_cast<int32_t>(std::count_if(Jibs.begin(), Jibs.end(), [](const Jib& j) { return j.pos.y > kStoredJibHeight; }));
}

int32_t JibList::IsExistJibUnder(int32_t idp) const {
  int32_t found = -1;
  for (const Jib& j : Jibs)
    if (j.idModel == idp && j.IsStored() && (found == -1 || j.idDeploy < found)) found = j.idDeploy;
  return found;
}

void JibList::ReserveAllJib(int32_t) {
  Jibs.clear();
  scene().ForEachWithTag(kJibTag, [&](kt::GameObject& jib) {
    const Jib record = RecordOf(jib, TypeIdOfJibName(jib.name()), DeployIdOfJibName(jib.name()));
    Jibs.push_back(record);
    if (record.IsStored()) jib.SetActive(false);
    if (record.idDeploy >= idDepInc) idDepInc = record.idDeploy + 1;
  });
}

JibListForJson JibList::MakeDocument(int32_t idmg) {
  jjList.clear();
  jjList.reserve(Jibs.size());
  for (const Jib& j : Jibs) jjList.push_back(JJ::FromJib(j));
  return JibListForJson{idmg, jjList};
}

bool JibList::FileJson() {
  const std::string text = MakeDocument(GroundTextureNumber()).ToJson();
  DB& db = ProfileOf(*this);
  // The profile gets the text even when the file cannot be written; the result speaks for the file
  // alone.
  db.KeepMyPark(text);
  return kt::WriteFileAtomically(db.GetParkJsonPath(), text);
}

void JibList::stackAction(const Jib& frm, const Jib& to) {
  // A new change after undoing cuts off the undone tail: of 5 actions with 2 undone, 3 stay and
  // the new one becomes the fourth.
  if (cntUndo > 0) {
    actions.resize(actions.size() - std::min<size_t>(cntUndo, actions.size()));
    cntUndo = 0;
  }
  actions.push_back(UnReAct{frm, to});
}

void JibList::TakeRestored(const Jib& restored) {
  if (Jib* record = FindRecord(restored.idDeploy)) *record = restored;
}

std::optional<Jib> JibList::Undo() {
  if (cntUndo + 1 > GetActionCount()) return std::nullopt;
  ++cntUndo;
  // With 3 actions and none undone, cntUndo has just become 1, so index 2, the newest action,
  // gives its earlier state.
  const Jib result = actions[actions.size() - cntUndo].fromStatus;
  TakeRestored(result);
  return result;
}

std::optional<Jib> JibList::Redo() {
  if (cntUndo == 0) return std::nullopt;
  // Read before the count drops, while cntUndo still points at the action undone last.
  const Jib result = actions[actions.size() - cntUndo].toStatus;
  --cntUndo;
  TakeRestored(result);
  return result;
}
