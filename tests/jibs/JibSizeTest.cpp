// The add board shows each jib type's size from the jib catalogue: the models are as large as it says.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "content/JibCatalogueTable.h"
#include "core/DBJib.h"
#include "jibs/JibFixture.h"

namespace {

// The larger side of a jib's footprint as drawn, in metres.
float FootprintSize(int id, bool withStepPlates) {
  jibtest::PlacedJib placed(id);
  placed.scene->Tick(0.02f);
  const kt::Bounds b = jibtest::DrawnBounds(*placed.jib, withStepPlates);
  return std::max(b.max.x - b.min.x, b.max.z - b.min.z);
}

// A single piece is listed by the piece itself, to the metre (a 4 m quarter pipe has its 1 m deck behind
// it, and the steps for riders on foot behind that); a section by all of it, within 15 %.
TEST(JibSizes, ModelsMeasureTheSizeTheAddBoardShows) {
  const DBJib catalogue;
  for (const JibType& type : JibTypes()) {
    if (type.family == JibFamily::Gate) continue;  // a pad of light, 2 m across
    const JibStockInfo* row = catalogue.GetStockInfo(type.id);
    ASSERT_NE(row, nullptr) << type.id;
    const bool section = type.family == JibFamily::Section;
    const float tolerance = section ? row->Size * 0.15f : std::max(1.05f, row->Size * 0.15f);
    EXPECT_NEAR(FootprintSize(type.id, section), row->Size, tolerance) << type.id << " " << type.name;
  }
}

// Every plaza tile has a design of its own: no two lay the same pieces in the same places, even turned.
TEST(JibSizes, EveryPlazaTileHasItsOwnDesign) {
  using Layout = std::multiset<std::tuple<int, int, int, int>>;  // piece, x, z, yaw (whole units)
  auto layout = [](int id, int quarterTurns) {
    Layout l;
    for (const JibSectionPart& part : JibSectionLayout(id)) {
      glm::vec2 p(part.position.x, part.position.z);
      for (int q = 0; q < quarterTurns; ++q) p = {p.y, -p.x};
      const int yaw = (static_cast<int>(std::lround(part.yaw)) + 90 * quarterTurns) % 360;
      l.insert({part.id, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)), yaw});
    }
    return l;
  };
  std::set<Layout> seen;
  for (int id = 512; id <= 549; ++id) {
    const Layout own = layout(id, 0);
    for (int q = 0; q < 4; ++q) EXPECT_EQ(seen.count(layout(id, q)), 0u) << id << " turned " << q;
    seen.insert(own);
  }
}

}  // namespace
