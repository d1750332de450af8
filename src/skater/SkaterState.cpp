/*
 * Decides which rider state may follow which, and plays the matching animation clip and sounds. A
 * request enters through ToState, passes the filters unless forced, and reaches playClipOf, which
 * picks the clip from speed and posture and then stores the new state. Update counts down the fade
 * timer that holds back most requests during a blend, keeps the idle clip in step with the board,
 * and moves the run from its start clip to its loop. Init has to find the Skater first, because
 * without it ToState ignores every request.
 */
#include "skater/SkaterState.h"

#include <array>
#include <cmath>

#include "core/TrickCatalogue.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "skater/SkaterGrind.h"
#include "skater/SkaterMath.h"
#include "skater/SkaterRun.h"

namespace {
using State = SkaterState::State;

// Clip names, kept as strings so that starting a clip does not build one.
namespace Clip {
const std::string IdleHigh = "IdleHigh", IdleMiddle = "IdleMiddle", IdleLow = "IdleLow";
const std::string Push = "Push", TurnRight = "TurnRight", TurnLowRight = "TurnLowRight";
const std::string TurnLeft = "TurnLeft", TurnLowLeft = "TurnLowLeft", Air = "Air";
const std::string BrakeTail = "BrakeTail", BrakeSlide = "BrakeSlide", Crouch = "Crouch";
const std::string CrouchNollie = "CrouchNollie", Rand = "Rand", RandShort = "RandShort";
const std::string FallOver = "FallOver", RunStart = "RunStart", Running = "Running", Running2 = "Running2";
const std::string RunWait = "RunWait", RunTurnRight = "RunTurnRight", RunTurnLeft = "RunTurnLeft";
const std::string RunRand = "RunRand", RunJump = "RunJump", RunEnd = "RunEnd", Pose = "Pose";
const std::string Coffin = "Coffin", CoffinReturn = "CoffinReturn", PoseTired = "PoseTired";
// Holds the clips that preloadClips prepares; a name added above needs an entry here too, or it is
// not readied before the ride.
const std::array<const std::string*, 29> kAll = {
    &IdleHigh, &IdleMiddle, &IdleLow, &Push,     &TurnRight, &TurnLowRight, &TurnLeft,   &TurnLowLeft,
    &Air,      &BrakeTail,  &BrakeSlide, &Crouch, &CrouchNollie, &Rand,      &RandShort,  &FallOver,
    &RunStart, &Running,    &Running2,  &RunWait, &RunTurnRight, &RunTurnLeft, &RunRand,  &RunJump,
    &RunEnd,   &Pose,       &Coffin,    &CoffinReturn, &PoseTired};
}  // namespace Clip

// StateName indexes this by the enum's value, so the order here has to follow the enum.
constexpr std::array<std::string_view, SkaterState::kStateCount> kStateNames = {
    "DEFAULT", "IDLE",    "PUSH",         "TURNRIGHT",   "TURNLEFT",   "AIR",     "BRAKE",  "CROUCH",
    "OLLIE",   "RANDING", "GRIND",        "FALLOVER",    "RUN",        "RUNWAIT", "RUNTURNRIGHT",
    "RUNTURNLEFT", "RUNRANDING", "RUNJUMP", "RUNEND", "POSE", "COFFIN", "COFFINJUMP", "COFFINRETURN", "TIRED"};

// A set of states as bits, for the filters.
constexpr uint32_t Bits(std::initializer_list<State> states) {
  uint32_t bits = 0;
  // Each state takes the bit of its enum value, so a 32-bit mask has room for the 24 states named
  // above.
  for (State s : states) bits |= 1u << static_cast<int>(s);
  return bits;
}
constexpr bool In(State s, uint32_t bits) { return (bits >> static_cast<int>(s)) & 1u; }

// What may be requested while the board is lifted, and while a cross-fade still runs.
constexpr uint32_t kWhileLifted = Bits({State::AIR, State::OLLIE, State::RANDING, State::GRIND, State::FALLOVER,
                                        State::RUNRANDING, State::RUNJUMP, State::COFFINJUMP, State::COFFINRETURN});
// States missing here, such as IDLE, PUSH, AIR and the turns, have to wait for the fade to end
// unless they are forced.
constexpr uint32_t kWhileFading =
    Bits({State::CROUCH, State::OLLIE, State::RANDING, State::GRIND, State::FALLOVER, State::RUN, State::RUNRANDING,
          State::RUNJUMP, State::RUNEND, State::POSE, State::COFFIN, State::COFFINRETURN});
constexpr uint32_t kBackToIdle = Bits({State::PUSH, State::TURNRIGHT, State::TURNLEFT, State::BRAKE, State::GRIND,
                                       State::RUNWAIT, State::RUNEND});
constexpr uint32_t kSilencing =
    Bits({State::RUNWAIT, State::RUNTURNRIGHT, State::RUNTURNLEFT, State::RUNJUMP, State::RUNEND});

// Clip names are short; room for the longest keeps switching clips free of allocation.
constexpr size_t kClipNameRoom = 48;
}  // namespace

std::string_view SkaterState::StateName(State s) {
  const auto i = static_cast<size_t>(s);
  // A value outside the table yields DEFAULT instead of reading past its end.
  return i < kStateNames.size() ? kStateNames[i] : std::string_view("DEFAULT");
}

SkaterState::SkaterState() {
  nextCurrentClip.reserve(kClipNameRoom);
  TrickName.reserve(kClipNameRoom);
  GrindName.reserve(kClipNameRoom);
}

// Copies the state and the two clip names but not Sk or Anm, so Init has to run on the copy to
// find its own. The room is reserved again because copying a string need not carry its capacity
// over.
SkaterState::SkaterState(const SkaterState& other)
    : Behaviour(other), state(other.state), TrickName(other.TrickName), GrindName(other.GrindName) {
  nextCurrentClip.reserve(kClipNameRoom);
  TrickName.reserve(kClipNameRoom);
  GrindName.reserve(kClipNameRoom);
}

void SkaterState::Init() {
  Sk = nullptr;
  // Takes the nearest Skater, starting at this object and climbing through its parents; Sk stays
  // null if there is none.
  for (kt::GameObject* o = &gameObject(); o && !Sk; o = o->parent()) Sk = o->GetComponent<Skater>();
  Anm = GetComponent<kt::Animator>();
  preloadClips();
}

void SkaterState::preloadClips() {
  if (!Anm) return;
  // Every clip the rider can play is ready before it rides, so that a first trick neither bakes its clip
  // nor grows the player's clip list in the middle of a ride.
  for (const std::string* clip : Clip::kAll) Anm->HasClip(*clip);
  std::string motion;
  for (const TrickInfo& trick : kTrickCatalogue) {
    motion = trick.MotionName;
    Anm->HasClip(motion);
  }
}

float SkaterState::speed() const { return Sk && Sk->Rigi ? glm::length(Sk->Rigi->velocity()) : 0.0f; }

bool SkaterState::boardOnSide() const { return SkaterMath::IsOnSide(Sk->transform().localEulerAngles().z); }

// Applies three layers in order: a rule for the requested state, a rule for the current one, then
// the lift and fade limits. Clearing general skips only the middle layer, so even a turn from IDLE
// is refused while lifted or fading. Sk must not be null.
bool SkaterState::passesFilters(State s) const {
  const State cur = state;
  bool general = true;  // false: the target skips the general rule
  switch (s) {
    case State::PUSH:
    case State::BRAKE:
      if (cur == State::CROUCH || cur == State::OLLIE || cur == State::RANDING || cur == State::RUNEND) return false;
      break;
    case State::TURNRIGHT:
    case State::TURNLEFT: {
      const State other = s == State::TURNRIGHT ? State::TURNLEFT : State::TURNRIGHT;
      // A turn may start from IDLE or PUSH, or take over from the opposite turn or from BRAKE;
      // other states refuse it.
      if (cur == State::IDLE || cur == State::PUSH) general = false;
      else if (cur != other && cur != State::BRAKE) return false;
      break;
    }
    case State::RANDING:
      // A landing needs a jump or fall before it. From RUNJUMP or COFFINJUMP it still goes through
      // the general rule below.
      if (cur == State::AIR || cur == State::OLLIE) general = false;
      else if (cur != State::RUNJUMP && cur != State::COFFINJUMP) return false;
      break;
    default: break;
  }
  if (general) {
    switch (cur) {
      case State::COFFINJUMP:
        if (!In(s, Bits({State::RANDING, State::GRIND, State::COFFIN, State::COFFINRETURN}))) return false;
        break;
      case State::COFFIN:
        if (!In(s, Bits({State::RANDING, State::GRIND, State::COFFINJUMP, State::COFFINRETURN}))) return false;
        break;
      case State::GRIND:
        // Leaving a grind for any other state, a fall included, needs a forced request.
        if (!In(s, Bits({State::IDLE, State::AIR, State::OLLIE}))) return false;
        break;
      default:
        // Running starts from plain riding, or from other states once the rider is already on
        // foot.
        if (s == State::RUN && !In(cur, Bits({State::IDLE, State::PUSH, State::TURNRIGHT, State::TURNLEFT})) &&
            !(Sk->skrun && Sk->skrun->OnRun))
          return false;
        break;
    }
  }
  // At a DisHigh of 0.2, for example, PUSH is refused but AIR goes through.
  if (Sk->DisHigh > 0.1f && !In(s, kWhileLifted)) return false;
  // The timer has to fall to -0.1, not 0, so a 0.2 s fade blocks these requests for about 0.3 s.
  if (timeFade > -0.1f && !In(s, kWhileFading)) return false;
  return true;
}

// Combines speed and posture into one number that selects the clip: below 5 upright, below 12
// middle, from 12 low. Speed 4 on a 15 degree slope gives 9, the middle idle; speed 8 there gives
// 13, the low one. A lifted board or one on its side adds 12 and so always gives low.
float SkaterState::postureMeasure() {
  float a = speed();
  const float pitch = Sk->transform().localEulerAngles().x;
  // Folds the angle into a tilt without direction: 350 and 10 both become 10.
  rotX = pitch > 180.0f ? 360.0f - pitch : pitch;
  if (std::fabs(rotX) > 10.0f) a += 5.0f;
  if (Sk->DisHigh > 0.4f || state == State::RUNEND) a += 12.0f;
  if (boardOnSide()) a += 12.0f;
  return a;
}

void SkaterState::ToState(State s, bool isForced) {
  // Even a forced request does nothing if the state is already current, so its clip does not
  // restart.
  if (s == state || !Sk || !Sk->Rigi) return;
  if (!isForced && !passesFilters(s)) return;
  // Measured before playClipOf replaces the state, because RUNEND as the old state counts towards
  // the measure.
  const float a = postureMeasure();
  // Leaving a grind is heard, except when an ollie takes the rider off it.
  if (state == State::GRIND && s != State::OLLIE) Sk->SoundPut("railto", 0.01f);
  playClipOf(s, a);
}

// Plays the clip of the new state, then takes the state on.
void SkaterState::playClipOf(State s, float a) {
  const bool low = a >= 12.0f;
  const float v = speed();
  // Describes the state being left, which RANDING and GRIND need below.
  const bool lying = state == State::COFFIN || state == State::COFFINJUMP;
  // Rewinds the clip before blending to it, so it plays from its beginning even if it was used
  // before.
  auto restart = [this](const std::string& clip, float t) {
    if (Anm) Anm->SetNormalizedTime(clip, 0.0f);
    toCrossFade(clip, t);
  };
  switch (s) {
    case State::DEFAULT: break;
    case State::IDLE: toCrossFade(a < 5.0f ? Clip::IdleHigh : a < 12.0f ? Clip::IdleMiddle : Clip::IdleLow, 0.2f); break;
    case State::PUSH: restart(Clip::Push, 0.2f); break;
    case State::TURNRIGHT: toCrossFade(low ? Clip::TurnLowRight : Clip::TurnRight, 0.2f); break;
    case State::TURNLEFT: toCrossFade(low ? Clip::TurnLowLeft : Clip::TurnLeft, 0.2f); break;
    case State::AIR: toCrossFade(Clip::Air, 0.1f); break;
    case State::BRAKE:
      toCrossFade(v < 5.0f ? Clip::BrakeTail : Clip::BrakeSlide, 0.2f);
      // Braking is loud from speed 5, quiet between 1 and 5, and silent at 1 or below.
      if (v >= 5.0f) Sk->SoundPut("brake", 0.7f);
      else if (v > 1.0f) Sk->SoundPut("brake", 0.3f);
      break;
    case State::CROUCH: toCrossFade(Sk->IsNollie ? Clip::CrouchNollie : Clip::Crouch, 0.2f); break;
    // Plays whatever clip TrickName holds, so the name has to be set before this state is
    // requested.
    case State::OLLIE: toCrossFade(TrickName, 0.0f); break;
    case State::RANDING:
      if (lying) {
        // Lying on the board it lands lying.
        state = State::COFFIN;
        // Returning here keeps the current clip and skips the assignment at the end, which would
        // overwrite COFFIN with RANDING.
        return;
      }
      toCrossFade(VelRandY < -8.0f ? Clip::Rand : Clip::RandShort, 0.0f);
      // Cleared after use, so a landing without a new fall speed gets the short clip.
      VelRandY = 0.0f;
      break;
    case State::GRIND: {
      if (lying) {
        state = State::COFFIN;
        return;
      }
      // The player's trick menu blends between grinds; in a ride the grind clip starts at once.
      const bool menu = !Sk->IsAi && Sk->cameraController &&
                        Sk->cameraController->mode == SkaterCamera::ModeCamera::TABTRICK;
      toCrossFade(GrindName, menu ? 0.2f : 0.0f);
      switch (Sk->grind ? Sk->grind->grindType : SkaterGrind::GrindType::NONE) {
        case SkaterGrind::GrindType::EDGE: Sk->SoundPut("edge", 1.0f); break;
        case SkaterGrind::GrindType::PIPE:
          if (v > 4.5f) Sk->SoundPut("slide", 0.5f);
          else Sk->SoundPut("noslide", 1.0f);
          break;
        default: Sk->SoundPut("rail", 1.0f); break;
      }
      break;
    }
    case State::FALLOVER:
      toCrossFade(Clip::FallOver, 0.0f);
      Sk->SoundPut("fallover", 1.0f);
      break;
    case State::RUN:
      // A rider already on foot blends into the run; one leaving the board plays RunStart first,
      // which Update later replaces with Running.
      if (Sk->skrun && Sk->skrun->OnRun) toCrossFade(Clip::Running2, 0.2f);
      else toCrossFade(Clip::RunStart, 0.0f);
      Sk->SoundPut("run", 0.05f);
      break;
    case State::RUNWAIT: toCrossFade(Clip::RunWait, 0.2f); break;
    case State::RUNTURNRIGHT: toCrossFade(Clip::RunTurnRight, 0.1f); break;
    case State::RUNTURNLEFT: toCrossFade(Clip::RunTurnLeft, 0.1f); break;
    case State::RUNRANDING: restart(Clip::RunRand, 0.2f); break;
    case State::RUNJUMP: toCrossFade(Clip::RunJump, 0.0f); break;
    case State::RUNEND: toCrossFade(Clip::RunEnd, 0.0f); break;
    case State::POSE: toCrossFade(Clip::Pose, 0.0f); break;
    case State::COFFIN: restart(Clip::Coffin, 0.1f); break;
    // Shares the Coffin clip but does not rewind it, unlike COFFIN above.
    case State::COFFINJUMP: toCrossFade(Clip::Coffin, 0.1f); break;
    case State::COFFINRETURN: restart(Clip::CoffinReturn, 0.1f); break;
    case State::TIRED: toCrossFade(Clip::PoseTired, 0.1f); break;
  }
  if (In(s, kSilencing)) Sk->SoundStop();
  state = s;
}

// Returns to IDLE from the states in kBackToIdle and leaves others, such as a fall or a landing,
// alone. The request is not forced, so a running fade or a lifted board can still refuse it. The
// player also keeps its state in the GACHA camera mode.
void SkaterState::ToDefault() {
  if (state == State::IDLE || !Sk) return;
  const bool gacha = Sk->cameraController && Sk->cameraController->mode == SkaterCamera::ModeCamera::GACHA;
  if (!Sk->IsAi && gacha) return;
  if (In(state, kBackToIdle)) ToState(State::IDLE, false);
}

void SkaterState::toPlayImmediate(const std::string& name) {
  if (!Anm) return;
  Anm->SetNormalizedTime(name, 0.0f);
  Anm->Play(name);
}

void SkaterState::toCrossFade(const std::string& name, float t) {
  // A time of exactly 0 cuts to the clip and leaves timeFade alone, so a countdown already running
  // goes on.
  if (t == 0.0f) {
    toPlayImmediate(name);
  } else {
    timeFade = t;
    // Standing up gives speed: a pump.
    const bool standingUp = (name == Clip::IdleHigh && (nextCurrentClip == Clip::IdleLow || nextCurrentClip == Clip::IdleMiddle)) ||
                            (name == Clip::IdleMiddle && nextCurrentClip == Clip::IdleLow);
    // The limit looks at the speed before the boost: 8 becomes 10.4, and 11 becomes 14.3, above
    // 12. The test relies on nextCurrentClip still naming the old clip, so that is updated last.
    if (standingUp && Sk && !Sk->IsOtherPeer && Sk->Rigi && speed() < 12.0f) Sk->Rigi->SetVelocity(Sk->Rigi->velocity() * 1.3f);
    if (Anm) Anm->CrossFade(name, t);
  }
  nextCurrentClip = name;
}

// Gives the progress of the clip last requested, or 0 if there is none or no animator.
float SkaterState::GetClipTime() const {
  if (nextCurrentClip.empty() || !Anm) return 0.0f;
  return Anm->NormalizedTime(nextCurrentClip);
}

// Rewinds Pose both when freezing and when releasing it, so a capture shows its first frame and
// playback resumes from there. Other clips keep their speed.
void SkaterState::StopForCapture(bool isStop) {
  if (!Anm) return;
  Anm->SetNormalizedTime(Clip::Pose, 0.0f);
  Anm->SetSpeed(Clip::Pose, isStop ? 0.0f : 1.0f);
}

void SkaterState::Update() {
  // Counts on even without a Skater and stops once it reaches -0.1, the value that the filters and
  // the idle check treat as finished.
  if (timeFade > -0.1f) timeFade -= scene().time().deltaTime;
  if (!Sk) return;
  // Waiting for the fade to end keeps a changing speed from starting a new idle blend on every
  // frame.
  if (state == State::IDLE && timeFade <= -0.1f) idleFollowsPosture();
  // RunStart gives way to the loop at nine tenths of its length.
  if (state == State::RUN && nextCurrentClip == Clip::RunStart && GetClipTime() > 0.9f) toCrossFade(Clip::Running, 0.0f);
}

// The idle clip follows the board's posture and the speed.
void SkaterState::idleFollowsPosture() {
  const std::string& current = nextCurrentClip;
  if (boardOnSide()) {
    // Asks the animator what is playing, so the blend is not started again while the low idle
    // runs.
    if (!Anm || !Anm->IsPlaying(Clip::IdleLow)) toCrossFade(Clip::IdleLow, 0.1f);
    return;
  }
  const float pitch = Sk->transform().localEulerAngles().x;
  rotX = pitch > 180.0f ? 360.0f - pitch : pitch;
  const float s = speed();
  // At speed 12 or more the current idle stays. Slowing to 11 on flat ground turns IdleLow into
  // IdleMiddle, which also triggers the boost in toCrossFade.
  if (s >= 12.0f) return;
  const bool high = current == Clip::IdleHigh, middle = current == Clip::IdleMiddle, low = current == Clip::IdleLow;
  // Tilt or lift puts the rider one step lower than on flat ground: middle below speed 5 and low
  // from 5, against high and middle. A current clip that is none of the three idles is left to
  // play.
  if (std::fabs(rotX) > 10.0f || Sk->DisHigh > 0.4f) {
    // On a slope or lifted.
    if (s < 5.0f && (high || low)) toCrossFade(Clip::IdleMiddle, 0.2f);
    else if (s >= 5.0f && (high || middle)) toCrossFade(Clip::IdleLow, 0.2f);
  } else {
    if (s < 5.0f && (middle || low)) toCrossFade(Clip::IdleHigh, 0.2f);
    else if (s >= 5.0f && (high || low)) toCrossFade(Clip::IdleMiddle, 0.2f);
  }
}
