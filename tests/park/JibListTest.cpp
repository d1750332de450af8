/*
 * Exercises the list of jib records kept on a park root: deploy ids, undo history, stored jibs and
 * the written document. The fixture builds real scene objects, AddJib or SetInfo copies their pose
 * into a record, and each real change also adds an action to the history. Undo and Redo walk that
 * history and hand back the pose to apply, with cntUndo holding how many actions are currently
 * undone. A removed jib is not deleted: its record stays in the list at kStoredJibHeight, where it
 * can be found again by type.
 */
#include "park/JibList.h"

#include <gtest/gtest.h>

#include "park/JibName.h"
#include "platform/scene/Scene.h"
#include "support/TestProfile.h"

namespace {

// A park root with its JibList, and jib objects named and tagged as the editor leaves them.
class JibListTest : public ::testing::Test {
 protected:
  // The two ids reach the object only through its name, so ReserveAllJib has to get them back from
  // there when it rebuilds the records.
  kt::GameObject& MakeJib(int idDeploy, int idModel, const glm::vec3& position) {
    kt::GameObject& jib = scene.CreateObject(JibObjectName(idDeploy, idModel), &root);
    jib.SetTag("Jib");
    jib.transform().SetPosition(position);
    return jib;
  }
  // Removes a jib the way the editor does: to the store height, unturned, unit scale, then recorded.
  void Store(kt::GameObject& jib) {
    // x and z are kept, so the stored record still says where on the ground the jib stood.
    const glm::vec3 p = jib.transform().position();
    jib.transform().SetPosition({p.x, kStoredJibHeight, p.z});
    jib.transform().SetEulerAngles({0, 0, 0});
    jib.transform().SetLocalScale({1, 1, 1});
    jib.SetActive(false);
    // Must come last: SetInfo takes the pose from the transform, and the difference from the old
    // record becomes the action that an undo of the removal needs.
    list.SetInfo(jib);
  }

  // Members are initialised in this order: the root is created in the scene and the list is added
  // to the root, so the three cannot be rearranged.
  kt::test::LinkedScene scene;
  kt::GameObject& root = scene.CreateObject("Park");
  JibList& list = root.AddComponent<JibList>();
};

TEST_F(JibListTest, IssuesDeployIdsFromTheCounter) {
  EXPECT_EQ(list.AddJib(MakeJib(0, 5, {}), 5, -1), 0);
  EXPECT_EQ(list.idDepInc, 1);
  // Passing -1 asks for the next id, while a given id is kept. One at or above the counter moves
  // it to one past itself, so 42 takes it from 1 to 43 and later jibs cannot collide.
  EXPECT_EQ(list.AddJib(MakeJib(42, 5, {}), 5, 42), 42);
  EXPECT_EQ(list.idDepInc, 43);
  EXPECT_EQ(list.AddJib(MakeJib(3, 5, {}), 5, 3), 3);  // a lower id taken from store leaves the counter
  EXPECT_EQ(list.idDepInc, 43);
  EXPECT_EQ(list.AddJib(MakeJib(43, 5, {}), 5, -1), 43);
  EXPECT_EQ(list.idDepInc, 44);
}

TEST_F(JibListTest, AddRecordsThePoseAndReplacesARecordOfTheSameDeployId) {
  kt::GameObject& jib = MakeJib(7, 21, {6.08f, 0, 23});
  jib.transform().SetEulerAngles({0, 180, 0});
  jib.transform().SetLocalScale({1, 1.7f, 2});
  list.AddJib(jib, 21, 7);
  // The same deploy id again must overwrite its record; a second one would write the jib twice
  // into the document.
  list.AddJib(jib, 21, 7);
  ASSERT_EQ(list.Jibs.size(), 1u);
  const Jib& r = list.Jibs[0];
  EXPECT_EQ(r.idModel, 21);
  EXPECT_EQ(r.pos, glm::vec3(6.08f, 0, 23));
  EXPECT_NEAR(r.rot.y, 180, 1e-4);
  EXPECT_EQ(r.sca, glm::vec3(1, 1.7f, 2));
  EXPECT_EQ(r.idMatBank + r.idMatEdge + r.idMatRail + r.idMatContainer, 0);
}

TEST_F(JibListTest, UndoOfAnAdditionStoresTheJibAndRedoPlacesItAgain) {
  kt::GameObject& jib = MakeJib(0, 5, {10, 0.5f, -4});
  jib.transform().SetEulerAngles({0, 90, 0});
  jib.transform().SetLocalScale({2, 1, 1});
  list.AddJib(jib, 5, -1);
  EXPECT_TRUE(list.IsUndo());
  EXPECT_FALSE(list.IsRedo());

  // An addition has no earlier pose, so its undo returns the added one with only y replaced: (10,
  // 0.5, -4) becomes (10, kStoredJibHeight, -4). Turn and scale survive, unlike in Store, which
  // resets both.
  const auto undone = list.Undo();
  ASSERT_TRUE(undone.has_value());
  EXPECT_EQ(undone->pos, glm::vec3(10, kStoredJibHeight, -4));
  EXPECT_NEAR(undone->rot.y, 90, 1e-4);
  EXPECT_EQ(undone->sca, glm::vec3(2, 1, 1));
  // The history holds one action, so a second undo returns nothing and must leave the redo
  // available.
  EXPECT_FALSE(list.Undo().has_value());
  EXPECT_TRUE(list.IsRedo());

  const auto redone = list.Redo();
  ASSERT_TRUE(redone.has_value());
  EXPECT_EQ(redone->pos, glm::vec3(10, 0.5f, -4));
  EXPECT_FALSE(list.Redo().has_value());
  EXPECT_EQ(list.cntUndo, 0);
}

TEST_F(JibListTest, ANewChangeAfterUndoDropsTheUndoneActions) {
  kt::GameObject& a = MakeJib(0, 5, {});
  list.AddJib(a, 5, -1);
  list.AddJib(MakeJib(1, 5, {}), 5, -1);
  list.AddJib(MakeJib(2, 5, {}), 5, -1);
  list.Undo();
  list.Undo();
  EXPECT_EQ(list.cntUndo, 2);
  a.transform().SetPosition({5, 0, 5});
  list.SetInfo(a);
  // Three additions less the two undone leave one, and the move makes two.
  EXPECT_EQ(list.GetActionCount(), 2);
  EXPECT_EQ(list.cntUndo, 0);
  EXPECT_FALSE(list.IsRedo());
  EXPECT_EQ(list.Undo()->pos, glm::vec3(0, 0, 0));  // the move is undone first
}

TEST_F(JibListTest, SetInfoRecordsOnlyRealChanges) {
  kt::GameObject& jib = MakeJib(0, 5, {1, 0, 1});
  list.AddJib(jib, 5, -1);
  // Nothing moved since AddJib, so no action may appear; otherwise the player would meet an undo
  // step that changes nothing.
  list.SetInfo(jib);
  EXPECT_EQ(list.GetActionCount(), 1);
  jib.transform().SetPosition({1, 0, 1.000001f});  // within the platform's approximate equality
  list.SetInfo(jib);
  EXPECT_EQ(list.GetActionCount(), 1);
  jib.transform().SetLocalScale({1, 2, 1});
  list.SetInfo(jib);
  ASSERT_EQ(list.GetActionCount(), 2);
  // The action keeps the state before the change, while the record in Jibs already holds the state
  // after it.
  EXPECT_EQ(list.actions[1].fromStatus.sca, glm::vec3(1, 1, 1));
  EXPECT_EQ(list.Jibs.back().sca, glm::vec3(1, 2, 1));
}

TEST_F(JibListTest, StoredRecordsAreNotCountedAndTheLowestIsReusedFirst) {
  kt::GameObject& a = MakeJib(4, 5, {1, 0, 1});
  kt::GameObject& b = MakeJib(2, 5, {2, 0, 2});
  kt::GameObject& c = MakeJib(3, 8, {3, 0, 3});
  list.AddJib(a, 5, 4);
  list.AddJib(b, 5, 2);
  list.AddJib(c, 8, 3);
  EXPECT_EQ(list.GetJibsCount(), 3);
  EXPECT_EQ(list.IsExistJibUnder(5), -1);
  Store(a);
  Store(b);
  Store(c);
  EXPECT_EQ(list.GetJibsCount(), 0);
  // Type 5 has ids 4 and 2 in store. The answer is 2 although 4 was added and stored first, so
  // neither order decides. Before the jibs were stored the answer was -1, since placed jibs are
  // not on offer.
  EXPECT_EQ(list.IsExistJibUnder(5), 2);
  EXPECT_EQ(list.IsExistJibUnder(8), 3);
  EXPECT_EQ(list.IsExistJibUnder(9), -1);
}

TEST_F(JibListTest, UndoOfARemovalLiftsTheStoredRecord) {
  kt::GameObject& jib = MakeJib(0, 5, {3, 0, 4});
  list.AddJib(jib, 5, -1);
  Store(jib);
  EXPECT_EQ(list.GetJibsCount(), 0);
  // Undo also writes the earlier pose into the record, so counting and the search for stored jibs
  // see the jib as placed without a SetInfo call.
  const auto restored = list.Undo();
  ASSERT_TRUE(restored.has_value());
  EXPECT_EQ(restored->pos, glm::vec3(3, 0, 4));
  EXPECT_EQ(list.Jibs[0].pos, glm::vec3(3, 0, 4));  // no longer offered for reuse
  EXPECT_EQ(list.IsExistJibUnder(5), -1);
  EXPECT_EQ(list.GetJibsCount(), 1);
}

TEST_F(JibListTest, ReserveAllJibRebuildsTheRecordsFromActiveJibs) {
  MakeJib(0, 5, {1, 0, 0});
  MakeJib(2, 21, {2, 0, 0});
  MakeJib(1, 500, {3, 0, 0});
  // Still active but at the store height: it gets a record that counts as stored, and the rebuild
  // switches the object off.
  kt::GameObject& belowGround = MakeJib(5, 8, {4, kStoredJibHeight, 0});
  // Inactive objects are passed over, so id 9 gets no record and does not raise the counter.
  MakeJib(9, 8, {5, kStoredJibHeight, 0}).SetActive(false);
  scene.CreateObject("ground", &root).SetTag("Ground");
  list.Jibs.push_back(Jib{});
  list.stackAction(Jib{}, Jib{});  // something in the history, which must stay

  list.ReserveAllJib(0);
  ASSERT_EQ(list.Jibs.size(), 4u);
  EXPECT_EQ(list.Jibs[0].idDeploy, 0);
  EXPECT_EQ(list.Jibs[1].idModel, 21);
  EXPECT_EQ(list.Jibs[2].idModel, 500);
  EXPECT_EQ(list.Jibs[3].idDeploy, 5);
  EXPECT_TRUE(list.Jibs[3].IsStored());
  EXPECT_FALSE(belowGround.activeSelf());
  // One past the highest recorded id, 5. The ids have gaps, so the number of records, 4, would not
  // do.
  EXPECT_EQ(list.idDepInc, 6);
  EXPECT_EQ(list.GetActionCount(), 1);
}

TEST_F(JibListTest, ReserveAllJibOverThreeJibsLeavesTheCounterAtThree) {
  MakeJib(0, 5, {});
  MakeJib(1, 5, {});
  MakeJib(2, 5, {});
  list.ReserveAllJib(0);
  EXPECT_EQ(list.idDepInc, 3);
}

TEST_F(JibListTest, ClearedHistoryLeavesNothingToRedo) {
  list.AddJib(MakeJib(0, 5, {}), 5, -1);
  list.AddJib(MakeJib(1, 5, {}), 5, -1);
  // Leaves one action undone, so the reset has to clear cntUndo along with the actions.
  list.Undo();
  list.ResetAction();
  EXPECT_FALSE(list.IsUndo());
  EXPECT_FALSE(list.IsRedo());
  EXPECT_FALSE(list.Redo().has_value());
  EXPECT_FALSE(list.Undo().has_value());
}

TEST_F(JibListTest, TemplatesByTypeId) {
  auto piece = std::make_shared<kt::GameObject>("piece");
  auto section = std::make_shared<kt::GameObject>("section");
  list.JibObjectModels = {nullptr, piece};
  list.JibSectionModels = {nullptr, nullptr, section};
  EXPECT_EQ(list.GetModel(1), piece.get());
  // Type ids from 500 up index the section models, so 502 is entry 2 there. Lower ids index the
  // object models, where 2 is past the end and gives null, as a negative id does.
  EXPECT_EQ(list.GetModel(502), section.get());
  EXPECT_EQ(list.GetModel(2), nullptr);
  EXPECT_EQ(list.GetModel(-1), nullptr);
}

TEST_F(JibListTest, MakeDocumentWritesTheRecordsInOrder) {
  kt::GameObject& jib = MakeJib(7, 21, {6.08f, 0, 23});
  jib.transform().SetEulerAngles({0, 180, 0});
  jib.transform().SetLocalScale({1, 1.7f, 2});
  // Fills the records from the scene; the jib was never passed to AddJib.
  list.ReserveAllJib(0);
  const JibListForJson doc = list.MakeDocument(2);
  // Whole numbers are written without a decimal part, and 1.7f as 1.7 rather than with its float
  // error.
  EXPECT_EQ(doc.ToJson(),
            R"({"idmg":2,"parkInfo":[{"a":21,"b":7,"c":"6.08,0,23","d":"0,180,0","e":"1,1.7,2","f":0,"g":0,"h":0,"i":0}]})");
  EXPECT_EQ(list.jjList.size(), 1u);
}

// A name must be two groups of three digits around an underscore; a group that does not parse, or
// a name that is too short, gives -1 instead of a partial number.
TEST(JibName, ThreeDigitsEach) {
  EXPECT_EQ(JibObjectName(7, 21), "007_021");
  EXPECT_EQ(JibObjectName(123, 500), "123_500");
  EXPECT_EQ(DeployIdOfJibName("007_021"), 7);
  EXPECT_EQ(TypeIdOfJibName("007_021"), 21);
  EXPECT_EQ(TypeIdOfJibName("007_0x1"), -1);
  EXPECT_EQ(DeployIdOfJibName("07"), -1);
}

}  // namespace
