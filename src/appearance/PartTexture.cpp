/*
 * Repaints a material slot of a dressed part through the MeshRenderer beside it, and counts the
 * slots so that callers can tell whether there is a second layer to paint.
 */
#include "appearance/PartTexture.h"

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"

void SetPartTexture(kt::SkinnedPart* part, size_t index, const std::string& path) {
  auto* renderer = part ? part->GetComponent<kt::MeshRenderer>() : nullptr;
  if (!renderer || index >= renderer->materials.size() || !renderer->materials[index]) return;
  auto own = std::make_shared<kt::Material>(*renderer->materials[index]);
  own->mainTexture = kt::Resources::Load<kt::Texture>(path);
  // The copy brings the old material's colour along, so it is reset to white.
  own->color = glm::vec4(1.0f);
  renderer->materials[index] = std::move(own);
}

size_t PartMaterialCount(const kt::SkinnedPart* part) {
  auto* renderer = part ? part->GetComponent<kt::MeshRenderer>() : nullptr;
  return renderer ? renderer->materials.size() : 0;
}
