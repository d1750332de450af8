#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/RaycastHit.h"
#include "core/DateTime.h"
#include "platform/scene/Component.h"
#include "skater/RiderCommand.h"
#include "skater/SkaterLinks.h"

namespace kt {
class Rigidbody;
class Transform;
}  // namespace kt

class EventReceiver;
class SkaterGrind;
class SkaterRun;
class SkaterScore;
class SkaterState;
struct TrickInfo;

// A 3D label over a rider (rank number, name); shown for bots in battles.
struct SkaterLabel {
  std::string text;
  bool visible = false;
};

// One rider on a skateboard, the player's or a bot's. The rider is a rigid body under gravity whose
// velocity this controller shapes once per physics step: pushing, steering by heading, braking, sideways
// grip, a bump back from walls, keeping the board aligned with the ground, and handing over to the air,
// grind and on-foot steps. Riding (Skater.cpp), jumping and landing (SkaterAir.cpp), set-up, roles and
// menu poses (SkaterSetUp.cpp), the player's stamina and the exhausted state (SkaterStamina.cpp).
//
// A rider made from the template is inert (IsOtherPeer) until SetMySkater (the player) or StartSkater (a
// bot in DB.Skaters) makes it live.
class Skater final : public kt::Behaviour<Skater>, public SkaterView {
 public:
  enum class SpinType : int32_t {
    NONE = 0, RIGHT = 1, LEFT = 2, FRONT = 3, BACK = 4, FRONTRIGHT = 5, FRONTLEFT = 6, BACKRIGHT = 7, BACKLEFT = 8
  };
  // What a trace of the ride wants to hear about (OnRideEvent).
  enum class RideEvent { TrickSet, ScorePut, Landing, Fall };

  // --- Collaborators (null until the scene provides them; calls are skipped while null) -----------------
  SkaterCamera* cameraController = nullptr;
  SkaterScreens* uiController = nullptr;
  float spin_force = 340.0f;  // base spin rate, degrees per second
  SkaterBattle* battleManager = nullptr;
  kt::Transform* Tra = nullptr;
  kt::Rigidbody* Rigi = nullptr;
  SkaterState* skst = nullptr;
  SkaterGrind* grind = nullptr;
  SkaterRun* skrun = nullptr;
  SkaterAppearance* skedi = nullptr;
  SkaterHud* skeui = nullptr;
  SkaterDriver* skai = nullptr;
  SkaterSound* sound = nullptr;
  SkaterRumble* rumble = nullptr;  // told of the player's moments only
  SkaterScore* score = nullptr;
  EventReceiver* eventReceiver = nullptr;
  kt::Transform* CenterOfBalance = nullptr;
  kt::Transform* UnderOfBalance = nullptr;
  SkaterLabel txmRank, txmName;

  // --- Stamina (SkaterStamina.cpp; the player's, outside battles) ------------------------------------------
  static constexpr int32_t kCheckSpan = 50;      // a stamina check every 51 physics steps
  static constexpr int32_t kTicksForEx = 10;     // every 10th point spent in one park gives EX
  static constexpr int32_t kTiredSteps = 100;    // an exhausted rider coasts to a stop within this many steps
  static constexpr int32_t kRefillX = 5;         // X that fill the stamina up again
  DateTime staTime = kZeroDateTime;              // the last stamina change, as the last menu check saw it
  DateTime::duration staLastTime{0};             // time left until the next point, at the last check
  int32_t cntCheckSpan = 0;
  int32_t consumptionStaminaOnePark = 0;         // points spent in this park since the last EX
  int32_t cntTired = 0;

  // --- Identity -----------------------------------------------------------------------------------------
  std::string UserName, UserClass, UserWear;

  // --- Riding state -------------------------------------------------------------------------------------
  SpinType spinType = SpinType::NONE;
  std::function<void()> ActRanding;  // called at every landing (the bot driver's)
  float yy = 0.0f;                   // target heading, degrees; every orientation the rider sets uses it
  float DisHigh = 0.0f;              // height of the board above the surface below, 0 on the ground
  glm::vec3 axisAirUp{0.0f, 1.0f, 0.0f}, axisAirRight{1.0f, 0.0f, 0.0f};  // taken at take-off
  float spinForceSide = 0.0f, spinForceFlip = 0.0f;                        // degrees per second
  // The sticks as the riding step reads them, taken from the driver's command (Drive).
  glm::vec2 VecOllie{0.0f};  // ollie stick, x right, y up; taken only while the ollie is charged
  glm::vec2 VecPush{0.0f};   // push stick, x right, y up
  glm::vec3 PreVel{0.0f};    // velocity at the end of the previous riding step
  float TimeOllieBtn = 0.0f;  // ollie charge: 0.6 when pressed, rising to 1, or what a driver's release asks
  float timeBufPush = 0.0f;   // push-kick lock-out, seconds
  float TimeBufWarp = 0.0f;   // warp lock-out, seconds
  bool IsNollie = false;
  bool IsAi = false;
  bool IsOtherPeer = true;
  // A bot's air tricks: its own list, or in the player's park the player's own air queue.
  const std::vector<const TrickInfo*>* queueBotAir = nullptr;
  int32_t cntQueueBot = 0;
  float angleStickPush = 0.0f, angleStickOllie = 0.0f;  // atan2(x, y) of the sticks, degrees
  float transformInclinationX = 0.0f, transformInclinationZ = 0.0f;  // pitch and roll in (-180, 180]
  float spinPower = 0.0f;  // ollie-stick strength, 0 … 1
  glm::quat q{1.0f, 0.0f, 0.0f, 0.0f};  // last ground-aligned orientation
  kt::RaycastHit hit;    // main ground probe
  kt::RaycastHit hitFO;  // ground probe while fallen

  // Heard at the moments a trace of the ride marks: a trick set at take-off, a score put, a landing, a
  // fall. The trick is given for TrickSet, otherwise null.
  std::function<void(RideEvent, const TrickInfo*)> OnRideEvent;
  // Heard for every command the rider takes, before it acts on it: what a recording of the ride keeps.
  std::function<void(const RiderCommand&)> OnCommand;

  // --- Riding (Skater.cpp) ---------------------------------------------------------------------------------
  // The one way a driver steers the rider. The command's buttons act at once, in their order (a driver
  // sees the board crouch as soon as it presses); its sticks are what the rider's next step steers by. The
  // HUD hands the player's command before each step, the bot driver its own during the rider's step.
  void Drive(const RiderCommand& command);
  void FixedUpdate() override;
  void SwitchStance() override;
  void Coffin(bool isStart);
  void Warp(const glm::vec3& topos);
  void SeekAndWarp(const glm::vec3& fromPos);
  glm::vec3 GetHorizVelocity() const;
  glm::vec3 GetCenterOfBodyPosition() const;
  // The animation event "PushKick" of the push clip.
  void PushKick();
  // Effects go to the game sound for the player only; bots are silent.
  void SoundPut(std::string_view clip, float v);
  // Stops the effect and rolling sounds (player only).
  void SoundStop() override;
  float Speed() const;

  // --- Jumping, air and landing (SkaterAir.cpp) ------------------------------------------------------------------
  void OllieBtnDown(const TrickInfo* trickInfo) override;
  void OllieBtnUp();
  void Ollie(const TrickInfo& trickInfo) override;
  void SpinRight();
  void SpinBack();
  void SpinBackRight();
  void onAirRotation(float dis);
  void TouchBalance();
  // The rider falls over where it is: the trick in the air and its score are lost.
  void Fall();
  void Randing();
  void ShowTrick(const std::string& name, bool isn) override;
  void ShowTrickGrind(const std::string& name) override;
  // The landing chain: end of the trick 0.03 s after touch-down, the score 0.03 s after that.
  void scoreEndTrick();
  void putScore();
  void receiveScore(float sc);

  // --- Set-up, roles and menus (SkaterSetUp.cpp) ----------------------------------------------------------------
  void StartSkater();
  void SetMySkater();
  void ReStartAsBot();
  void SetOtherPeer();
  void SetData(SkaterCamera* cc, SkaterScreens* uic, SkaterHud* uis);
  void SetUic(SkaterScreens* uic);
  void SetTxmRank(int num);
  void MenuToSkate() override;
  void ToMenu() override;
  void ToEntry();
  void IdleOnMenu() override;
  void PoseOnMenu(bool returnRot) override;
  void ChangePark() override;
  void prepareBattle();
  void startBattle();
  // Gathers the sibling components and child points and wires the animation events.
  void Init();

  void Awake() override;

  // --- What the screens ask of the rider (SkaterView.cpp); the calls above complete SkaterView ---------------------
  kt::GameObject& RiderObject() override { return gameObject(); }
  bool IsSwitchStance() const override;
  bool IsTired() const override;
  void StopSliding() override;
  void HoldStill() override;
  void InitStepPlate() override;
  void StopForCapture(bool isStop) override;
  bool HasPose() const override { return skst != nullptr; }
  bool IsInJump() const override;
  bool IsCrouchedPast(float seconds) const override;
  bool IsPoppingBetween(float from, float to) const override;
  SkaterAppearance* Appearance() const override { return skedi; }

  // The orientation with heading yy whose up is the surface normal of `surface`; stored in q. The grind
  // and on-foot steps align the rider with it too.
  const glm::quat& groundAligned(const kt::RaycastHit& surface);
  // Blends the orientation towards `target` by `t` (normalised interpolation).
  void blendRotation(const glm::quat& target, float t);

 private:
  bool isCameraMode(SkaterCamera::ModeCamera mode) const;
  bool isGroundSurface(const kt::RaycastHit& h) const;  // the floor or a jib
  bool onFoot() const;
  bool rideStepStart();  // the steps before riding proper; false ends the step
  // The stamina clock at the start of the player's riding step; false ends the step (a menu shows).
  bool staminaStep();
  void staminaCheckOnMenu();
  void staminaCheckRiding();
  // Landing with no stamina left: the rider is exhausted.
  bool toTired();
  // The exhausted rider coasts to a stop, then is offered a refill.
  void tiredStep();
  void putTiredDialog();
  void rollingSound(float speed);
  void pushStick(float speed);
  void slopeSteering(float speed);
  void stanceSwitchTest();
  // The next air trick (a bot's list or the player's queue), moving the queue on with `advance`; null
  // when there is none.
  const TrickInfo* nextAirTrick(bool advance);
  void turnAboutForNollie();
  void spinJump(SpinType type, float side, float flip);
  void rotateSide(float dt);
  void rotateFlip(float dt);
  void stopSparks();
  void turnToOrigin();
  void bindModel();  // the state machine of the current person model
  void setupEventCallbacks();
  void enableBody(bool live);
  void notify(RideEvent event, const TrickInfo* trick = nullptr);
  void act(const RiderCommand::Edge& edge);
  // The sticks of the last command, once per command: the push stick, and the ollie stick while the ollie
  // is charged.
  void steerByCommand();

  RiderCommand command_;       // the driver's last command
  bool commandTaken_ = true;   // its sticks are in VecPush and VecOllie
  // The player's pad feels the moment; bots' moments shake nothing.
  void feel(SkaterRumble::Moment moment, float strength = 0.0f);

  kt::RaycastHit airHit_;  // probes of the air step and the balance test
  // A bot's own air-trick list; queueBotAir points here unless it shares the player's queue.
  std::vector<const TrickInfo*> botAirTricks_;
  // The rider has run StartSkater; stands for the appearance marker while no appearance component exists.
  bool started_ = false;
};
