#pragma once
#include <glm/glm.hpp>
#include <string>

// The wardrobe's colours by number, as the textures paint them and the editor's swatches show them.
namespace wear_colors {

// Clothes and headwear colours 0–9 ("_white" … "_yellow").
glm::vec3 Cloth(int n);
// Cloth colour by its texture-name suffix ("_white"); false for an unknown name.
bool ClothByName(const std::string& name, glm::vec3& out);
// Hair colours 0–9: black, dark brown, brown, chestnut, blond, ginger, grey, white, blue, pink.
glm::vec3 Hair(int n);
// Skin tones 0–9, fair to deep.
glm::vec3 Skin(int n);
// Tints 0–4 of the robot's plating ("robo"), the skeleton's bones ("skul") and the bear's fur ("bear").
glm::vec3 Creature(const std::string& kind, int n);

}  // namespace wear_colors
