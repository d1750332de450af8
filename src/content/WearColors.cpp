/*
 * Looks up rider colours in fixed tables, by number or, for cloth, by texture-name suffix. Numbers
 * pass through one clamp, so an out-of-range number gives the nearest end of its table instead of
 * reading past it. Only the lookup by name can fail, which its return value reports.
 */
#include "content/WearColors.h"

#include <algorithm>
#include <array>

namespace wear_colors {
namespace {
// Entry i names the colour at index i of kCloth, so the two lists must be reordered or extended
// together.
constexpr std::array<const char*, 10> kClothNames = {"_white", "_gray", "_black", "_brown",  "_blue",
                                                     "_green", "_red",  "_purple", "_gb", "_yellow"};
constexpr std::array<glm::vec3, 10> kCloth = {{{0.93f, 0.93f, 0.91f}, {0.55f, 0.56f, 0.58f}, {0.13f, 0.13f, 0.14f},
                                               {0.46f, 0.3f, 0.18f},  {0.18f, 0.34f, 0.78f}, {0.2f, 0.55f, 0.27f},
                                               {0.82f, 0.16f, 0.14f}, {0.47f, 0.24f, 0.67f}, {0.1f, 0.56f, 0.58f},
                                               {0.95f, 0.78f, 0.18f}}};
// With a count of 10, -3 becomes 0 and 12 becomes 9. The count must be at least 1, or the upper
// bound would fall below the lower one.
int At(int n, int count) { return std::clamp(n, 0, count - 1); }
}  // namespace

glm::vec3 Cloth(int n) { return kCloth[At(n, 10)]; }

// The whole suffix must match, underscore and case included; on false `out` keeps what the caller
// put there.
bool ClothByName(const std::string& name, glm::vec3& out) {
  for (size_t i = 0; i < kClothNames.size(); ++i)
    if (name == kClothNames[i]) {
      out = kCloth[i];
      return true;
    }
  return false;
}

glm::vec3 Hair(int n) {
  static constexpr std::array<glm::vec3, 10> kHair = {{{0.07f, 0.06f, 0.06f}, {0.2f, 0.12f, 0.07f}, {0.35f, 0.21f, 0.11f},
                                                       {0.5f, 0.25f, 0.12f},  {0.86f, 0.7f, 0.4f},  {0.78f, 0.36f, 0.14f},
                                                       {0.55f, 0.55f, 0.56f}, {0.92f, 0.92f, 0.9f}, {0.2f, 0.35f, 0.8f},
                                                       {0.93f, 0.5f, 0.68f}}};
  return kHair[At(n, 10)];
}

glm::vec3 Skin(int n) {
  static constexpr std::array<glm::vec3, 10> kSkin = {{{1.0f, 0.88f, 0.8f},  {0.98f, 0.8f, 0.68f}, {0.94f, 0.75f, 0.6f},
                                                       {0.88f, 0.68f, 0.5f}, {0.8f, 0.58f, 0.42f}, {0.7f, 0.5f, 0.34f},
                                                       {0.58f, 0.4f, 0.27f}, {0.46f, 0.31f, 0.21f}, {0.36f, 0.24f, 0.17f},
                                                       {0.27f, 0.18f, 0.13f}}};
  return kSkin[At(n, 10)];
}

glm::vec3 Creature(const std::string& kind, int n) {
  static constexpr std::array<glm::vec3, 5> kRobot = {{{1.0f, 1.0f, 1.0f}, {1.0f, 0.45f, 0.4f}, {0.5f, 0.65f, 1.0f}, {1.0f, 0.82f, 0.4f}, {0.4f, 0.4f, 0.44f}}};
  static constexpr std::array<glm::vec3, 5> kBones = {{{1.0f, 1.0f, 1.0f}, {0.75f, 0.75f, 0.78f}, {0.35f, 0.33f, 0.32f}, {1.0f, 0.84f, 0.45f}, {0.6f, 1.0f, 0.6f}}};
  static constexpr std::array<glm::vec3, 5> kFur = {{{1.0f, 1.0f, 1.0f}, {0.35f, 0.3f, 0.28f}, {0.72f, 0.72f, 0.76f}, {1.0f, 0.88f, 0.5f}, {1.0f, 0.7f, 0.6f}}};
  const int i = At(n, 5);
  // A kind other than "robo" or "skul" gets the fur table, so an unknown kind is not reported.
  return kind == "robo" ? kRobot[i] : kind == "skul" ? kBones[i] : kFur[i];
}

}  // namespace wear_colors
