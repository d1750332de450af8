#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"
#include "skater/RiderCommand.h"
#include "skater/SkaterLinks.h"
#include "skater/SkaterState.h"

namespace kt {
class GameObject;
class PhysicsWorld;
class Transform;
}  // namespace kt

// Drives a computer-controlled rider through the command the player's controls fill (RiderCommand: the push
// stick, the ollie stick, the ollie button and the charge each jump asks for, and the moves that get it out
// of trouble): it picks a rail or a kicker of the park as its target, lines up with it, ollies at a take-off
// point it works out from its speed, grinds rails to their end, ollies out and looks for the next rail while
// in the air, steers round walls, hops up steps, and gets itself going again when it stalls. The air tricks
// come from the rider's own queue; the driver only decides when to jump.
//
// Targeting (SkaterAITargets.cpp), approaches (SkaterAIApproach.cpp), obstacle probes (SkaterAIProbes.cpp)
// and looks (SkaterAILooks.cpp) share this class; the per-step driver is in SkaterAI.cpp.
class SkaterAI : public kt::Behaviour<SkaterAI>, public SkaterDriver {
 public:
  // What the bot is up to.
  enum class Intention { NONE, GRIND, AIR, NOJIB, WALL, DANSA };
  // "", "GRIND", "AIR", "NOJIB", "WALL" or "DANSA".
  static std::string_view IntentionName(Intention intention);

  // Tuning of the approaches.
  float radius = 5.0f;        // circle radius of a kicker approach
  float oh = 1.75f;           // reference ollie height for the take-off lead
  float targetRh = 1.5f;      // height of the target rail
  float railLenHalf = 2.0f;   // half the target rail's length

  // Collects the candidate jibs of the park once, picks the first target and hooks the landing callback.
  void Init() override;
  // One physics step of driving, run by the rider before its own riding step.
  void ToFixedUpdate() override;
  // Menu open: the bot stands idle (and, with isStop, stops at once) until EndPause.
  void ToPause(bool isStop) override;
  // Riding again: the bot rides on from a random spawn point.
  void EndPause() override;
  void SetAvatar(const std::string& wear) override;
  void SetAvatarRandom() override;

  // A not-forced state request for the rider.
  void ToState(SkaterState::State state);
  // Puts the bot at a random spawn point, stopped.
  void toInitPos();
  // The second half of the wall escape: the ollie button released.
  void ollieWall();

  void GetTarget();
  void GetTargetAir();
  void setGrindPosition(bool onAir);

  // --- Read-outs for the battle, traces and tests -------------------------------------------------------------
  Intention targetType() const { return targetType_; }
  const kt::GameObject* targetJib() const { return targetJib_; }
  size_t candidateCount() const { return jibs_.size(); }
  bool flgResetApproach() const { return flgResetApproach_; }
  bool paused() const { return onPause_; }
  int32_t cntStopping() const { return cntStopping_; }
  const glm::vec3& randPosHoriz() const { return randPosHoriz_; }
  const glm::vec3& grindEndPos() const { return grindEndPos_; }
  const glm::vec3& targetLipPos() const { return targetLipPos_; }
  // What the bot last asked of its rider.
  const RiderCommand& command() const { return command_; }

  // The charge a planned jump asks for: a take-off or a hop up a step goes at full charge.
  static constexpr float kFullCharge = 1.0f;
  // Stall and crouch limits, in physics steps.
  static constexpr int32_t kStallSteps = 120;
  static constexpr int32_t kCrouchSteps = 300;

 private:
  // A collected jib: a rail's grind body ("col", "col (1)") or a kicker-like jib.
  struct Candidate {
    kt::GameObject* object = nullptr;
    int32_t catalogue = 0;
    bool isRail = false;
  };
  // One candidate weighed by GetTarget.
  struct Weighed {
    size_t index = 0;
    float angle = 0.0f;
    float distance = 0.0f;
    float angleIsFront = 0.0f;
  };

  // --- Targets (SkaterAITargets.cpp)
  void setJibs();
  void addCandidate(kt::GameObject* object, int32_t catalogue);
  // The rail's forward axis pointing away from the bot, and its half length.
  glm::vec3 outwardFor(const kt::Transform& rail) const;
  void targetRail(const Candidate& rail);
  void targetRamp(const Candidate& ramp);

  // --- Approaches (SkaterAIApproach.cpp)
  void updateRailApproach();
  void updateRampApproach();
  void updateNojibApproach();
  // Straight on when the point lies within 1° ahead, else a braking turn towards it.
  void steerTowards(const glm::vec3& point);

  // --- Probes (SkaterAIProbes.cpp)
  void stepUp();
  void wallAvoidance();
  void obstacleSearch();
  bool sphereCast(const glm::vec3& from, float r, const glm::vec3& dir, kt::RaycastHit& hit, float length) const;
  // A jib other than the target (its own tag, or with `withParent` also its parent's).
  bool isOtherJib(const kt::RaycastHit& hit, bool withParent) const;

  // --- Driving (SkaterAI.cpp)
  // The step's decisions: the sticks go into command_, the buttons and moves to the rider as they are made.
  void drive();
  // The ollie button, handed to the rider at once: the bot sees the board crouch or jump as it presses.
  void pressOllie();
  // A release that asks for `charge` (with the command's ollie stick); 0 jumps with what the hold built.
  void releaseOllie(float charge = 0.0f);
  // A move of the rider's body (RiderCommand::Button::PlaceAt, HopTo, Face, Halt, MoveAt), handed at once.
  void move(RiderCommand::Button move, const glm::vec3& at, const glm::vec3& velocity = glm::vec3(0.0f));
  void stallRecovery(float speed);
  // The take-off check; true when the bot jumped.
  bool takeOff(float speed);
  void onRanding();
  void faceOrigin();
  bool crouching() const;
  SkaterState::State state() const;

  Skater* skater_ = nullptr;
  RiderCommand command_;                 // what the bot asks of its rider this step
  kt::PhysicsWorld* physics_ = nullptr;  // the scene's, for the probes
  glm::vec3 traPos_{0.0f}, traFor_{0.0f, 0.0f, 1.0f};
  std::vector<Candidate> jibs_;
  std::vector<Weighed> weighed_;  // GetTarget's working list, kept to reuse its storage
  kt::GameObject* targetJib_ = nullptr;
  glm::vec3 targetJibPosition_{0.0f};
  Intention targetType_ = Intention::NONE;
  Intention preType_ = Intention::NONE;
  int32_t targetCatalogue_ = 0;
  glm::vec3 targetLipPos_{0.0f};
  glm::vec3 randPosHoriz_{0.0f};
  glm::vec3 grindEndPos_{0.0f};
  glm::vec3 jibFor_{0.0f, 0.0f, 1.0f};
  glm::vec3 initPos_{0.0f};
  float jfo_ = 2.0f;
  int32_t cntStopping_ = 0;
  int32_t cntCrouch_ = 0;
  bool flgResetApproach_ = false;
  bool onPause_ = false;
  bool onVelStop_ = false;
};
