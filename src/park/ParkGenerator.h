#pragma once
#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

class ParkEditor;

// A spot on which the generator puts a further jib on top of others.
struct InfoUwamonoPosition {
  glm::vec3 pos{0.0f};
  int32_t baseN = -1;  // side slot of the jib the spot belongs to; -1 for the middle of a base block
  float rot = 0.0f;    // heading in degrees
};

// Builds a random first park: five sections, each a raised base block (type 2) lined with jibs along its
// four sides, with corner pieces where sides meet and further jibs on top at recorded spots; then four large
// pieces on the diagonals. Every jib is added through the editor, so the park document records it and it
// takes a stock unit; the generator then poses the editor's selection.
//
// Jib models fit this layout: a base block is 12 units wide at scale 1, a side jib 4 units long along its
// x axis and rising along its z axis towards the block.
class ParkGenerator : public kt::Behaviour<ParkGenerator> {
 public:
  static constexpr int kSlots = 9;
  static constexpr int kSections = 5;

  ParkEditor* editor = nullptr;  // looked up on the same object when unset
  // Per side slot: the jib type, the corner type, the depth scale and the offset of the jib's centre line
  // beyond the base block's edge (the last two are scaled by the section's height).
  std::array<int32_t, kSlots> sideIds = {5, 5, 5, 8, 9, 10, 17, 30, 32};
  std::array<int32_t, kSlots> kadoIds = {6, 7, 7, 11, 12, 13, 18, 31, 33};
  std::array<float, kSlots> sideScaZengo = {1, 1.5f, 2, 1, 1, 1, 1, 1, 1};
  std::array<float, kSlots> posAddJibCenter = {2, 3, 4, 2.5f, 2.5f, 1.5f, 4, 2, 4};
  std::array<float, kSections> scaYselection = {1, 1.5f, 2, 2.5f, 3};  // section heights
  std::array<int32_t, kSlots> nnIds = {500, 503, 504, 505, 506, 507, 508, 509, 510};

  // The section being built.
  float basePosX = 0.0f;  // half extents of its base block
  float basePosZ = 0.0f;
  float baseScaY = 0.0f;  // its height
  std::vector<int32_t> allSideN;
  std::array<int32_t, 8> hasiSideN{};  // first and last slot of each side, sides in build order
  int32_t indSKJ = 0;                  // next free index in hasiSideN
  std::vector<InfoUwamonoPosition> allInfoUwa;
  float outPosCenter = 0.0f;
  glm::vec3 centerOfSection{0.0f};
  int32_t indSec = 0;

  void Awake() override;

  // Builds the whole park; `isMatRandom` is not used (jib materials cannot be changed).
  void Generate(bool isMatRandom);

  // The corner slot between the last slot `jn` of one side and the first slot `je` of the next.
  static int32_t getKadoJibId(int32_t jn, int32_t je);
  // A shuffled copy (Fisher-Yates) drawn from the generator's own sequence.
  template <size_t N>
  std::array<float, N> Shuffle(std::array<float, N> arr) {
    for (size_t i = N - 1; i >= 1; --i) {
      std::uniform_int_distribution<size_t> pick(0, i);
      std::swap(arr[i], arr[pick(shuffleRandom_)]);
    }
    return arr;
  }

  // The steps of one section, in the order Generate runs them.
  void generateSection();
  void generateSideJibs(int32_t div, int32_t rot);
  void generateKadoJibs(int32_t rot, int32_t jn, int32_t je);
  void generateUwamono();
  void resetValue();
  void generateNnJibs();

 private:
  // A draw of the game's generator in [0, 1].
  float R() const;
  // floor(R() * span): a fresh draw of a whole number 0 ... floor(span).
  int32_t Draw(float span) const;
  // Adds a jib through the editor; the new selection, or null when the scene cannot make the type.
  kt::GameObject* add(int32_t id);
  void addSpot(const glm::vec3& pos, int32_t baseN, float rot);

  std::mt19937 shuffleRandom_;
};
