// The ground texture and the jib materials of the texture board.
#include <cstdio>

#include "park/JibList.h"
#include "park/JibName.h"
#include "park/ParkEditor.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Log.h"

namespace {

// Puts textures and materials chosen by number onto the park. ToChangeTex is the entry: tab 0 goes
// to the ground, and tabs 1 to 4 each fill one slot in an array of four ids. That array passes
// through toChangeTexEach, which splits a section into its pieces, to setMatToTra, which swaps the
// renderer's materials. An id of -1 leaves its slot alone, so the same path serves one slot or
// several.
kt::MeshRenderer* RendererOf(const kt::GameObject& root, const char* name) {
  const kt::GameObject* child = root.FindChild(name);
  return child ? child->GetComponent<kt::MeshRenderer>() : nullptr;
}

// Warps, glow jibs and the special pieces keep the materials of their models.
bool KeepsItsMaterials(int32_t idp) { return (idp >= 59 && idp <= 64) || (idp >= 67 && idp <= 69); }

}  // namespace

void ParkEditor::ToChangeTex(int32_t tab, int32_t id) {
  if (tab == 0) {
    changeGround(id);
    return;
  }
  if (tab < 1 || tab > 4) return;
  std::array<int32_t, 4> ids = {-1, -1, -1, -1};
  // Tab 3 with id 7 gives {-1, -1, 7, -1}: slot 2 changes and the others stay.
  ids[tab - 1] = id;
  if (SelectTransform) {
    toChangeTexEach(*SelectTransform, ids);
  } else {
    ForEachJib([&](kt::GameObject& jib) { toChangeTexEach(jib, ids); });
  }
}

void ParkEditor::toChangeTexEach(kt::GameObject& jib, const std::array<int32_t, 4>& ids) {
  const int32_t idp = TypeIdOfJibName(jib.name());
  if (idp < kFirstSectionId) {
    setMatToTra(idp, jib, ids);
    return;
  }
  // A section is changed through its JibChild children, each by its own type id, so a piece that
  // keeps its materials does so inside a section too.
  for (const auto& child : jib.children())
    if (child->CompareTag("JibChild")) setMatToTra(TypeIdOfJibName(child->name()), *child, ids);
}

void ParkEditor::setMatToTra(int32_t idp, kt::GameObject& tra, const std::array<int32_t, 4>& matIds) {
  if (KeepsItsMaterials(idp)) return;
  auto* renderer = tra.GetComponent<kt::MeshRenderer>();
  if (!renderer) return;
  // A slot changes only where the jib already has a material id and a new one is asked for; if
  // GetMaterial yields nothing, the old material stays.
  const std::array<int32_t, 4> current = list().GetMatIdsByTra(tra);
  for (size_t slot = 0; slot < current.size() && slot < renderer->materials.size(); ++slot)
    if (current[slot] >= 0 && matIds[slot] >= 0)
      if (auto material = list().GetMaterial(matIds[slot])) renderer->materials[slot] = std::move(material);
}

void ParkEditor::changeGround(int32_t id) {
  char number[16];
  // Padded to two digits: id 7 loads floor_07.
  std::snprintf(number, sizeof number, "%02d", id);
  auto texture = kt::Resources::Load<kt::Texture>(std::string("Texture/jib/floor_") + number);
  if (!texture) {
    kt::Log(std::string("ParkEditor: there is no ground texture floor_") + number);
    return;
  }
  for (const char* name : {"ground", "backfield"})
    if (kt::MeshRenderer* renderer = RendererOf(gameObject(), name))
      for (const auto& material : renderer->materials)
        if (material) material->mainTexture = texture;
}

void ParkEditor::changeGroundTilling(float s) {
  // Only the first material of the ground is retiled; the backfield is not touched.
  if (kt::MeshRenderer* renderer = RendererOf(gameObject(), "ground"))
    if (!renderer->materials.empty() && renderer->materials[0]) renderer->materials[0]->textureScale = glm::vec2(s);
}
