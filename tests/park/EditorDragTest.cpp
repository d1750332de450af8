// Drag amounts turned into moves, turns and scalings: snaps, limits and readouts.
#include <gtest/gtest.h>

#include "park/EditorFixture.h"
#include "platform/ui/Text.h"

namespace {

using EditorDragTest = EditorTest;

// Applies one drag of `mode` to the selection as if its handle had been dragged that far.
void Drag(ParkEditor& editor, ParkEditor::ModeCursor mode, const glm::vec3& drag) {
  editor.modeCursor = mode;
  // The start pose is taken again for each drag, so no case works from the pose an earlier one
  // left behind.
  editor.defPos = editor.SelectTransform->transform().position();
  editor.defRot = editor.SelectTransform->transform().eulerAngles();
  editor.defScale = editor.SelectTransform->transform().localScale();
  // These are raw amounts: ApplyDrag itself divides them, by 1.5 for turns and by 5 for scalings.
  editor.dragX = drag.x;
  editor.dragY = drag.y;
  editor.dragZ = drag.z;
  editor.ApplyDrag();
}

TEST_F(EditorDragTest, HeightSnapsToTheFloorWhenUntiltedAndStaysWithinMinus10To100) {
  struct Case {
    // Untilted, 0.05 and -0.09 drop to 0 while 0.1 is kept, so the snap reaches to just under a
    // tenth. A tilt of 10 switches it off and 0.05 stands.
    float tiltX, dragY, height;
  } cases[] = {{0, 0.05f, 0}, {0, -0.09f, 0}, {10, 0.05f, 0.05f}, {0, 0.1f, 0.1f}, {0, 500, 100}, {0, -50, -10}};
  for (const Case& c : cases) {
    kt::GameObject& jib = PlaceSelected(5);
    jib.transform().SetEulerAngles({c.tiltX, 0, 0});
    Drag(*editor, ParkEditor::MOVE_Y, {0, c.dragY, 0});
    EXPECT_FLOAT_EQ(jib.transform().position().y, c.height) << "tilt " << c.tiltX << ", drag " << c.dragY;
    // The move gizmo must end up where the jib does, after snapping and limiting.
    EXPECT_EQ(editor->cursorMove->transform().position(), jib.transform().position());
  }
}

TEST_F(EditorDragTest, TurnsGoInFiveDegreeStepsWithTiesToTheEvenStep) {
  struct Case {
    // One divided unit is 10 degrees, rounded to steps of 5. So 0.74 is 7.4 degrees or 1.48 steps
    // and gives 5, while 0.75 is exactly 1.5 steps and goes to the even step 2, giving 10. At 0.25
    // the tie falls to step 0, and -0.5 wraps round to 355.
    ParkEditor::ModeCursor mode;
    float divided;  // the drag after its division by 1.5
    glm::vec3 euler;
    const char* readout;
  } cases[] = {{ParkEditor::ROT_X, 0.74f, {0, 5, 0}, "5°"},   {ParkEditor::ROT_X, 0.75f, {0, 10, 0}, "10°"},
               {ParkEditor::ROT_X, 0.25f, {0, 0, 0}, "0°"},   {ParkEditor::ROT_X, -0.5f, {0, 355, 0}, "355°"},
               {ParkEditor::ROT_Y, 1.0f, {0, 0, 10}, "10°"},  {ParkEditor::ROT_Z, 4.5f, {45, 0, 0}, "45°"}};
  for (const Case& c : cases) {
    kt::GameObject& jib = PlaceSelected(5);
    // Placing a jib brings up the move gizmo, so the turning gizmo is asked for again in each
    // round.
    editor->ToRot();
    glm::vec3 drag(0.0f);
    // The handle names the drag component, not the axis of the turn: ROT_X turns about y, ROT_Y
    // about z and ROT_Z about x.
    drag[c.mode == ParkEditor::ROT_X ? 0 : c.mode == ParkEditor::ROT_Y ? 1 : 2] = c.divided * 1.5f;
    Drag(*editor, c.mode, drag);
    const glm::vec3 e = jib.transform().eulerAngles();
    // The small offset carries an angle a hair under 360 past the wrap, so it compares as 0.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(std::fmod(e[i] + 0.001f, 360.0f), c.euler[i], 0.01f) << c.divided;
    EXPECT_EQ(editor->txAngle->text, c.readout);
  }
}

TEST_F(EditorDragTest, SectionsAndBowlsTurnOnlyAboutTheVertical) {
  PlaceSelected(503);
  editor->ToRot();
  EXPECT_TRUE(editor->cursorRotHoriz->activeSelf());
  EXPECT_FALSE(editor->cursorRot->activeSelf());
  // Three divided units give 30 degrees, shown on the separate readout of the horizontal ring.
  Drag(*editor, ParkEditor::ROT_X, {3 * 1.5f, 0, 0});
  EXPECT_EQ(editor->txAngleHoriz->text, "30°");
}

TEST_F(EditorDragTest, ScalesSnapToTenthsMirrorBelowZeroAndStopAtTen) {
  struct Case {
    int idp;
    ParkEditor::ModeCursor mode;
    // Each result is the start plus the divided drag, rounded to a tenth: 1 + 0.34 gives 1.3. A
    // negative sum loses its sign, so 1 - 1.5 gives 0.5. The z handle subtracts instead: 2 + 20 is
    // 22, cut to 10.
    float start;
    glm::vec3 divided;  // the drag after its division by 5
    glm::vec3 scale;
    const char* readout;
  } cases[] = {
      {30, ParkEditor::SCALE_X, 9, {2, 0, 0}, {10, 10, 10}, "1000%"},          // uniform 9 -> 11 gives 10
      {30, ParkEditor::SCALE_X, 1, {0, 0, 0}, {1, 1, 1}, "100%"},
      {30, ParkEditor::SCALE_X, 1, {0.5f, 0, 0}, {1.5f, 1.5f, 1.5f}, "150%"},
      {5, ParkEditor::SCALE_Y, 1, {0, -1.5f, 0}, {1, 0.5f, 1}, "50%"},          // mirrored to positive
      {5, ParkEditor::SCALE_Y, 1, {0, -1, 0}, {1, 0, 1}, "0%"},                 // zero is allowed
      {5, ParkEditor::SCALE_X, 1, {0.34f, 0, 0}, {1.3f, 1, 1}, "130%"},
      {5, ParkEditor::SCALE_Z, 2, {0, 0, -20}, {2, 2, 10}, "1000%"},            // the z handle grows backwards
      {5, ParkEditor::SCALE_X, 9.5f, {3, 0, 0}, {10, 9.5f, 9.5f}, "1000%"},
  };
  for (const Case& c : cases) {
    kt::GameObject& jib = PlaceSelected(c.idp);
    jib.transform().SetLocalScale(glm::vec3(c.start));
    editor->ToScale();
    Drag(*editor, c.mode, c.divided * 5.0f);
    const glm::vec3 s = jib.transform().localScale();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(s[i], c.scale[i], 1e-4f) << "type " << c.idp << " axis " << i;
    // Type 30 keeps its proportions, so its x handle scales all three axes and the percentage
    // appears on the shared readout.
    kt::Text* readout = editor->isRestrictScale(c.idp) ? editor->txScaleAll : editor->txScale;
    EXPECT_EQ(readout->text, c.readout) << "type " << c.idp;
  }
}

TEST_F(EditorDragTest, GizmosKeepTheirSizeOnScreen) {
  PlaceSelected(5);
  // The gizmo's scale is the distance divided by 20: 40 gives 2 and 10 gives 0.5. Passing true
  // includes the hidden gizmos as well.
  editor->CursorScaling(40, false);
  EXPECT_EQ(editor->cursorMove->transform().localScale(), glm::vec3(2.0f));
  EXPECT_EQ(editor->cursorRot->transform().localScale(), glm::vec3(1.0f));  // hidden: left alone
  editor->CursorScaling(10, true);
  EXPECT_EQ(editor->cursorRot->transform().localScale(), glm::vec3(0.5f));
}

}  // namespace
