// What every jib type is: one row per type id.
#include <algorithm>

#include "content/JibCatalogueTable.h"

namespace {

using F = JibFamily;
using G = JibGrind;
using L = JibLook;
using C = JibCornerShape;

// A row with the optional fields set by name.
struct Row : JibType {
  // Takes the five values that are spelled out for each row. The rest keep the defaults of
  // JibType, so a row without Grind has kind None and one without Look is concrete.
  Row(int i, F f, const char* n, float s, glm::vec3 d) {
    id = i;
    family = f;
    name = n;
    size = s;
    dims = d;
  }
  // The comma sets the field and then yields the row itself, so calls chain on one temporary,
  // which is then copied into the list. What the number means depends on the family: the deck of a
  // quarter pipe, the empty ground behind a kicker's lip, the whole width of a pyramid's flat top.
  Row& Behind(float v) { return behind = v, *this; }
  Row& Flat(float v) { return flat = v, *this; }
  Row& Low(float v) { return low = v, *this; }
  Row& Count(int v) { return count = v, *this; }
  Row& Grind(G g) { return grind = g, *this; }
  Row& Look(L l) { return look = l, *this; }
  // For corner rows. BuildCorner puts `of` in place of the family to get the cross-section, so
  // height, depth and Behind should repeat those of the side piece it meets: row 11 has the 1.5
  // height, 5 depth and deck of 1 of row 8.
  Row& Joins(F side, C shape, bool onMinusX = false) {
    of = side;
    corner = shape;
    mirrored = onMinusX;
    return *this;
  }
};

// Collects the hand-written rows, adds the runs of ids that differ in little but length or name,
// and sorts the whole at the end. Rows may therefore be added in any order, but an id must not
// occur twice.
std::vector<JibType> MakeTable() {
  const float lengths[5] = {4, 8, 12, 16, 20};
  std::vector<Row> rows = {
      // Ramps. Side pieces of the park generator (5, 8, 9, 10, 17) and their corners (6, 7, 11, 12, 13, 18)
      // meet a base block 1.5 high at scale 1; their lips sit where the bots take off.
      Row(0, F::Kicker, "kicker", 4, {3, 0.9f, 4}).Look(L::Plywood),
      Row(1, F::Kicker, "launch ramp", 8, {4, 1.8f, 8}),
      Row(2, F::Platform, "base block", 12, {12, 1.5f, 12}).Count(4).Grind(G::Edge),
      Row(3, F::Rail, "boost rail", 4, {0.1f, 0.9f, 4}).Grind(G::Boost).Look(L::Boost),
      Row(4, F::Rail, "long boost rail", 8, {0.1f, 0.9f, 8}).Grind(G::Boost).Look(L::Boost),
      Row(5, F::Bank, "bank", 4, {4, 1.5f, 4}),
      Row(6, F::Corner, "bank hip", 4, {4, 1.5f, 4}).Joins(F::Bank, C::Hip),
      Row(7, F::Corner, "round bank corner", 4, {4, 1.5f, 4}).Joins(F::Bank, C::Round),
      Row(8, F::QuarterPipe, "quarter pipe", 4, {4, 1.5f, 5}).Behind(1).Grind(G::Pipe),
      Row(9, F::QuarterPipe, "tall quarter pipe", 4, {4, 2, 5}).Behind(1).Grind(G::Pipe),
      Row(10, F::QuarterPipe, "steep quarter pipe", 4, {4, 2.5f, 3}).Grind(G::Pipe),
      Row(11, F::Corner, "quarter pipe hip", 4, {5, 1.5f, 5}).Behind(1).Grind(G::Pipe).Joins(F::QuarterPipe, C::Hip, true),
      Row(12, F::Corner, "round quarter pipe corner", 4, {5, 2, 5}).Behind(1).Grind(G::Pipe).Joins(F::QuarterPipe, C::Round, true),
      Row(13, F::Corner, "steep quarter pipe hip", 4, {3, 2.5f, 3}).Grind(G::Pipe).Joins(F::QuarterPipe, C::Hip, true),
      Row(14, F::HalfPipe, "mini ramp", 9, {6, 1.5f, 9}).Behind(1).Flat(2).Grind(G::Pipe),
      Row(15, F::Spine, "spine", 9, {6, 1.5f, 9}).Grind(G::Pipe),
      Row(16, F::Platform, "manual pad", 4, {2, 0.3f, 4}).Count(2).Grind(G::Edge),
      Row(17, F::Kicker, "launch kicker", 8, {8, 1.5f, 8}).Behind(2),
      Row(18, F::Corner, "launch kicker hip", 8, {8, 1.5f, 8}).Behind(2).Joins(F::Kicker, C::Hip, true),
      Row(19, F::Wall, "wall ride", 11, {11, 3, 1.4f}),
      // 20-24 grind boxes with two coped edges ("col", "col (1)"); 25-29 rails with one ("col").
      Row(30, F::Stairs, "stairs", 4, {4, 1.5f, 4}).Count(5),
      Row(31, F::Corner, "stair corner", 4, {4, 1.5f, 4}).Count(5).Joins(F::Stairs, C::Hip, true),
      Row(32, F::Stairs, "long stairs", 8, {8, 1.5f, 8}).Count(5),
      Row(33, F::Corner, "long stair corner", 8, {8, 1.5f, 8}).Count(5).Joins(F::Stairs, C::Hip, true),
      Row(34, F::Stairs, "stair set with handrail", 12, {6, 2.4f, 12}).Count(8).Behind(4).Grind(G::Rail),
      // 35-39 flat bars ("col").
      Row(40, F::Rail, "mega rail", 34, {0.12f, 1.2f, 34}).Grind(G::Rail),
      Row(41, F::Hump, "hump", 4, {3, 0.5f, 4}),
      Row(42, F::Gap, "gap jump", 8, {3, 1, 8}).Look(L::Plywood),
      Row(43, F::QuarterPipe, "wooden quarter pipe", 8, {8, 2.5f, 5.5f}).Behind(1.5f).Grind(G::Pipe).Look(L::Plywood),
      Row(44, F::Platform, "ledge", 8, {0.8f, 0.45f, 8}).Count(2).Grind(G::Edge).Look(L::ConcreteRed),
      Row(56, F::MegaRamp, "mega ramp", 48, {12, 8, 48}),
      Row(57, F::HalfPipe, "vert ramp", 56, {56, 3.5f, 16}).Behind(2).Flat(6).Grind(G::Pipe),
      // Warp gate and glow jibs.
      Row(59, F::Gate, "warp gate", 2, {2, 2.8f, 2}).Look(L::Warp),
      Row(60, F::Kicker, "glow kicker", 4, {3, 0.9f, 4}).Look(L::GlowCyan),
      Row(61, F::Pyramid, "glow pyramid", 8, {8, 1.2f, 8}).Behind(3).Count(4).Grind(G::Rail).Look(L::GlowMagenta),
      Row(62, F::HalfPipe, "glow mini ramp", 12, {8, 2, 12}).Behind(1.5f).Flat(3).Grind(G::Pipe).Look(L::GlowLime),
      // Special pieces.
      Row(63, F::FullPipe, "full pipe", 10, {5.4f, 5.4f, 10}),
      Row(64, F::Loop, "loop", 20, {7, 8.2f, 20}),
      Row(65, F::Bowl, "bowl", 14, {14, 2, 14}).Behind(1).Flat(2).Grind(G::Pipe),
      Row(66, F::Bowl, "pool", 18, {18, 3, 18}).Behind(1.5f).Flat(2.5f).Grind(G::Pipe).Look(L::ConcreteRed),
      Row(67, F::Bus, "bus", 10, {2.6f, 2.9f, 10}).Grind(G::Edge).Look(L::Bus),
      Row(68, F::Container, "shipping container", 10, {2.5f, 2.6f, 10}).Grind(G::Edge).Look(L::Container),
      Row(69, F::HalfPipe, "wooden mini ramp", 12, {6, 1.8f, 12}).Behind(1.5f).Flat(3).Grind(G::Pipe).Look(L::Plywood),
      // Small 4 m pieces.
      Row(70, F::Kicker, "mini kicker", 4, {2.5f, 0.5f, 4}).Look(L::Plywood),
      Row(71, F::Bank, "low bank", 4, {4, 1, 4}),
      Row(72, F::QuarterPipe, "mini quarter pipe", 4, {4, 1, 4}).Behind(1).Grind(G::Pipe).Look(L::ConcreteRed),
      Row(73, F::Platform, "step-up box", 4, {4, 0.5f, 2}).Count(4).Grind(G::Edge),
      Row(74, F::Platform, "curb", 4, {0.5f, 0.25f, 4}).Count(2).Grind(G::Edge).Look(L::ConcreteRed),
      Row(75, F::Rail, "low rail", 4, {0.1f, 0.45f, 4}).Grind(G::Rail),
      Row(76, F::Rail, "down rail", 4, {0.1f, 1.1f, 4}).Low(0.4f).Grind(G::Rail),
      Row(77, F::FlatBar, "low flat bar", 4, {0.1f, 0.3f, 4}).Grind(G::Edge),
      Row(78, F::Platform, "low box", 4, {1, 0.4f, 4}).Count(2).Grind(G::Edge).Look(L::ConcreteRed),
      Row(79, F::Pyramid, "mini pyramid", 4, {4, 0.7f, 4}).Behind(1.2f).Count(4).Grind(G::Edge),
      Row(80, F::Spine, "mini spine", 4, {4, 1, 4}).Grind(G::Pipe),
      Row(81, F::Hump, "bump", 4, {3, 0.3f, 4}),
      Row(82, F::Corner, "round bank", 4, {4, 1, 4}).Joins(F::Bank, C::Round),
      Row(83, F::Pyramid, "A-frame", 4, {4, 0.9f, 4}).Behind(0.6f).Count(2),
      Row(84, F::Stairs, "three stair with rail", 4, {3, 0.6f, 4}).Count(3).Behind(1.6f).Grind(G::Rail),
      Row(85, F::Wall, "mini wall", 4, {4, 1.8f, 1.2f}),
      Row(86, F::Kicker, "steep kicker", 4, {3, 1.1f, 3.5f}).Look(L::Plywood),
      Row(87, F::Bench, "bench", 4, {0.5f, 0.45f, 4}).Grind(G::Edge).Look(L::Street),
      Row(88, F::Table, "picnic table", 4, {1.8f, 0.75f, 4}).Grind(G::Edge).Look(L::Street),
      Row(89, F::Platform, "planter ledge", 4, {1.5f, 0.6f, 4}).Count(4).Grind(G::Edge).Look(L::ConcreteRed),
      Row(90, F::Barrier, "barrier", 4, {0.6f, 0.8f, 4}).Grind(G::Edge),
      Row(91, F::Bank, "wedge", 4, {3, 0.6f, 4}).Look(L::Plywood),
      Row(92, F::QuarterPipe, "wooden mini quarter", 4, {4, 1.2f, 4}).Behind(0.8f).Grind(G::Pipe).Look(L::Plywood),
      Row(93, F::Rail, "kinked rail", 4, {0.1f, 1, 4}).Low(0.5f).Count(2).Grind(G::Rail),
      Row(94, F::Platform, "high manual pad", 4, {2, 0.5f, 4}).Count(4).Grind(G::Edge).Look(L::ConcreteRed),
      Row(95, F::Platform, "hubba ledge", 4, {1, 1.1f, 4}).Low(0.4f).Count(2).Grind(G::Edge),
      Row(96, F::Rail, "pole jam", 4, {0.1f, 1, 4}).Low(0.05f).Grind(G::Rail),
      Row(97, F::Hump, "double bump", 4, {3, 0.35f, 4}).Count(2),
      Row(98, F::Stairs, "five stair", 4, {4, 1, 4}).Count(5).Behind(1),
      Row(99, F::Bank, "bank with coping", 4, {4, 1.2f, 4}).Behind(0.6f).Grind(G::Pipe),
      // Sections: composites of the pieces above (layouts in JibSectionLayout), as large as their pieces.
      Row(500, F::Section, "funbox", 16, glm::vec3(0.0f)),
      Row(501, F::Section, "ledge plaza", 12, glm::vec3(0.0f)),
      Row(502, F::Section, "bank corner", 20, glm::vec3(0.0f)),
      Row(503, F::Section, "street course", 32, glm::vec3(0.0f)),
      Row(504, F::Section, "mini ramp park", 32, glm::vec3(0.0f)),
      Row(505, F::Section, "pyramid plaza", 22, glm::vec3(0.0f)),
      Row(506, F::Section, "quarter pipe line", 22, glm::vec3(0.0f)),
      Row(507, F::Section, "stair plaza", 18, glm::vec3(0.0f)),
      Row(508, F::Section, "jam box", 28, glm::vec3(0.0f)),
      Row(509, F::Section, "spine box", 26, glm::vec3(0.0f)),
      Row(510, F::Section, "launch line", 34, glm::vec3(0.0f)),
      Row(511, F::Section, "skate plaza", 56, glm::vec3(0.0f)),
  };
  // One pass adds three rows of the same length: i = 2 gives grind box 22, rail 27 and flat bar
  // 37, all 12 m long. The length serves both as the size and as the depth along z.
  for (int i = 0; i < 5; ++i) {
    rows.push_back(Row(20 + i, F::Platform, "grind box", lengths[i], {1.2f, 0.8f, lengths[i]}).Count(2).Grind(G::Edge));
    rows.push_back(Row(25 + i, F::Rail, "rail", lengths[i], {0.1f, 1, lengths[i]}).Grind(G::Rail));
    rows.push_back(Row(35 + i, F::FlatBar, "flat bar", lengths[i], {0.1f, 0.5f, lengths[i]}).Grind(G::Edge));
  }
  static const char* const plazaNames[] = {"rail garden",  "bank to bank",     "manual pads", "pyramid bumps",
                                           "kicker to quarter", "stairs and rail", "street corner", "wall ride corner"};
  // The eight names repeat in turn, so 520 is a "rail garden" again and 549, with 37 % 8 = 5, a
  // "stairs and rail". A name therefore doesn't identify a section; the id does. The dimensions
  // can be zero because BuildShape adds nothing for a section.
  for (int id = 512; id <= 549; ++id) rows.push_back(Row(id, F::Section, plazaNames[(id - 512) % 8], 12, glm::vec3(0.0f)));

  // Copying a Row into a JibType cuts it down to its base, which loses nothing because Row adds
  // setters but no fields. A field added to Row would be dropped here.
  std::vector<JibType> table(rows.begin(), rows.end());
  // FindJibType does a binary search and needs this order; before the sort, 20-29 and 35-39 stand
  // behind the hand-written rows.
  std::sort(table.begin(), table.end(), [](const JibType& a, const JibType& b) { return a.id < b.id; });
  return table;
}

}  // namespace

// Built on the first call and not changed afterwards, so the pointers that FindJibType hands out
// stay valid while the program runs.
const std::vector<JibType>& JibTypes() {
  static const std::vector<JibType> table = MakeTable();
  return table;
}

// Null for an id without a row, so callers must check: 45 lands on row 56, whose id differs, and
// 600 lands on the end.
const JibType* FindJibType(int id) {
  const auto& table = JibTypes();
  auto it = std::lower_bound(table.begin(), table.end(), id, [](const JibType& s, int v) { return s.id < v; });
  // The end test comes first, since reading an id there would go past the table.
  return it != table.end() && it->id == id ? &*it : nullptr;
}

// Works on the unscaled row, so the result is for scale 1. It has to agree with the geometry:
// RampOf puts the lip of a side piece at the same z.
std::optional<glm::vec2> LipOf(const JibType& type) {
  switch (type.family) {
    case F::Kicker:
    case F::Bank:
    case F::QuarterPipe:
      // Row 8 is 5 deep with a deck of 1: z = 2.5 - 1 = 1.5, at height 1.5. With no deck, as in
      // row 0, the lip lies on the back edge, z = 2.
      return glm::vec2(type.dims.z * 0.5f - type.behind, type.dims.y);
    case F::Gap:  // the kicker takes the first three eighths
      // Row 42 gives -4 + 3 = -1, at height 1. BuildGap uses the same 0.375 for its kicker, so the
      // two must change together.
      return glm::vec2(-type.dims.z * 0.5f + type.dims.z * 0.375f, type.dims.y);
    default:
      // Half pipes, spines and corners get no aim point, nor does a mega ramp, although its shape
      // contains a kicker.
      return std::nullopt;
  }
}
