/*
 * Hangs two text signs on a rider template and keeps each one in step with the rider's own label.
 * AddRiderLabels builds the child objects; each LabelSign then finds the Skater on its parent and
 * polls that label on every update. New text becomes a texture on a quad, which the BillBoarder
 * beside it sizes, places and turns to the camera.
 */
#include "bots/RiderLabels.h"

#include "bots/BillBoarder.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextImage.h"
#include "skater/Skater.h"

namespace {
// Letters are drawn this many pixels high with this outline; a label is one unit high at scale 1.
constexpr int kLetterPixels = 48;
constexpr int kOutlinePixels = 4;

// A quad one unit high and `aspect` wide round the origin, facing +z, its picture upright.
std::shared_ptr<kt::Mesh> LabelQuad(float aspect) {
  auto mesh = std::make_shared<kt::Mesh>();
  const float w = aspect * 0.5f, h = 0.5f;
  mesh->positions = {{-w, -h, 0.0f}, {w, -h, 0.0f}, {w, h, 0.0f}, {-w, h, 0.0f}};
  mesh->normals.assign(4, glm::vec3(0.0f, 0.0f, 1.0f));
  mesh->uvs = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
  mesh->colors.assign(4, glm::vec4(1.0f));
  mesh->indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}
}  // namespace

void LabelSign::Update() {
  // Until the parent has a Skater, every update tries again. The pointer then leads into that
  // Skater, and isRank is not read again.
  if (!label_) {
    kt::GameObject* rider = gameObject().parent();
    Skater* skater = rider ? rider->GetComponent<Skater>() : nullptr;
    if (!skater) return;
    label_ = isRank ? &skater->txmRank : &skater->txmName;
    renderer_ = GetComponent<kt::MeshRenderer>();
    if (!renderer_) return;
  }
  const bool visible = label_->visible && !label_->text.empty();
  // Text that changes while hidden is drawn only when the label shows again, before the renderer
  // is switched on, so the old picture does not flash up.
  if (visible && label_->text != shown_) show(label_->text);
  if (renderer_->enabled() != visible) renderer_->SetEnabled(visible);
}

void LabelSign::show(const std::string& text) {
  shown_ = text;
  std::shared_ptr<kt::Texture> image = kt::TextImage(kt::Font::Default(), text, kLetterPixels, kOutlinePixels);
  auto material = kt::Material::Make("label", glm::vec4(1.0f));
  material->unlit = true;
  material->transparent = true;
  material->mainTexture = image;
  // The quad takes the picture's proportions: 240 by 60 pixels gives one 4 wide and 1 high.
  renderer_->mesh = LabelQuad(static_cast<float>(image->width) / static_cast<float>(image->height));
  renderer_->materials = {material};
}

void AddRiderLabels(kt::GameObject& riderTemplate) {
  for (const bool rank : {false, true}) {
    kt::GameObject& sign = riderTemplate.AddChild(rank ? "txmRank" : "txmName");
    sign.AddComponent<BillBoarder>().IsRankNumber = rank;
    auto& renderer = sign.AddComponent<kt::MeshRenderer>();
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    // Off until LabelSign finds visible text, as there is no mesh to draw before that.
    renderer.SetEnabled(false);
    sign.AddComponent<LabelSign>().isRank = rank;
  }
}
