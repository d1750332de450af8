// The jib material catalogue and the ground texture the park document records.
#include <algorithm>
#include <cctype>

#include "park/JibList.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

std::shared_ptr<kt::Material> JibList::GetMaterial(int32_t id) const {
  // Covers -1, ids past the end and empty catalogue entries, so callers have to handle null.
  if (id < 0 || static_cast<size_t>(id) >= JibMats.size() || !JibMats[id]) return nullptr;
  const std::shared_ptr<kt::Material>& material = JibMats[id];
  // The texture is set on the shared material, so other holders of it see it as well. If loading
  // yields null, the next call tries again.
  if (!material->mainTexture) {
    std::string name = material->name;
    // Backspace characters in the material's name are dropped, as the rest forms the resource
    // path.
    std::erase(name, '\b');
    material->mainTexture = kt::Resources::Load<kt::Texture>("Texture/jib/" + name);
  }
  return material;
}

void JibList::ClearAllMatTex() {
  // Only the materials' references go; a texture still held elsewhere stays alive.
  for (const auto& material : JibMats)
    if (material) material->mainTexture.reset();
}

std::array<int32_t, 4> JibList::GetMatIdsByTra(const kt::GameObject& tra) const {
  std::array<int32_t, 4> ids = {-1, -1, -1, -1};
  const auto* renderer = tra.GetComponent<kt::MeshRenderer>();
  if (!renderer) return ids;
  // Reads the first two slots at most, so the rail and container entries stay -1.
  for (size_t slot = 0; slot < std::min<size_t>(2, renderer->materials.size()); ++slot)
    if (renderer->materials[slot]) ids[slot] = GetMatId(*renderer->materials[slot]);
  return ids;
}

int32_t JibList::GroundTextureNumber() const {
  const kt::GameObject* ground = scene().Find("ground");
  const auto* renderer = ground ? ground->GetComponent<kt::MeshRenderer>() : nullptr;
  if (!renderer || renderer->materials.empty() || !renderer->materials[0] || !renderer->materials[0]->mainTexture)
    return 0;
  const std::string& name = renderer->materials[0]->mainTexture->name;  // "floor_" and two digits
  // The length test must come first, as it makes indexes 6 and 7 valid. The casts are needed
  // because isdigit is undefined for negative values.
  if (name.size() < 8 || !std::isdigit(static_cast<unsigned char>(name[6])) ||
      !std::isdigit(static_cast<unsigned char>(name[7])))
    return 0;
  // "floor_07" gives 7 and "floor_12" gives 12.
  return (name[6] - '0') * 10 + (name[7] - '0');
}
