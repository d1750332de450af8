#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kt {
class GameObject;
class Scene;
struct Texture;
}  // namespace kt

// Pictures of the wardrobe's items for the skater editor's buttons, drawn away from the screen from the
// items' own models in their starting colours (each top in a bright colour of its own): the bodies dressed in the starting look, each head, top,
// pants and variant model of the man or the woman, the shoes and the decks (from below, where their
// graphic is). Made on first asking and kept; without a window the pictures stay clear.
class ItemThumbnails {
 public:
  // Category 0 bodies, 1 heads, 2 tops, 3 pants, 4 shoes, 5 decks; `sex` 1 for the woman's models.
  std::shared_ptr<kt::Texture> Item(kt::Scene& scene, int category, int sex, int item);
  // Model variant `variant` of head or top item `item`.
  std::shared_ptr<kt::Texture> Variant(kt::Scene& scene, int category, int sex, int item, int variant);

 private:
  std::shared_ptr<kt::Texture> shot(kt::Scene& scene, const std::string& key, std::vector<std::string> models,
                                    const std::vector<std::pair<std::string, std::string>>& textures, bool fromBelow);
  std::map<std::string, std::shared_ptr<kt::Texture>> pictures_;
  std::vector<std::shared_ptr<kt::GameObject>> subjects_;  // what the pictures are taken of, kept for the renderer
};
