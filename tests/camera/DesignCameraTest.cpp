#include "CameraFixture.h"
#include "park/ParkEditor.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/GlowEffect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFactory.h"

class DesignCameraTest : public CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    cam->SetMode(CameraController::ModeCamera::DESIGN);
  }
  // Two fingers `apart` pixels apart across the screen's middle, pressed in one frame.
  void PinchStart(float apart) {
    pinchApart = apart;
    input.OnPointerDown(1, {640.0f - apart / 2.0f, 360.0f});
    input.OnPointerDown(2, {640.0f + apart / 2.0f, 360.0f});
    Frame();
  }
  // Spreads (positive) or closes (negative) the fingers by `pixels` per frame.
  void PinchFrames(float pixels, int frames) {
    for (int i = 0; i < frames; ++i) {
      pinchApart += pixels;
      input.OnPointerMove(1, {640.0f - pinchApart / 2.0f, 360.0f});
      input.OnPointerMove(2, {640.0f + pinchApart / 2.0f, 360.0f});
      Frame();
    }
  }
  void PinchEnd() {
    input.OnPointerUp(1, {640.0f - pinchApart / 2.0f, 360.0f});
    input.OnPointerUp(2, {640.0f + pinchApart / 2.0f, 360.0f});
    Frame();
  }
  float pinchApart = 0.0f;
};

// A pinch zooms towards the ground point the camera looks at, and no nearer than 4 or farther than 300.
TEST_F(DesignCameraTest, PinchZoomStopsAtItsLimits) {
  Place({0.0f, 4.5f, -4.5f}, glm::vec3(0.0f));  // 6.4 from the ground point
  PinchStart(200.0f);
  PinchFrames(10.0f, 60);
  EXPECT_NEAR(DistanceToGround(), 4.0f, 1e-3f);
  PinchEnd();

  Place({0.0f, 180.0f, -180.0f}, glm::vec3(0.0f));  // 255 away
  PinchStart(900.0f);
  PinchFrames(-10.0f, 60);
  EXPECT_NEAR(DistanceToGround(), 300.0f, 1e-2f);
  PinchEnd();
}

// A wide, fast pinch zooms steadily in and stops at the limit instead of swinging to and fro.
TEST_F(DesignCameraTest, WidePinchZoomsSteadily) {
  Place({0.0f, 50.0f, -50.0f}, glm::vec3(0.0f));  // 70.7 away
  PinchStart(100.0f);
  float last = DistanceToGround();
  for (int i = 0; i < 12; ++i) {
    PinchFrames(100.0f, 1);
    const float now = DistanceToGround();
    EXPECT_LE(now, last + 1e-3f) << i;
    last = now;
  }
  EXPECT_NEAR(last, 4.0f, 1e-3f);
  EXPECT_GT(cameraPosition().y, 1.0f);  // still above the ground, looking down at it
}

// After a pinch a one-finger pan stays off for 20 frames, the pinch's own frame included.
TEST_F(DesignCameraTest, NoPanningForTwentyFramesAfterAPinch) {
  Place({0.0f, 30.0f, -30.0f}, glm::vec3(0.0f));
  glm::vec2 pointer(400.0f, 300.0f);
  input.OnPointerDown(kt::Input::kMousePointer, pointer);
  Frame();
  cam->SetCameraDrag();
  PinchStart(300.0f);
  PinchFrames(4.0f, 1);
  std::string moved;
  for (int i = 0; i < 22; ++i) {
    const glm::vec3 before = cameraPosition();
    pointer.x += 20.0f;
    input.OnPointerMove(kt::Input::kMousePointer, pointer);
    Frame();
    cam->DragCameraUpdate();
    moved += cameraPosition() == before ? '-' : 'm';
  }
  EXPECT_EQ(moved, std::string(19, '-') + "mmm");
  EXPECT_GT(cam->EndCameraDrag(), 1.0f);
  EXPECT_EQ(cam->EndCameraDrag(), 0.0f);  // nothing recorded any more
}

// Panning moves the camera across its view, never out of x, z in ±500 and y in 0 … 300.
TEST_F(DesignCameraTest, PanningStaysInsideThePark) {
  Place({490.0f, 40.0f, 0.0f}, {490.0f, 0.0f, 40.0f});
  input.OnPointerDown(kt::Input::kMousePointer, {640.0f, 360.0f});
  Frame();
  cam->SetCameraDrag();
  glm::vec2 pointer(640.0f, 360.0f);
  for (int i = 0; i < 40; ++i) {
    pointer += glm::vec2(-60.0f, -60.0f);  // drag left and down: the camera goes right and up
    input.OnPointerMove(kt::Input::kMousePointer, pointer);
    Frame();
    cam->DragCameraUpdate();
  }
  EXPECT_FLOAT_EQ(cameraPosition().x, 500.0f);
  EXPECT_LE(cameraPosition().y, 300.0f);
  for (int i = 0; i < 400; ++i) {
    pointer += glm::vec2(0.0f, 60.0f);
    input.OnPointerMove(kt::Input::kMousePointer, pointer);
    Frame();
    cam->DragCameraUpdate();
  }
  EXPECT_GE(cameraPosition().y, 0.0f);
  EXPECT_LE(std::abs(cameraPosition().z), 500.0f);
  EXPECT_GT(cam->EndCameraDrag(), 10.0f);
}

// The ground point ahead: for a warp the camera steps aside past the jibs in its view (100 steps at most);
// a view that meets only the boundary wall falls back to the selection or 30 ahead.
TEST_F(DesignCameraTest, FrontPositionLooksPastJibsAndFallsBack) {
  Box("jib", "Jib", {0.0f, 5.0f, 20.0f}, {9.0f, 10.0f, 4.0f});
  Place({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 20.0f});
  const glm::vec3 behindJib = cam->GetFrontPosition(false);
  EXPECT_FLOAT_EQ(behindJib.y, 0.0f);
  EXPECT_NEAR(behindJib.z, 20.0f, 0.5f);  // the ground under the jib
  EXPECT_FLOAT_EQ(cameraPosition().x, 0.0f);

  const glm::vec3 clear = cam->GetFrontPosition(true);
  EXPECT_FLOAT_EQ(cameraPosition().x, 5.0f);  // the first step past the jib's side at x = 4.5
  EXPECT_NEAR(clear.x, 5.0f, 1e-3f);
  EXPECT_FLOAT_EQ(clear.y, 0.0f);

  Box("long jib", "Jib", {0.0f, 5.0f, 20.0f}, {400.0f, 10.0f, 4.0f});
  Place({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 20.0f});
  cam->GetFrontPosition(true);
  EXPECT_NEAR(cameraPosition().x, 100.0f, 1e-3f);

  Place({0.0f, 5.0f, -150.0f}, {0.0f, 5.0f, -200.0f});  // looking out of the park at its wall
  Box("wallguard", "Ground", {0.0f, 5.0f, -180.0f}, {400.0f, 10.0f, 1.0f});
  const glm::vec3 ahead = cameraPosition() + 30.0f * cam->transform().forward();
  EXPECT_NEAR(glm::distance(cam->GetFrontPosition(false), ahead), 0.0f, 1e-3f);
  ParkEditor& editor = scene.CreateObject("Park").AddComponent<ParkEditor>();
  kt::GameObject& selected = scene.CreateObject("selected");
  selected.transform().SetPosition({7.0f, 1.0f, 7.0f});
  editor.SelectTransform = &selected;
  cam->parkEditor = &editor;
  EXPECT_EQ(cam->GetFrontPosition(false), glm::vec3(7.0f, 1.0f, 7.0f));
}

// Automatic zoom after adding a jib: none inside the band of ±20, otherwise 7 units a frame until within 5
// of the band's edge.
TEST_F(DesignCameraTest, AutoZoomIntoTheBand) {
  Place({0.0f, 30.0f, -30.0f}, glm::vec3(0.0f));  // 42.4 away
  cam->SetAutoZoom(40.0f);
  EXPECT_FALSE(cam->design.flgAutoZoom);
  cam->SetAutoZoom(80.0f);
  ASSERT_TRUE(cam->design.flgAutoZoom);
  EXPECT_FLOAT_EQ(cam->design.disAutoZoom, 60.0f);
  Frame(10);
  EXPECT_FALSE(cam->design.flgAutoZoom);
  EXPECT_NEAR(DistanceToGround(), 60.0f, 5.0f);
  std::vector<float> scaled;
  cam->CursorScaling = [&](float distance, bool) { scaled.push_back(distance); };
  cam->SetAutoZoom(10.0f);
  EXPECT_FLOAT_EQ(cam->design.disAutoZoom, 30.0f);
  Frame(10);
  EXPECT_NEAR(DistanceToGround(), 30.0f, 5.0f);
  ASSERT_FALSE(scaled.empty());
  EXPECT_NEAR(scaled.back(), DistanceToGround(), 1e-3f);
}

// Getting ready to add a jib: at least 3 high, at least 30° down.
TEST_F(DesignCameraTest, PrepareToAddAJibLiftsAndTilts) {
  Place({0.0f, 1.0f, -10.0f}, {0.0f, 1.0f, 0.0f});
  cam->PreparePosAddJib();
  EXPECT_FLOAT_EQ(cameraPosition().y, 3.0f);
  EXPECT_NEAR(cam->transform().eulerAngles().x, 30.0f, 1e-3f);
  Place({0.0f, 20.0f, -10.0f}, glm::vec3(0.0f));
  const glm::quat steep = cam->transform().rotation();
  cam->PreparePosAddJib();
  EXPECT_EQ(cam->transform().rotation(), steep);
}

// Entering design mode frames the whole park from above with the sliders shown; the sliders orbit and
// tilt about the ground point; entering again changes nothing.
TEST_F(DesignCameraTest, DesignFramingAndSliders) {
  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "sliders");
  cam->sliderH = &kt::ui::CreateSlider(canvas, "sliderH");
  cam->sliderV = &kt::ui::CreateSlider(canvas, "sliderV");
  cam->sliderH->minValue = -1.0f;
  cam->Start();  // the sliders' listeners
  cam->SetMenuPosition();
  EXPECT_FALSE(cam->sliderH->gameObject().activeSelf());
  cam->SetDesignPosition(50.0f);
  EXPECT_EQ(cam->mode, CameraController::ModeCamera::DESIGN);
  EXPECT_TRUE(cam->sliderH->gameObject().activeSelf() && cam->sliderV->gameObject().activeSelf());
  EXPECT_NEAR(cam->transform().eulerAngles().x, 54.0f, 0.1f);  // the vertical slider's 0.6
  const glm::vec3 base = cam->GetFrontPosition(false);
  const glm::vec3 framed = cameraPosition();
  cam->SetDesignPosition(80.0f);
  EXPECT_EQ(cameraPosition(), framed);

  cam->sliderV->SetValue(0.9f);
  EXPECT_NEAR(cam->transform().eulerAngles().x, 81.0f, 0.1f);
  const float distance = glm::distance(base, cameraPosition());
  cam->sliderH->SetValue(0.5f);
  EXPECT_NEAR(cam->transform().eulerAngles().y, 90.0f, 0.1f);
  EXPECT_NEAR(glm::distance(base, cameraPosition()), distance, 0.01f);
}

// With a mouse: each wheel notch brings the camera 15 % nearer the ground point; a right-button drag orbits
// it, and the sliders follow.
TEST_F(DesignCameraTest, TheWheelZoomsAndTheRightButtonOrbits) {
  Place({0.0f, 40.0f, -40.0f}, glm::vec3(0.0f));
  const float before = DistanceToGround();
  input.OnPointerMove(kt::Input::kMousePointer, {640.0f, 360.0f});
  input.OnScroll(1.0f);
  Frame();
  EXPECT_NEAR(DistanceToGround(), before * 0.85f, 0.05f);

  const float yaw = cam->transform().eulerAngles().y;
  input.OnMouseButton(kt::MouseButton::Right, true);
  input.OnPointerMove(kt::Input::kMousePointer, {640.0f + 120.0f, 360.0f});
  Frame();
  input.OnMouseButton(kt::MouseButton::Right, false);
  const float turned = std::fmod(cam->transform().eulerAngles().y - yaw + 360.0f, 360.0f);
  EXPECT_NEAR(turned, 120.0f * 0.25f / (1280.0f / 1920.0f), 0.5f);
  EXPECT_NEAR(DistanceToGround(), before * 0.85f, 0.05f);  // an orbit keeps the distance
}
