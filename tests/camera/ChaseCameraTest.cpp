#include "CameraFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiFactory.h"
#include "skater/SkaterGrind.h"

namespace {
float SignedYaw(const kt::Transform& t) {
  const float yaw = t.eulerAngles().y;
  return yaw > 180.0f ? yaw - 360.0f : yaw;
}
}  // namespace

// Riding straight on, the camera settles 3 behind the rider's body centre, low, looking along the ride.
TEST_F(CameraTest, ChaseCameraSettlesBehindARollingRider) {
  Push({0.0f, 1.0f});
  Frame(150);
  ASSERT_GT(speed(), 3.0f);
  const glm::vec3 body = rider->GetCenterOfBodyPosition();
  const glm::vec3 p = cameraPosition();
  EXPECT_NEAR(p.x, body.x, 0.05f);
  // The camera takes its step before the rider's body moves in the same physics step.
  EXPECT_NEAR(body.z - p.z, 3.0f + speed() * kt::Time::kFixedDeltaTime, 0.05f);
  EXPECT_LE(cam->chase.addHeight, 0.8f);
  EXPECT_NEAR(p.y - body.y, cam->chase.addHeight, 0.01f);
  EXPECT_NEAR(SignedYaw(cam->transform()), 0.0f, 1.0f);
  EXPECT_NEAR(cam->transform().eulerAngles().x, 3.0f, 0.5f);
}

// The player's chase view (distance, height and view angle over the usual ones) is one set: changed, the camera rides with
// them; the menu's close-ups keep the scene camera's own view angle.
TEST_F(CameraTest, ChaseViewSetsDistanceHeightAndViewAngle) {
  kt::Camera& lens = *cam->GetComponent<kt::Camera>();
  const float framingAngle = lens.fieldOfView;
  cam->chase.view = {1.5f, 0.3f, 75.0f};
  Push({0.0f, 1.0f});
  Frame(150);
  const glm::vec3 body = rider->GetCenterOfBodyPosition();
  const glm::vec3 p = cameraPosition();
  EXPECT_NEAR(body.z - p.z, 4.5f + speed() * kt::Time::kFixedDeltaTime, 0.05f);
  EXPECT_NEAR(p.y - body.y, cam->chase.addHeight + 0.3f, 0.05f);
  EXPECT_LE(cam->chase.addHeight, ChaseCamera::kFlatHeight);
  EXPECT_FLOAT_EQ(lens.fieldOfView, 75.0f);
  cam->SetMenuPosition();
  Frame();
  EXPECT_FLOAT_EQ(lens.fieldOfView, framingAngle);
  cam->SetSkatePosition();
  Frame();
  EXPECT_FLOAT_EQ(lens.fieldOfView, 75.0f);
}

// Nothing moves the camera before it has a rider; and once bots came in it holds still for a second.
TEST_F(CameraTest, HoldsStillWithoutARiderAndForOneSecondAfterBots) {
  CameraController& idle = scene.CreateObject("Idle Camera").AddComponent<CameraController>();
  idle.transform().SetPosition({5.0f, 5.0f, 5.0f});
  Place({10.0f, 4.0f, -10.0f}, glm::vec3(0.0f));
  cam->WaitSkateUpdate = 1.0f;
  Push({0.0f, 1.0f});
  Frame(49);
  EXPECT_EQ(cameraPosition(), glm::vec3(10.0f, 4.0f, -10.0f));
  Frame(3);
  EXPECT_NE(cameraPosition(), glm::vec3(10.0f, 4.0f, -10.0f));
  EXPECT_EQ(idle.transform().position(), glm::vec3(5.0f, 5.0f, 5.0f));
}

// In the air the camera rises into 1.2 … 1.22 and tilts towards 34°; falling steeply it tilts further and
// lifts by up to 2.1 with the speed of the fall.
TEST_F(CameraTest, AirborneFramingFollowsTheFall) {
  struct Case {
    glm::vec3 velocity;
    float rotOnAir, lift;
  };
  const Case cases[] = {
      {{0.0f, -2.0f, 8.0f}, 34.0f, 0.0f},
      {{0.0f, -8.0f, 6.0f}, 40.0f, 0.0f},  // n.y = -0.8 exactly, and a speed of 10 lifts nothing
      {{0.0f, -15.0f, 9.0f}, 50.0f, 0.826f},  // 0.749 of the lift for 17.5 a second, n.y = -0.857
      {{0.0f, -19.0f, 1.0f}, 60.0f, 1.887f},
  };
  rider->skst->state = State::AIR;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotOnAir);
    cam->chase.addRotVertical = 7.0f;
    cam->chase.addHeight = 1.0f;
    SetVelocity(c.velocity);
    ChaseStep();
    EXPECT_FLOAT_EQ(cam->chase.RotOnAir, c.rotOnAir);
    EXPECT_FLOAT_EQ(cam->chase.addRotVertical, 7.5f);
    EXPECT_FLOAT_EQ(cam->chase.addHeight, 1.01f);
    EXPECT_NEAR(glm::length(cam->chase.ZureFor), c.lift, 0.005f);
  }
  ChaseStep(200);
  EXPECT_NEAR(cam->chase.addRotVertical, 60.0f, 1.0f);
  EXPECT_NEAR(cam->chase.addHeight, 1.21f, 0.011f);
}

// On a rail the camera climbs to 2, tilts to 20° and slides out to the side the rider faces, by up to 0.5;
// after the rail it slides back, on the side its stance and nollie give.
TEST_F(CameraTest, GrindFramingAndSideOffset) {
  Place(cameraPosition(), cameraPosition() + glm::vec3(0.0f, 0.0f, 1.0f));
  rider->skst->state = State::GRIND;
  rider->grind->grindType = GrindType::RAIL;
  SetVelocity({0.0f, 0.0f, 5.0f});
  ChaseStep(100);
  EXPECT_NEAR(cam->chase.addHeight, 1.99f, 0.011f);
  EXPECT_NEAR(cam->chase.addRotVertical, 20.5f, 0.6f);
  EXPECT_NEAR(cam->chase.addRightOnGrind, 0.5f, 0.011f);
  const float centreX = rider->GetCenterOfBodyPosition().x;
  EXPECT_NEAR(cameraPosition().x - centreX, 0.5f, 0.02f);  // riding +z, the right is +x

  rider->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});  // switch stance
  ChaseStep();
  EXPECT_NEAR(cameraPosition().x - centreX, -0.5f, 0.02f);

  struct Case {
    bool switched, nollie;
    float side;
  };
  rider->grind->grindType = GrindType::NONE;
  rider->skst->state = State::IDLE;
  for (const Case c : {Case{false, false, 1.0f}, Case{false, true, -1.0f}, Case{true, true, 1.0f}, Case{true, false, -1.0f}}) {
    rider->transform().SetLocalScale({c.switched ? -1.0f : 1.0f, 1.0f, 1.0f});
    rider->IsNollie = c.nollie;
    const float before = cam->chase.addRightOnGrind;
    ChaseStep();
    EXPECT_NEAR(cam->chase.addRightOnGrind, before - 0.25f * kt::Time::kFixedDeltaTime, 1e-5f);
    EXPECT_NEAR(cameraPosition().x - centreX, c.side * before, 0.02f) << c.switched << c.nollie;
  }
}

// Upside down in a loop, or nose down a wall close to it, the camera moves a fifth of the way to the
// rider's own camera point each step and then eases back to the chase from there; not in a fall.
TEST_F(CameraTest, LocatorSnapWhenRolledOverOrNoseDown) {
  struct Case {
    glm::vec3 euler;
    float disHigh;
    State state;
    bool snaps;
  };
  const Case cases[] = {
      {{0.0f, 0.0f, 180.0f}, 0.0f, State::IDLE, true},   {{0.0f, 0.0f, 180.0f}, 0.0f, State::COFFIN, false},
      {{45.0f, 0.0f, 0.0f}, 0.2f, State::IDLE, true},    {{45.0f, 0.0f, 0.0f}, 0.6f, State::IDLE, false},
      {{20.0f, 0.0f, 0.0f}, 0.0f, State::IDLE, false},   {{0.0f, 0.0f, 0.0f}, 0.0f, State::IDLE, false},
      // A fallen rider lies tilted or over: the chase stays, never inside the board.
      {{0.0f, 0.0f, 180.0f}, 0.0f, State::FALLOVER, false}, {{45.0f, 0.0f, 0.0f}, 0.2f, State::FALLOVER, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << " " << c.euler.z << " " << c.disHigh);
    rider->transform().SetLocalEulerAngles(c.euler);
    rider->DisHigh = c.disHigh;
    rider->skst->state = c.state;
    cam->chase.onTunnel = false;
    cam->chase.timeInertiaLocator = 1.0f;
    Place({0.0f, 3.0f, -8.0f}, glm::vec3(0.0f));
    const glm::vec3 from = cameraPosition(), to = chaseLocator->position();
    ChaseStep();
    if (c.snaps) {
      EXPECT_NEAR(glm::distance(cameraPosition(), glm::mix(from, to, 0.2f)), 0.0f, 1e-4f);
      EXPECT_FLOAT_EQ(cam->chase.timeInertiaLocator, 0.1f);
    } else {
      EXPECT_FLOAT_EQ(cam->chase.timeInertiaLocator, 1.0f);
    }
  }

  // Back upright after a snap: a tenth of the way to the chase point, then a little more each step.
  rider->skst->state = State::IDLE;
  rider->transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  rider->DisHigh = 0.0f;
  ChaseStep();
  rider->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  const glm::vec3 before = cameraPosition();
  ChaseStep();
  EXPECT_NEAR(glm::distance(cameraPosition(), glm::mix(before, cam->chase.nextPos, 0.1f)), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(cam->chase.timeInertiaLocator, 0.12f);
}

// Dragging the screen swings the view; not while a stick is deflected and not from a press on the UI;
// letting go springs it back.
TEST_F(CameraTest, DragToOrbit) {
  const glm::vec2 start(640.0f, 650.0f);  // the free upper part of the screen
  input.OnPointerDown(kt::Input::kMousePointer, start);
  Frame();
  input.OnPointerMove(kt::Input::kMousePointer, start + glm::vec2(200.0f, 60.0f));
  Frame();
  // 1280 pixels wide: 200 / (1280 / 1920 × 20) = 15°.
  EXPECT_NEAR(cam->chase.addRotDrag.x, 15.0f, 1e-3f);
  EXPECT_NEAR(cam->chase.addRotDrag.y, 4.5f, 1e-3f);
  Frame(150);
  EXPECT_NEAR(SignedYaw(cam->transform()), -15.0f, 0.5f);

  input.SetAxis("Horizontal", 0.5f);
  input.OnPointerMove(kt::Input::kMousePointer, start + glm::vec2(400.0f, 60.0f));
  Frame();
  EXPECT_NEAR(cam->chase.addRotDrag.x, 15.0f, 1e-3f);
  input.SetAxis("Horizontal", 0.0f);

  input.OnPointerUp(kt::Input::kMousePointer, start + glm::vec2(400.0f, 60.0f));
  Frame();
  EXPECT_EQ(cam->chase.addRotDrag, glm::vec3(0.0f));
  EXPECT_EQ(cam->chase.startPos, glm::vec3(0.0f));

  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "canvas");
  kt::ui::CreateImage(canvas, "panel", glm::vec4(1.0f), {1920.0f, 1080.0f});
  Frame();
  input.OnPointerDown(kt::Input::kMousePointer, start);
  Frame();
  input.OnPointerMove(kt::Input::kMousePointer, start + glm::vec2(200.0f, 0.0f));
  Frame();
  EXPECT_EQ(cam->chase.addRotDrag, glm::vec3(0.0f));
}

// On the menu a drag turns the rider, not the camera; not while a stick is deflected.
TEST_F(CameraTest, MenuDragTurnsTheRider) {
  cam->SetMenuPosition();
  EXPECT_EQ(cam->mode, CameraController::ModeCamera::TABTOP);
  const glm::vec3 camAt = cameraPosition();
  const float yaw = rider->transform().eulerAngles().y;
  input.SetAxis("Vertical", 1.0f);
  input.OnPointerDown(kt::Input::kMousePointer, {600.0f, 400.0f});
  Frame();
  input.OnPointerMove(kt::Input::kMousePointer, {700.0f, 400.0f});
  Frame();
  EXPECT_NEAR(rider->transform().eulerAngles().y, yaw, 1e-3f);
  input.OnPointerUp(kt::Input::kMousePointer, {700.0f, 400.0f});
  input.SetAxis("Vertical", 0.0f);
  Frame();

  input.OnPointerDown(kt::Input::kMousePointer, {600.0f, 400.0f});
  Frame();
  input.OnPointerMove(kt::Input::kMousePointer, {700.0f, 400.0f});
  Frame();
  // 100 / (1280 / 1920 × 5) = 30° to the left.
  EXPECT_NEAR(std::fmod(rider->transform().eulerAngles().y - yaw + 360.0f, 360.0f), 330.0f, 0.01f);
  EXPECT_EQ(cameraPosition(), camAt);
}
