// Copying, removing, undo and redo with the stock.
#include <gtest/gtest.h>

#include <algorithm>

#include "park/EditorFixture.h"
#include "park/JibList.h"
#include "park/JibName.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"
#include "support/TestProfile.h"

namespace {

using EditorToolsTest = EditorTest;

// Reads through the row without a check, so idp must be a type the catalogue lists.
int Remain(int idp) { return kt::test::TestProfile().dbJib.GetStockInfo(idp)->Remain; }

TEST_F(EditorToolsTest, TypesThatCannotBeCopiedDeselectAndRefuse) {
  // A refused copy also ends the selection, so each round starts with nothing selected.
  for (int idp : {59, 42, 511, 65}) {
    PlaceSelected(idp);
    EXPECT_FALSE(editor->Duplicate()) << idp;
    EXPECT_EQ(editor->SelectTransform, nullptr) << idp;
  }
}

TEST_F(EditorToolsTest, ACopyStandsBesideItsOriginalTurnedAndScaledAlike) {
  kt::GameObject& original = PlaceSelected(5, {4, 0, 6});
  original.transform().SetEulerAngles({0, 45, 0});
  original.transform().SetLocalScale({2, 1, 3});
  // Read after the original is placed, so that the difference below counts the copy alone.
  const int before = Remain(5);
  ASSERT_TRUE(editor->Duplicate());
  kt::GameObject* copy = editor->SelectTransform;
  ASSERT_NE(copy, &original);
  // The copy is set one unit along x and z from the original: (4, 0, 6) gives (5, 0, 7).
  EXPECT_EQ(copy->transform().position(), glm::vec3(5, 0, 7));
  EXPECT_NEAR(copy->transform().eulerAngles().y, 45.0f, 1e-3f);
  EXPECT_EQ(copy->transform().localScale(), glm::vec3(2, 1, 3));
  EXPECT_EQ(Remain(5), before - 1);
  EXPECT_EQ(editor->modeCursor, ParkEditor::DIRECT);
  // Undo takes the copy away; redo puts it back where it was copied to.
  editor->ToUnRedo(true);
  // Undo switches the copy off and does not destroy it, so the pointer stays good and redo can
  // show the same object again.
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(Remain(5), before);
  editor->ToUnRedo(false);
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(copy->transform().position(), glm::vec3(5, 0, 7));
  EXPECT_EQ(Remain(5), before - 1);
}

TEST_F(EditorToolsTest, ACopyNeedsAUnitLeft) {
  // One unit is unlocked and PlaceSelected takes it, which leaves 0. The refused copy must not
  // push the counter below that, as DecrementUnlockJib itself has no lower bound.
  kt::test::TestProfile().dbJib.SetUnlock(41, 1);
  PlaceSelected(41);
  EXPECT_EQ(Remain(41), 0);
  EXPECT_FALSE(editor->Duplicate());
  EXPECT_EQ(Remain(41), 0);
}

TEST_F(EditorToolsTest, UndoOfARemovalBringsTheJibBackTakingAUnit) {
  kt::GameObject& jib = PlaceSelected(5, {3, 0, 3});
  const int placed = Remain(5);
  editor->ToRemove();
  EXPECT_FALSE(jib.activeSelf());
  // A removed jib is kept, inactive, at the storage height over the same x and z. Undo has only to
  // bring it back down, which is why the reference to it stays usable through the whole test.
  EXPECT_EQ(jib.transform().position(), glm::vec3(3, kStoredJibHeight, 3));
  EXPECT_EQ(Remain(5), placed + 1);
  EXPECT_EQ(editor->SelectTransform, nullptr);

  editor->ToUnRedo(true);
  EXPECT_TRUE(jib.activeSelf());
  EXPECT_EQ(jib.transform().position(), glm::vec3(3, 0, 3));
  EXPECT_EQ(Remain(5), placed);
  EXPECT_EQ(editor->SelectTransform, &jib);

  editor->ToUnRedo(false);
  EXPECT_FALSE(jib.activeSelf());
  EXPECT_EQ(Remain(5), placed + 1);
  EXPECT_EQ(editor->SelectTransform, nullptr);
  // One refresh of the add board for type 5 each from the removal, the undo and the redo, since
  // each of them changes what is left.
  EXPECT_EQ(std::count(screen.refreshed.begin(), screen.refreshed.end(), 5), 3);
}

// Undo and redo keep the jib's record as the jib stands, so a later change starts from its real pose: a jib
// turned and scaled comes back so however often it is removed and brought back, and a removal after an undone
// move comes back where the undo left it.
TEST_F(EditorToolsTest, UndoAndRedoKeepTheRecordOnTheJibsPose) {
  kt::GameObject& jib = PlaceSelected(5, {3, 0, 3});
  JibList& jibs = *editor->jibList;
  // Compares the object and its record in Jibs with the same pose; the record is found by the
  // deploy id in the jib's name. Yaw gets a tolerance because it is read back from a rotation,
  // while position and scale must match exactly.
  auto expectPose = [&](const glm::vec3& at, float yaw, float scale, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(jib.transform().position(), at);
    EXPECT_NEAR(jib.transform().eulerAngles().y, yaw, 1e-3f);
    EXPECT_EQ(jib.transform().localScale(), glm::vec3(scale));
    const auto record = std::find_if(jibs.Jibs.begin(), jibs.Jibs.end(),
                                     [&](const ::Jib& j) { return j.idDeploy == DeployIdOfJibName(jib.name()); });
    ASSERT_NE(record, jibs.Jibs.end());
    EXPECT_EQ(record->pos, at);
    EXPECT_NEAR(record->rot.y, yaw, 1e-3f);
    EXPECT_EQ(record->sca, glm::vec3(scale));
  };
  // The gizmos record each change when they are let go.
  jib.transform().SetEulerAngles({0, 45, 0});
  // Changing the transform alone records nothing. SetInfo stores the new pose, and calling it
  // after each change makes the turn and the scaling separate steps.
  jibs.SetInfo(jib);
  jib.transform().SetLocalScale(glm::vec3(2));
  jibs.SetInfo(jib);
  // Two rounds, because a record left in its stored state by the first undo would show only when
  // the second removal starts from it.
  for (const char* round : {"first removal undone", "second removal undone"}) {
    editor->ToRemove();
    editor->ToUnRedo(true);
    expectPose({3, 0, 3}, 45, 2, round);
  }
  editor->ToUnRedo(false);
  // While stored, the jib and its record hold no turn and a scale of 1. The 45 degrees and the
  // scale of 2 must therefore come back from the history on the next undo.
  expectPose({3, kStoredJibHeight, 3}, 0, 1, "removal redone");
  editor->ToUnRedo(true);

  jib.transform().SetPosition({8, 0, 3});
  jibs.SetInfo(jib);
  // Takes back the move from x 8 to x 3. The record has to follow, or the removal below would save
  // x 8 and its undo would bring the jib back there.
  editor->ToUnRedo(true);
  expectPose({3, 0, 3}, 45, 2, "move undone");
  editor->ToRemove();
  editor->ToUnRedo(true);
  expectPose({3, 0, 3}, 45, 2, "removal after the undone move undone");
}

TEST_F(EditorToolsTest, RemovingAWarpStoresItsTwinAndGivesBackOneUnit) {
  // Read before placing, unlike in the tests above: a warp and its twin together use one unit, so
  // removing the pair must return to this count.
  const int before = Remain(59);
  PlaceSelected(59, {0, 0, 0});
  EXPECT_EQ(Remain(59), before - 1);
  editor->ToRemove();
  EXPECT_EQ(Remain(59), before);
  EXPECT_TRUE(Jibs().empty());
}

TEST_F(EditorToolsTest, TheRKeyRemovesTheSelection) {
  kt::GameObject& jib = PlaceSelected(5);
  // The input is local and dies with the test body, while the scene belongs to the fixture and
  // would outlive it. That is why the scene is reset by hand at the end.
  kt::Input input;
  scene->System<kt::UiSystem>().ProcessInput(input);
  input.OnKey(kt::Key::R, true);
  // The press falls before the new frame and the release within it, so Update runs in the frame in
  // which the key is let go.
  input.BeginFrame();
  input.OnKey(kt::Key::R, false);
  editor->Update();
  EXPECT_FALSE(jib.activeSelf());
  scene.reset();  // before the input it was given
}

}  // namespace

namespace {

TEST_F(EditorToolsTest, ASelectedWarpShowsItsLineToItsTwin) {
  PlaceSelected(59, {0, 0, 0});
  kt::GameObject& warp = *editor->SelectTransform;
  // These fields take the place of grabbing the x arrow: the mode, the position at the grab and
  // the distance dragged. ApplyDrag then puts the warp at 0 + 8 = 8.
  editor->modeCursor = ParkEditor::MOVE_X;
  editor->defPos = glm::vec3(0.0f);
  editor->dragX = 8.0f;
  editor->ApplyDrag();
  ASSERT_TRUE(editor->warpLine->activeSelf());
  // The line's z scale is its length. The twin stays at x 0, so the line is 8 long with its middle
  // at x 4.
  EXPECT_NEAR(editor->warpLine->transform().localScale().z, 8.0f, 1e-4f);
  EXPECT_NEAR(editor->warpLine->transform().position().x, 4.0f, 1e-4f);
  editor->SelectEnd();
  EXPECT_FALSE(editor->warpLine->activeSelf());
  // Ending the selection hides the line but leaves the warp where it was dragged.
  EXPECT_EQ(warp.transform().position().x, 8.0f);
}

}  // namespace
