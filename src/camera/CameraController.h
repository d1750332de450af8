#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "park/ParkCamera.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Link.h"
#include "skater/SkaterLinks.h"
#include "skater/SkaterState.h"
#include "ui/ScreenLinks.h"

namespace kt {
class Camera;
class GameObject;
class GlowEffect;
class Input;
class Slider;
class Transform;
}  // namespace kt
class ParkEditor;
class Skater;

// The scene's one camera, moved by one of seven modes: the chase camera behind the player's rider (with
// drag-to-orbit), three fixed close-ups on the menu tabs, the park editor's free overview (pinch, pan, two
// orbit sliders, automatic zoom), an orbit around the rider during a trick draw, and a wide shot of the park
// while a battle's entry list shows. It only ever follows the player's own rider, and does nothing at all
// until Init gives it that rider. Lives on the camera object, beside its Camera and its GlowEffect.
class CameraController : public kt::Behaviour<CameraController>, public SkaterCamera, public ParkCamera,
                         public ScreenCamera {
 public:
  using ModeCamera = SkaterCamera::ModeCamera;

  // Design camera limits.
  static constexpr float kPinchFar = 300.0f;   // a pinch zooms out no farther from the base point
  static constexpr float kPinchNear = 4.0f;    // and in no nearer
  static constexpr int32_t kPinchPanBlock = 20;  // frames without one-finger panning after a pinch
  static constexpr float kPanHalfWidth = 500.0f;
  static constexpr float kPanHeight = 300.0f;
  static constexpr float kAutoZoomBand = 20.0f;
  static constexpr float kAutoZoomStep = 7.0f;
  static constexpr float kAutoZoomDone = 5.0f;

  kt::Link<ParkEditor> parkEditor{this, "parkEditor"};
  kt::Link<kt::Slider> sliderH{this, "sliderH"};  // orbit about the base point: value = yaw / 180
  kt::Link<kt::Slider> sliderV{this, "sliderV"};  // tilt about the base point: value = pitch / 90
  kt::Link<kt::Transform> menuLocator{this, "menuLocator", kt::kOptionalLink};
  kt::Link<kt::Transform> gachaLocator{this, "gachaLocator", kt::kOptionalLink};
  kt::Link<kt::Transform> gachaNLocator{this, "gachaNLocator", kt::kOptionalLink};
  // `mode` comes from SkaterCamera.
  glm::vec3 posMenuLocator{0.0f}, posMenuLocatorRight{0.0f}, posMenuLocatorUp{0.0f}, posMenuLocatorForward{0.0f};
  float WaitSkateUpdate = 0.0f;  // seconds the chase camera holds still (1 after bots come in)
  float velocityAngle = 0.0f;    // heading the chase camera looks along, degrees
  float rotCam = 0.0f;           // the camera's yaw after the rotation step, degrees
  float distanceRatio = 3.0f;    // how far behind the body centre
  float addHeight = 1.0f;        // how far above it
  float addRotVertical = 7.0f;   // downward pitch, degrees
  float addRightOnGrind = 0.0f;  // sideways offset on and after grinds, 0 … 0.5
  kt::Link<Skater> skater{this, "skater", kt::kOptionalLink};
  // The rider's default camera point ("defCamLocator").
  kt::Link<kt::Transform> locator{this, "locator", kt::kOptionalLink};
  float timeInertiaLocator = 1.0f;   // below 1 the camera eases back from the locator to the chase position
  bool onTunnel = false;             // the rider is rolled over (loops, tunnels)
  kt::Camera* mainCam = nullptr;
  glm::vec3 startPos{0.0f}, nextPos{0.0f}, addRotDrag{0.0f};  // drag orbit: x yaw, y pitch, degrees
  float ScreenRatioDrag = 1.0f;  // screen width in pixels / 1920
  glm::vec3 defPosCamera{0.0f}, defPosMouse{0.0f};
  float startPosX = 0.0f, addRotX = 0.0f, curRotSkaterY = 0.0f, defRotSkaterY = 0.0f;
  float disPinchStart = 0.0f;
  glm::vec3 posCamPinchStart{0.0f};
  float disPinch = 0.0f;
  kt::GlowEffect* glow = nullptr;
  float RotOnAir = 34.0f;  // pitch the chase camera turns to in the air
  float OnGachaEnterSec = 0.0f;
  glm::vec3 axisOnGacha{0.1f, 0.9f, 0.0f};
  bool flgAutoZoom = false;
  float disAutoZoom = 0.0f;
  float disCamFront = 0.0f;
  float camDragX = 0.0f, camDragZ = 0.0f;
  kt::Transform* camTra = nullptr;
  int32_t bufPinch = 0;
  glm::vec3 velocityNormHoriz{0.0f}, ZureDir{0.0f}, ZureFor{0.0f};
  float dn = 0.0f;
  // The park editor's gizmos follow the camera's distance (ParkEditor.CursorScaling(distance, all)); the
  // scene connects it once the editor has gizmos.
  std::function<void(float distance, bool all)> CursorScaling;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  void Init(Skater& sk);
  void SetSkatePosition() override;
  void SetMenuPosition() override;
  void SetTabTrickPosition() override;
  void SetTabParkPosition() override;
  void SetDesignPosition(float dis) override;
  void SetGachaPosition();
  void SetMode(ModeCamera m) { mode = m; }
  void SetCaptureFacePosition(int person) override;
  ModeCamera Mode() const override { return mode; }
  void SetWearHeads();
  void SetWearTops();
  void SetWearPants();
  void SetWearDecks();
  void SetCameraDrag() override;
  void DragCameraUpdate() override;
  float EndCameraDrag() override;
  void SetSlider(bool isAct) override;
  void SetGlow(bool isglow) override;
  bool IsDesigning() const override { return mode == ModeCamera::DESIGN; }
  glm::vec3 GetHorizontalPosition() const;
  void lookAtLerp(const glm::vec3& at, float rotateSpeed);

  // ParkCamera.
  void PreparePosAddJib() override;
  glm::vec3 GetFrontPosition(bool isNoJib) override;
  glm::vec3 EyePosition() const override;
  glm::vec3 EyeForward() const override;
  void SetAutoZoom(float dis) override;
  float GetCamDist() override;

  void sliderHChange(float val);
  void sliderVChange(float val);

 private:
  // Per mode (see the class comment).
  void skateFixedUpdate(float dt);
  void skateUpdate(const kt::Input& input);
  void menuUpdate(const kt::Input& input);
  void designUpdate(const kt::Input& input);
  void gachaFixedUpdate(float dt);
  void battlePauseFixedUpdate();

  // Chase camera steps.
  void chaseFraming(SkaterState::State s);
  bool locatorSnap(SkaterState::State s);
  void grindOffset(SkaterState::State s, float dt);

  void setDesignDefPosition(float dis);
  glm::vec3 getBasePosition();
  void pinch(const kt::Input& input);
  // The mouse on the design camera: the wheel zooms, the right or middle button orbits (DesignMouse.cpp).
  void mouseZoomAndOrbit(const kt::Input& input);
  void autoZoom();
  void cursorScaling(float distance, bool all);
  void wearPosition(const glm::vec3& factors);
  void setPitch(float degrees);
  // The rider's locators, looked up again whenever the rider's model was replaced.
  void findLocators();
  bool pointerFree(const kt::Input& input) const;
  kt::Input& input() const;

  const void* boundModel_ = nullptr;  // the model the locators were found on
  bool orbitHeld_ = false;             // the drag-to-orbit press has its start point
  bool menuDragHeld_ = false;
  bool panRecorded_ = false;
  float pinchStartDistance_ = 0.0f;  // from the base point, when the pinch began
  std::vector<kt::RaycastHit> hits_;  // kept so the editor's rays do not allocate once grown
};
