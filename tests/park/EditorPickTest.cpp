// Picking jibs, grabbing handles and letting go, through real rays from the camera.
#include <gtest/gtest.h>

#include "park/EditorFixture.h"
#include "park/JibList.h"

namespace {

using EditorPickTest = EditorTest;

TEST_F(EditorPickTest, ATapOnAJibSelectsItUnlessTheCameraPannedThreeOrMore) {
  for (const auto& [pan, selected] : {std::pair{0.0f, true}, {2.9f, true}, {3.0f, false}}) {
    editor->SelectEnd();
    editor->deployPark(ParkText({{20, "0,0,0"}}));
    parkCamera.pan = pan;
    Gesture({{0.3f, 1.0f, 0.2f}});
    ASSERT_EQ(editor->SelectTransform != nullptr, selected) << "pan " << pan;
    if (!selected) continue;
    EXPECT_EQ(editor->SelectIdp, 20);
    EXPECT_EQ(editor->modeCursor, ParkEditor::DIRECT);
    EXPECT_TRUE(editor->cursorMove->activeSelf());
    EXPECT_EQ(editor->SelectTransform->layer(), kt::LayerIndex("TransparentFX"));
  }
}

TEST_F(EditorPickTest, AGroundTapCountsOnlyWithAPanBelowTwo) {
  for (const auto& [pan, taps] : {std::pair{0.0f, 1}, {1.9f, 2}, {2.0f, 2}}) {
    parkCamera.pan = pan;
    Gesture({{20, 0, 20}});
    EXPECT_EQ(screen.groundTaps, taps) << "pan " << pan;
  }
  EXPECT_EQ(parkCamera.drags, 3);  // every ground press starts a pan
}

TEST_F(EditorPickTest, TheCaptureBoardStopsSelection) {
  editor->deployPark(ParkText({{20, "0,0,0"}}));
  screen.capture = true;
  Gesture({{0, 1, 0}});
  EXPECT_EQ(editor->SelectTransform, nullptr);
}

TEST_F(EditorPickTest, DraggingTheXArrowMovesTheJibWithThePointerAndRecordsTheMove) {
  kt::GameObject& jib = PlaceSelected(5, {0, 0, 0});
  list->ResetAction();
  const glm::vec3 onArrow(4.0f, 0, 0);  // near the tip of the x arrow at a camera 20 away
  Gesture({onArrow, onArrow + glm::vec3(1, 0, 0), onArrow + glm::vec3(3, 0, 0)});
  EXPECT_NEAR(jib.transform().position().x, 3.0f, 0.3f);  // the pointer's line runs a little off the grab point's
  EXPECT_NEAR(jib.transform().position().z, 0.0f, 1e-4f);
  EXPECT_EQ(editor->SelectTransform, &jib);  // released on the handle: still selected
  EXPECT_EQ(editor->modeCursor, ParkEditor::NONE);
  EXPECT_TRUE(list->IsUndo());
  EXPECT_FALSE(editor->goCyXinc->activeSelf());
}

TEST_F(EditorPickTest, TurningTheYawKnobBy45Degrees) {
  kt::GameObject& jib = PlaceSelected(5, {0, 0, 0});
  editor->ToRot();
  // The knob sits in front (+z) of the ring; dragging it sideways turns the jib about the vertical.
  const glm::vec3 knob(0, 0, 2.6f * 1.6f);
  editor->PointerPressed(ScreenOf(knob));
  ASSERT_NE(editor->hitObject, nullptr);
  EXPECT_EQ(editor->hitObject->name(), "colRotX");
  editor->PointerHeld(ScreenOf(knob + glm::vec3(3.375f, 0, 0)));
  editor->PointerReleased(ScreenOf(knob + glm::vec3(3.375f, 0, 0)));
  EXPECT_NEAR(jib.transform().eulerAngles().y, 45.0f, 0.01f);
}

TEST_F(EditorPickTest, ATapOnTheGroundAwayFromTheSelectionEndsIt) {
  PlaceSelected(5, {0, 0, 0});
  Gesture({{30, 0, 30}});
  EXPECT_EQ(editor->SelectTransform, nullptr);
  EXPECT_FALSE(editor->cursorMove->activeSelf());
  EXPECT_GE(screen.selectEnds, 1);
}

TEST_F(EditorPickTest, PressesOverTheUiAreIgnoredForTheWholeGesture) {
  editor->deployPark(ParkText({{20, "0,0,0"}}));
  editor->onUiPush = true;
  editor->PointerHeld(ScreenOf({0, 1, 0}));
  editor->PointerReleased(ScreenOf({0, 1, 0}));
  EXPECT_FALSE(editor->onUiPush);
  EXPECT_EQ(editor->SelectTransform, nullptr);
}

}  // namespace
