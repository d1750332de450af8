// Every jib type has a template, and its objects follow the names, tags and components the park editor,
// the riders and the bots look for.
#include <gtest/gtest.h>

#include "content/JibCatalogueTable.h"
#include "core/DBJib.h"
#include "jibs/JibFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"
#include "skater/GrindCol.h"
#include "skater/WarpCol.h"
#include "support/TestProfile.h"

namespace {

using jibtest::ForEachObject;
using jibtest::StartsWith;

// Reads the three characters after the first four as a number, so a name ending its first seven
// characters in "025" gives 25. Shorter names give -1, which matches no type; std::stoi throws
// when those characters don't begin with a number.
int IdInName(const std::string& name) { return name.size() >= 7 ? std::stoi(name.substr(4, 3)) : -1; }

// Looks at the object's own components only, so callers that need a whole jib pair it with
// ForEachObject. The dynamic_cast catches every kind of collider, and the pointers are good only
// while the object lives.
std::vector<const kt::Collider*> CollidersOn(const kt::GameObject& o) {
  std::vector<const kt::Collider*> out;
  for (const auto& c : o.components())
    if (const auto* col = dynamic_cast<const kt::Collider*>(c.get())) out.push_back(col);
  return out;
}

class EveryJibType : public ::testing::TestWithParam<int> {
 protected:
  // The ASSERT is fatal during set-up, so GoogleTest skips the test body when a type has no
  // template and the bodies can use jib without checking it.
  void SetUp() override {
    jibtest::RegisterAll();
    jib = LoadJibTemplate(GetParam());
    ASSERT_NE(jib, nullptr);
  }
  // Repeated loads hand out this same object, so these tests must only read it: a change would
  // show up in later tests.
  std::shared_ptr<kt::GameObject> jib;
};

// GoogleTest calls this while it registers the tests, before any SetUp has run, so JibTypes() has
// to be readable without RegisterAll().
std::vector<int> AllIds() {
  std::vector<int> ids;
  for (const JibType& s : JibTypes()) ids.push_back(s.id);
  return ids;
}

TEST(JibCatalogue, OneShapeRowPerCatalogueRowWithTheSameSize) {
  const DBJib store;
  // Equal counts, together with a lookup for each row below, leave no shape without a catalogue
  // row as long as the row ids are distinct.
  ASSERT_EQ(JibTypes().size(), store.defaultJibStockInfoes.size());
  for (const JibStockInfo& row : store.defaultJibStockInfoes) {
    const JibType* type = FindJibType(row.IdModel);
    ASSERT_NE(type, nullptr) << "type " << row.IdModel;
    EXPECT_FLOAT_EQ(type->size, row.Size) << "type " << row.IdModel;
  }
  // 45 and 58 are gaps in the numbering: an unknown id is answered with null, not with a
  // neighbouring type.
  EXPECT_EQ(FindJibType(45), nullptr);
  EXPECT_EQ(FindJibType(58), nullptr);
  EXPECT_EQ(LoadJibTemplate(45), nullptr);
  EXPECT_EQ(LoadJibTemplate(-1), nullptr);
}

TEST_P(EveryJibType, RootIsTheOnlyJibAndCarriesItsTypeIdInItsName) {
  EXPECT_EQ(jib->tag(), "Jib");
  EXPECT_EQ(IdInName(jib->name()), GetParam());
  int jibTags = 0;
  // The walk starts at the root, which accounts for the one tag expected; a second would mean a
  // tagged object further down.
  ForEachObject(*jib, [&](const kt::GameObject& o) { jibTags += o.CompareTag("Jib") ? 1 : 0; });
  EXPECT_EQ(jibTags, 1) << "placed parks are recorded from the objects tagged Jib";
}

TEST_P(EveryJibType, GlowJibsAndOnlyThemAreOnTheGlowLayer) {
  const int id = GetParam();
  const bool glow = id >= 59 && id <= 62;
  // Comparing two truths fails both ways: for a glow type on another layer and for any other type
  // on the Glow layer.
  EXPECT_EQ(jib->layer() == kt::LayerIndex("Glow"), glow);
  // Matters for sections, the only types with JibChild pieces; their pieces stay on Default.
  for (const auto& child : jib->children())
    if (child->CompareTag("JibChild")) {
      EXPECT_EQ(child->layer(), kt::LayerIndex("Default")) << child->name();
    }
}

TEST_P(EveryJibType, EveryGrindBodyHasOneGrindTriggerWithAKind) {
  ForEachObject(*jib, [&](const kt::GameObject& o) {
    // Matches "col" and "col (1)" but not "touchCol", since the prefix must stand at the start and
    // case counts.
    if (!StartsWith(o.name(), "col")) return;
    EXPECT_EQ(o.tag(), "GrindCollider") << o.name();
    const auto* body = o.GetComponent<kt::BoxCollider>();
    // Inside the lambda a failed ASSERT leaves only this visit, and the walk goes on with the next
    // object.
    ASSERT_NE(body, nullptr) << o.name();
    EXPECT_FALSE(body->isTrigger());
    EXPECT_GT(o.transform().localScale().z, 0.2f) << "a body's z scale is its length";
    int triggers = 0;
    // Only direct children count, so a trigger nested deeper would leave the body with none.
    for (const auto& child : o.children()) {
      const auto* grind = child->GetComponent<GrindCol>();
      if (!grind) continue;
      ++triggers;
      EXPECT_NE(grind->type, GrindType::NONE);
      EXPECT_EQ(child->tag(), "GrindCollider");
      const auto* box = child->GetComponent<kt::BoxCollider>();
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->isTrigger());
    }
    EXPECT_EQ(triggers, 1) << o.name();
  });
}

TEST_P(EveryJibType, EditorTouchCollidersAreOffTriggers) {
  const int id = GetParam();
  for (const auto& child : jib->children()) {
    if (child->name() != "touchCol") continue;
    EXPECT_EQ(child->tag(), "JibRail") << "picking it selects the jib above";
    for (const kt::Collider* c : CollidersOn(*child)) {
      EXPECT_TRUE(c->isTrigger());
      EXPECT_FALSE(c->enabled());
    }
  }
  const auto rootColliders = CollidersOn(*jib);
  // Type 549 or the gate 59 must have exactly one root collider, a disabled trigger; type 25 takes
  // the other branch, where a root without colliders passes too.
  if (id >= 500 || id == 59) {
    ASSERT_EQ(rootColliders.size(), 1u) << "sections and warps: the root's one collider is the touch box";
    EXPECT_TRUE(rootColliders[0]->isTrigger());
    EXPECT_FALSE(rootColliders[0]->enabled());
  } else {
    for (const kt::Collider* c : rootColliders) EXPECT_TRUE(c->enabled()) << "a single piece's root is solid";
  }
}

TEST_P(EveryJibType, StepPlatesAreSolidAndTagged) {
  ForEachObject(*jib, [&](const kt::GameObject& o) {
    // Types without step plates pass with nothing checked; a plate that exists needs at least one
    // collider.
    if (!StartsWith(o.name(), "runPlate")) return;
    EXPECT_EQ(o.tag(), "RunPlate");
    const auto colliders = CollidersOn(o);
    EXPECT_FALSE(colliders.empty());
    for (const kt::Collider* c : colliders) EXPECT_FALSE(c->isTrigger());
  });
}

TEST_P(EveryJibType, SectionsAreMadeOfTaggedPiecesNamedByTheirType) {
  const int id = GetParam();
  int pieces = 0;
  for (const auto& child : jib->children()) {
    if (!child->CompareTag("JibChild")) continue;
    ++pieces;
    const int piece = IdInName(child->name());
    // The limit of 500 keeps sections from holding other sections: a piece must itself be a single
    // type from the catalogue.
    EXPECT_TRUE(DBJib::IsCatalogueId(piece) && piece < 500) << child->name();
  }
  // Type 512 needs at least two pieces, while type 25 must have none.
  if (id >= 500)
    EXPECT_GE(pieces, 2);
  else
    EXPECT_EQ(pieces, 0);
}

// Runs each TEST_P above once per type id, so a new row in the table is covered without a change
// here.
INSTANTIATE_TEST_SUITE_P(Catalogue, EveryJibType, ::testing::ValuesIn(AllIds()));

// Bots pick their rails by these names.
TEST(JibTemplates, RailTypesCarryTheGrindBodiesBotsLookFor) {
  jibtest::RegisterAll();
  for (int id = 20; id <= 24; ++id) {
    const auto jib = LoadJibTemplate(id);
    EXPECT_NE(jib->FindChild("col"), nullptr) << id;
    EXPECT_NE(jib->FindChild("col (1)"), nullptr) << id;
  }
  // These types have a single body, so a second one under the numbered name counts as a failure.
  for (int id : {25, 26, 27, 28, 29, 35, 36, 37, 38, 39, 40}) {
    const auto jib = LoadJibTemplate(id);
    EXPECT_NE(jib->FindChild("col"), nullptr) << id;
    EXPECT_EQ(jib->FindChild("col (1)"), nullptr) << id;
  }
}

TEST(JibTemplates, TheWarpGateHasItsSensorAndNoSolidParts) {
  jibtest::RegisterAll();
  const auto gate = LoadJibTemplate(59);
  const kt::GameObject* sensor = gate->FindChild("warp");
  ASSERT_NE(sensor, nullptr);
  const auto* warp = sensor->GetComponent<WarpCol>();
  ASSERT_NE(warp, nullptr);
  EXPECT_EQ(warp->ToWarp, nullptr) << "a fresh gate is linked by the editor";
  ASSERT_NE(sensor->GetComponent<kt::BoxCollider>(), nullptr);
  EXPECT_TRUE(sensor->GetComponent<kt::BoxCollider>()->isTrigger());
  // Covers the root's touch box and the sensor as well, since the walk includes the gate itself.
  ForEachObject(*gate, [&](const kt::GameObject& o) {
    for (const kt::Collider* c : CollidersOn(o)) EXPECT_TRUE(c->isTrigger()) << o.name() << ": riders pass through";
  });
}

TEST(JibTemplates, GrindKindsFollowTheShapes) {
  jibtest::RegisterAll();
  // A template without any GrindCol reads as NONE. The local jib keeps the template alive while
  // the kind is read.
  auto kindOf = [](int id) {
    const auto jib = LoadJibTemplate(id);
    const GrindCol* grind = jib->GetComponentInChildren<GrindCol>();
    return grind ? grind->type : GrindType::NONE;
  };
  EXPECT_EQ(kindOf(8), GrindType::PIPE);    // quarter pipe coping
  EXPECT_EQ(kindOf(20), GrindType::EDGE);   // box edge
  EXPECT_EQ(kindOf(25), GrindType::RAIL);   // rail
  EXPECT_EQ(kindOf(3), GrindType::BOOST);   // boost rail
  EXPECT_EQ(kindOf(5), GrindType::NONE);    // a plain bank has nothing to grind
}

TEST(JibTemplates, TemplatesAreMadeOnceAndCopiesAreIndependent) {
  jibtest::RegisterAll();
  // Compares the pointers, so both loads must give the very same object and not just equal ones.
  EXPECT_EQ(LoadJibTemplate(25), LoadJibTemplate(25));
  kt::test::LinkedScene scene;
  kt::GameObject& a = scene.Instantiate(*LoadJibTemplate(59));
  kt::GameObject& b = scene.Instantiate(*LoadJibTemplate(59));
  // Links one copy only; if copies shared their component with the template or each other, one of
  // the two checks below would see the link.
  a.GetComponentInChildren<WarpCol>()->ToWarp = &b;
  EXPECT_EQ(LoadJibTemplate(59)->GetComponentInChildren<WarpCol>()->ToWarp, nullptr);
  EXPECT_EQ(b.GetComponentInChildren<WarpCol>()->ToWarp, nullptr);
}

}  // namespace
