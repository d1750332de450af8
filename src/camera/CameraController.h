#pragma once
#include <glm/glm.hpp>

#include "camera/CameraRig.h"
#include "camera/ChaseCamera.h"
#include "camera/DesignCamera.h"
#include "camera/DrawCamera.h"
#include "camera/MenuFramings.h"
#include "core/WideLayout.h"
#include "park/ParkCamera.h"
#include "platform/scene/Link.h"
#include "skater/SkaterLinks.h"
#include "ui/ScreenLinks.h"

namespace kt {
class Camera;
class GlowEffect;
}  // namespace kt
class PlayerControls;
class Skater;

// The scene's one camera, moved by one of seven modes: the chase camera behind the player's rider (with
// drag-to-orbit), three fixed close-ups on the menu tabs, the park editor's free overview (pinch, pan, two
// orbit sliders, automatic zoom), an orbit around the rider during a trick draw, and a wide shot of the park
// while a battle's entry list shows. It only ever follows the player's own rider, and does nothing at all
// until Init gives it that rider. Lives on the camera object, beside its Camera and its GlowEffect.
// The controller only picks the mode: each mode keeps its own state in a class of its own (the battle's
// shot is one function, BattleShot) and moves the camera of the CameraRig they share.
class CameraController : public kt::Behaviour<CameraController>, public SkaterCamera, public ParkCamera,
                         public ScreenCamera, public CameraRig {
 public:
  using ModeCamera = SkaterCamera::ModeCamera;

  CameraController() : CameraRig(this) {}

  // `mode` comes from SkaterCamera; what all modes work on (the rider, its camera points, the park
  // editor's links) from CameraRig.
  ChaseCamera chase;
  MenuFramings menu;
  DesignCamera design;
  DrawCamera draw;
  float WaitSkateUpdate = 0.0f;  // seconds the chase camera holds still (1 after bots come in)
  kt::Camera* mainCam = nullptr;
  kt::GlowEffect* glow = nullptr;
  // The player's chase camera (distance, height, field of view); the usual one while null.
  kt::Link<const PlayerControls> controls{this, "controls", kt::kOptionalLink};

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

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
  void SetWearHeads() { menu.WearPosition(*this, MenuFramings::Wear::Heads); }
  void SetWearTops() { menu.WearPosition(*this, MenuFramings::Wear::Tops); }
  void SetWearPants() { menu.WearPosition(*this, MenuFramings::Wear::Pants); }
  void SetWearDecks() { menu.WearPosition(*this, MenuFramings::Wear::Decks); }
  void SetCameraDrag() override { design.SetCameraDrag(*this, scene()); }
  void DragCameraUpdate() override { design.DragCameraUpdate(*this, scene()); }
  float EndCameraDrag() override { return design.EndCameraDrag(*this, scene()); }
  void SetSlider(bool isAct) override { ShowSliders(isAct); }
  void SetGlow(bool isglow) override;
  bool IsDesigning() const override { return mode == ModeCamera::DESIGN; }
  glm::vec3 GetHorizontalPosition() const;

  // ParkCamera.
  void PreparePosAddJib() override { design.PreparePosAddJib(*this); }
  glm::vec3 GetFrontPosition(bool isNoJib) override { return design.GetFrontPosition(*this, scene(), isNoJib); }
  glm::vec3 EyePosition() const override;
  glm::vec3 EyeForward() const override;
  void SetAutoZoom(float dis) override { design.SetAutoZoom(*this, scene(), dis); }
  float GetCamDist() override { return design.GetCamDist(*this, scene()); }

  void sliderHChange(float val) { design.SliderH(*this, scene(), val); }
  void sliderVChange(float val) { design.SliderV(*this, scene(), val); }

 private:
  WideLayout wide_;  // the height slider keeps clear of a wide screen's left corner
  // The rider's camera points, looked up again whenever the rider's model was replaced.
  void findLocators();

  const void* boundModel_ = nullptr;  // the model the camera points were found on
  float framingFieldOfView_ = 60.0f;  // the scene camera's own, for every mode but the chase
};
