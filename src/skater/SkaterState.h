#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace kt {
class Animator;
}
class Skater;

// The rider's state, which state changes are allowed, and the clip each state plays with its cross-fade.
// Lives on the rider's person model (next to its Animator), so it is rebound when the model changes.
class SkaterState : public kt::Behaviour<SkaterState> {
 public:
  enum class State : int32_t {
    DEFAULT = 0, IDLE = 1, PUSH = 2, TURNRIGHT = 3, TURNLEFT = 4, AIR = 5, BRAKE = 6, CROUCH = 7, OLLIE = 8,
    RANDING = 9, GRIND = 10, FALLOVER = 11, RUN = 12, RUNWAIT = 13, RUNTURNRIGHT = 14, RUNTURNLEFT = 15,
    RUNRANDING = 16, RUNJUMP = 17, RUNEND = 18, POSE = 19, COFFIN = 20, COFFINJUMP = 21, COFFINRETURN = 22,
    TIRED = 23
  };
  static constexpr int kStateCount = 24;
  static std::string_view StateName(State s);

  SkaterState();
  SkaterState(const SkaterState& other);

  State state = State::DEFAULT;
  Skater* Sk = nullptr;
  kt::Animator* Anm = nullptr;
  float timeFade = 0.0f;        // time left of the last cross-fade; counts down per frame to -0.1
  std::string nextCurrentClip;  // the clip last started
  float rotX = 0.0f;            // the rider's absolute pitch, degrees, last measured
  std::string TrickName = "Ollie";
  std::string GrindName = "Grind";
  float VelRandY = 0.0f;  // lowest vertical velocity met while landing

  // Finds the rider among the model's parents and the clip player on the model.
  void Init();
  // Requests a state; a request that is not forced may be refused silently.
  void ToState(State s, bool isForced);
  // Returns pushing, turning, braking and similar states to IDLE (the push stick is idle).
  void ToDefault();
  void toCrossFade(const std::string& name, float t);
  // Normalised time of the clip last started, 0 when none was.
  float GetClipTime() const;
  void StopForCapture(bool isStop);

  void Update() override;

 private:
  bool passesFilters(State s) const;
  // Posture measure: speed, pitch beyond ±10°, lifted or getting up, board on its side.
  float postureMeasure();
  bool boardOnSide() const;
  void playClipOf(State s, float a);
  void preloadClips();
  void toPlayImmediate(const std::string& name);
  void idleFollowsPosture();
  float speed() const;
};
