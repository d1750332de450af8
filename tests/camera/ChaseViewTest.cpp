// The player's chase camera (SETTINGS > CONTROLS): every corner of its distance, height and field of view
// keeps the rider in the picture, riding, on a rail and in the air.
#include "CameraFixture.h"
#include "core/ControlSettings.h"
#include "platform/render/Camera.h"
#include "platform/store/PreferenceStore.h"
#include "skater/SkaterGrind.h"

TEST_F(CameraTest, EveryChaseViewInItsRangesKeepsTheRiderInThePicture) {
  kt::PreferenceStore::KeepPlayerInMemory();
  PlayerControls& controls = scene.CreateObject("Controls").AddComponent<PlayerControls>();
  cam->controls = &controls;
  struct Framing {
    const char* name;
    State state;
    GrindType grind;
    glm::vec3 velocity;
  };
  const Framing framings[] = {
      {"riding", State::IDLE, GrindType::NONE, {0.0f, 0.0f, 6.0f}},
      {"rail", State::GRIND, GrindType::RAIL, {0.0f, 0.0f, 6.0f}},
      {"air", State::AIR, GrindType::NONE, {0.0f, -2.0f, 8.0f}},
  };
  float nearest = 1e9f, farthest = 0.0f;
  for (const Framing& f : framings)
    for (const float distance : {ChaseView::kMinDistance, ChaseView::kMaxDistance})
      for (const float height : {ChaseView::kMinHeight, ChaseView::kMaxHeight})
        for (const float fov : {ChaseView::kMinFieldOfView, ChaseView::kMaxFieldOfView}) {
          SCOPED_TRACE(std::string(f.name) + " distance " + std::to_string(distance) + " height " +
                       std::to_string(height) + " fov " + std::to_string(fov));
          ControlSettings s;
          s.camera = {distance, height, fov};
          controls.Change(s);
          rider->skst->state = f.state;
          rider->grind->grindType = f.grind;
          SetVelocity(f.velocity);
          ChaseStep(200);
          cam->Update();
          cam->LateUpdate();
          const kt::Camera& view = *cam->mainCam;
          EXPECT_EQ(view.fieldOfView, fov);
          for (const glm::vec3& point : {rider->GetCenterOfBodyPosition(), rider->transform().position()}) {
            const glm::vec3 screen = view.WorldToScreenPoint(point);
            EXPECT_GT(screen.z, 0.0f);
            EXPECT_GT(screen.x, 0.0f);
            EXPECT_LT(screen.x, view.pixelSize.x);
            EXPECT_GT(screen.y, 0.0f);
            EXPECT_LT(screen.y, view.pixelSize.y);
          }
          const float away = glm::distance(cameraPosition(), rider->GetCenterOfBodyPosition());
          nearest = std::min(nearest, away);
          farthest = std::max(farthest, away);
        }
  EXPECT_LT(nearest, 3.5f);  // the usual 3 behind, and the farthest 1.6 times that
  EXPECT_GT(farthest, 4.5f);
}
