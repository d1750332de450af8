// Sections: composite jibs laid out from the single pieces. Pieces keep their own shapes, grind bodies and
// step plates; the section root only adds the editor's pick box.
#include <cmath>
#include <cstdio>
#include <random>
#include <glm/gtc/matrix_transform.hpp>

#include "content/JibFamilies.h"
#include "content/JibModelObject.h"
#include "platform/resources/Resources.h"

namespace {

using Parts = std::vector<JibSectionPart>;

JibSectionPart P(int id, float x, float y, float z, float yaw = 0.0f, glm::vec3 scale = glm::vec3(1.0f)) {
  return {id, {x, y, z}, yaw, scale};
}

// A base block 1.5 high with banks up two opposite sides and a rail over its deck.
Parts Funbox() {
  return {P(2, 0, 0, 0, 0, {0.5f, 1, 0.5f}), P(5, 0, 0, -5, 0, {1.5f, 1, 1}), P(5, 0, 0, 5, 180, {1.5f, 1, 1}),
          P(25, 0, 1.5f, 0), P(35, -5, 0, 0), P(35, 5, 0, 0)};
}

Parts LedgePlaza() {
  return {P(44, -3.5f, 0, 0, 0, {1, 1, 1.5f}), P(16, 0, 0, 0, 0, {1, 1, 3}), P(27, 3.5f, 0, 0), P(74, 0, 0, -4.5f, 90)};
}

Parts BankCorner() {
  return {P(2, 0, 0, 0, 0, {0.5f, 1, 0.5f}), P(5, 0, 0, -5, 0, {1.5f, 1, 1}),  P(5, -5, 0, 0, 90, {1.5f, 1, 1}),
          P(6, -5, 0, -5),                   P(9, 0, 0, 5.5f, 180, {1.5f, 0.75f, 1}), P(27, 5, 0, 0),
          P(20, 0, 1.5f, 0),                 P(0, 0, 0, -9)};
}

// Up a stair set onto a deck, down a bank, ledges and rails alongside.
Parts StreetCourse() {
  const glm::vec3 high(1.0f, 1.6f, 1.0f);
  return {P(34, 0, 0, -4),  P(2, 0, 0, 5, 0, {0.5f, 1.6f, 0.5f}), P(5, 0, 0, 10, 180, {1.5f, 1.6f, 1}),
          P(44, -6, 0, -2), P(44, 6, 0, -2), P(28, -9, 0, 2), P(28, 9, 0, 2), P(37, -15.5f, 0, 0), P(37, 15.5f, 0, 0),
          P(95, -3.6f, 0, 10, 180, high)};
}

Parts MiniRampPark() {
  return {P(14, -15, 0, 0), P(14, -9, 0, 0), P(14, -3, 0, 0), P(15, 3, 0, 0), P(72, 9, 0, 2.5f),
          P(72, 9, 0, -2.5f, 180), P(79, 9, 0, 7), P(41, -6, 0, 7, 90), P(5, 13, 0, 0, 270)};
}

Parts PyramidPlaza() {
  return {P(79, 0, 0, 0, 0, {2, 1.5f, 2}), P(36, -7, 0, 0), P(36, 7, 0, 0), P(21, 0, 0, -7, 90), P(21, 0, 0, 7, 90),
          P(81, -7, 0, -7, 45), P(81, 7, 0, 7, 45)};
}

Parts QuarterPipeLine() {
  Parts parts;
  for (int i = -2; i <= 2; ++i) {
    parts.push_back(P(8, 4.0f * i, 0, 5));
    parts.push_back(P(5, 4.0f * i, 0, -5, 180));
  }
  parts.push_back(P(36, 0, 0, 0, 90));
  return parts;
}

Parts StairPlaza() {
  // Up the stairs onto their deck, down a bank off its back; a kicker before the stairs.
  return {P(34, 0, 0, 0), P(44, -4.5f, 0, -2), P(44, 4.5f, 0, -2), P(16, 0, 2.4f, 5, 90, {1, 1, 0.8f}),
          P(75, -4.5f, 0, 4.5f), P(75, 4.5f, 0, 4.5f), P(5, 0, 0, 8, 180, {1.5f, 1.6f, 1}), P(70, 0, 0, -7, 0, {1, 1, 0.5f})};
}

// Tall quarter pipes round a square floor, a pyramid and rails in the middle; the corners between the pipes
// are open, so that riders come in from every side.
Parts JamBox() {
  const glm::vec3 wide(2.0f, 1.0f, 1.0f);
  return {P(9, 0, 0, 8.5f, 0, wide), P(9, 0, 0, -8.5f, 180, wide), P(9, 8.5f, 0, 0, 90, wide),
          P(9, -8.5f, 0, 0, 270, wide), P(79, 0, 0, 0), P(26, -3.5f, 0, 0), P(26, 3.5f, 0, 0)};
}

Parts SpineBox() {
  const glm::vec3 wide(3.0f, 1.0f, 1.0f);
  return {P(15, 0, 0, 0, 0, {2, 1, 1}), P(8, 0, 0, 10.5f, 0, wide), P(8, 0, 0, -10.5f, 180, wide)};
}

// A launch kicker over a gap onto a deck, down a bank and on to a quarter pipe; rails along the deck.
Parts LaunchLine() {
  return {P(17, 0, 0, -12, 0, {0.75f, 1, 1}), P(2, 0, 0, -2, 0, {0.5f, 1, 1}), P(5, 0, 0, 6, 180, {1.5f, 1, 1}),
          P(28, -5, 0, -2), P(28, 5, 0, -2), P(9, 0, 0, 14.5f, 0, {2, 0.75f, 1})};
}

// The big plaza: a central funbox ringed by a street course, ramps and a pipe.
Parts SkatePlaza() {
  Parts parts = {P(2, 0, 0, 0)};
  for (int side = 0; side < 4; ++side) {
    const float yaw = 90.0f * side;
    const glm::vec3 out(std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw)));
    const glm::vec3 p = out * -8.0f;
    parts.push_back(P(5, p.x, 0, p.z, yaw, {3, 1, 1}));
  }
  for (int corner = 0; corner < 4; ++corner) {
    const float sx = corner & 1 ? 1.0f : -1.0f, sz = corner & 2 ? 1.0f : -1.0f;
    // The hip's high point faces the base block: its own (+x, +z) corner turned towards the middle.
    const float yaw = sx < 0 ? (sz < 0 ? 0.0f : 90.0f) : (sz < 0 ? 270.0f : 180.0f);
    parts.push_back(P(6, sx * 8, 0, sz * 8, yaw));
  }
  parts.push_back(P(26, -3, 1.5f, 0));
  parts.push_back(P(21, 3, 1.5f, 0));
  parts.push_back(P(34, 0, 0, 20));
  parts.push_back(P(2, 0, 0, 27.5f, 0, {0.5f, 1.6f, 0.25f}));
  parts.push_back(P(14, 20, 0, 0, 90, {2, 1, 1}));
  parts.push_back(P(14, -20, 0, 0, 90, {2, 1, 1}));
  for (int i = -2; i <= 2; ++i) parts.push_back(P(8, 5.0f * i, 0, -23, 180, {1.25f, 1, 1}));
  parts.push_back(P(40, 12, 0, -12, 45, {0.5f, 0.8f, 0.5f}));
  parts.push_back(P(29, -12, 0, -12, 135));
  parts.push_back(P(23, -12, 0, 12, 45));
  parts.push_back(P(38, 12, 0, 12, 135));
  return parts;
}

// The 12 m plaza tiles 512-549, in eight kinds (by id, in turn): street pieces of the kind on a 3 × 3 grid
// of 4 m cells, chosen and turned by a draw of the tile's own, so that every tile has a design of its own.
// A piece a whole cell long stands in each of the two end rows, lengthwise, so that every tile is 12 m long.
Parts PlazaTile(int id) {
  static const std::vector<int> kPools[8] = {
      {25, 35, 75, 77, 93, 96, 20, 78},  // rail garden
      {5, 71, 91, 89, 78, 74},           // bank to bank
      {16, 94, 73, 74, 89, 78},          // manual pads
      {79, 83, 41, 81, 97},              // pyramid bumps
      {0, 70, 86, 72, 71, 5},            // kicker to quarter pipe
      {98, 84, 76, 30, 74, 95},          // stairs and rail
      {87, 88, 90, 89, 74},              // street corner
      {85, 71, 91, 5, 74},               // wall ride corner
  };
  constexpr float kCell = 4.0f;
  const std::vector<int>& pool = kPools[(id - 512) % 8];
  // Its own generator, exactly defined, so that a tile looks the same on every machine.
  std::minstd_rand draw(static_cast<std::minstd_rand::result_type>(id) * 7919u);
  auto pick = [&draw](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
  bool used[3][3] = {};
  Parts parts;
  auto place = [&](int column, int row) {
    used[column][row] = true;
    const bool end = row != 1;
    int piece = pool[static_cast<size_t>(pick(static_cast<int>(pool.size())))];
    // The end rows take pieces a whole cell long.
    while (end && FindJibType(piece)->dims.z < kCell - 0.1f) piece = pool[static_cast<size_t>(pick(static_cast<int>(pool.size())))];
    const float yaw = end ? 180.0f * pick(2) : 90.0f * pick(4);
    parts.push_back(P(piece, (column - 1) * kCell, 0, (row - 1) * kCell, yaw));
  };
  place(pick(3), 0);
  place(pick(3), 2);
  for (int more = 1 + pick(3); more > 0;) {
    const int cell = pick(9);
    if (used[cell % 3][cell / 3]) continue;
    place(cell % 3, cell / 3);
    --more;
  }
  return parts;
}

}  // namespace

std::vector<JibSectionPart> JibSectionLayout(int id) {
  switch (id) {
    case 500: return Funbox();
    case 501: return LedgePlaza();
    case 502: return BankCorner();
    case 503: return StreetCourse();
    case 504: return MiniRampPark();
    case 505: return PyramidPlaza();
    case 506: return QuarterPipeLine();
    case 507: return StairPlaza();
    case 508: return JamBox();
    case 509: return SpineBox();
    case 510: return LaunchLine();
    case 511: return SkatePlaza();
    default: return id >= 512 && id <= 549 ? PlazaTile(id) : Parts{};
  }
}

std::shared_ptr<kt::GameObject> BuildSectionModel(const JibType& type) {
  auto root = std::make_shared<kt::GameObject>(JibModelName(type.id));
  root->SetTag("Jib");
  const std::vector<JibSectionPart> parts = JibSectionLayout(type.id);
  for (size_t k = 0; k < parts.size(); ++k) {
    const JibSectionPart& part = parts[k];
    const auto model = kt::Resources::Load<kt::GameObject>(JibModelPath(part.id));
    if (!model) continue;
    char name[16];
    std::snprintf(name, sizeof name, "p%02d_%03d", static_cast<int>(k % 100), part.id);
    kt::GameObject& piece = root->AddChild(name);
    CopyModelTree(*model, piece);
    piece.SetTag("JibChild");  // characters 4-6 of its name carry the piece's own type id
    piece.transform().SetLocalPosition(part.position);
    piece.transform().SetLocalEulerAngles({0.0f, part.yaw, 0.0f});
    piece.transform().SetLocalScale(part.scale);
  }
  AddRootTouchBox(*root);
  return root;
}
