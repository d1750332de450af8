#include "content/AirTricks.h"

#include <array>
#include <optional>
#include <vector>

#include "content/RiderMotions.h"

namespace rider {
namespace {

// The time line every air trick shares, in seconds: about the air time of an ollie.
constexpr float kLength = 0.70f;
constexpr float kPop = 0.08f;      // tail snaps, nose rises
constexpr float kLevel = 0.18f;    // board levelled and lifted
constexpr float kTrickIn = 0.26f;  // trick pose reached ...
constexpr float kTrickOut = 0.46f; // ... and held until here
constexpr float kCatch = 0.56f;    // feet back on the board
constexpr float kFlipStart = 0.12f, kFlipEnd = 0.50f;

// Where on the board a hand grabs (board space; the deck's top is at y = 0.02).
constexpr glm::vec3 kNose{0.0f, 0.02f, 0.37f};
constexpr glm::vec3 kTail{0.0f, 0.02f, -0.37f};
constexpr glm::vec3 ToeEdge(float z) { return {kDeckHalfWidth + 0.015f, 0.0f, z}; }
constexpr glm::vec3 HeelEdge(float z) { return {-kDeckHalfWidth - 0.015f, 0.0f, z}; }

constexpr int kLead = 0, kTrail = 1;

struct Grab {
  int hand = kLead;
  glm::vec3 point{0.0f};
  Space space = Space::Board;
};

// What makes one trick differ from an ollie.
struct Style {
  std::vector<Spin> spins;          // the board's flips and shove-its
  std::vector<Grab> grabs;          // hands on the board through the trick
  std::vector<Grab> secondGrabs;    // a change of grab halfway ("… to …" tricks)
  glm::vec3 tweak{0.0f};            // the board turned while grabbed
  glm::vec3 boardShift{0.0f};       // and moved
  float lift = 0.22f;               // how far the board comes up towards the hips
  bool feetOnBoard = true;          // feet ride the board (grabs) or wait above it (flips)
  float hover = 0.14f;              // height of the waiting feet above the deck
  int kickFoot = -1;                // the foot that flicks the board, reaching out
  std::array<std::optional<Foot>, 2> feetOff;  // feet taken off the board (hips space)
  std::function<void(Pose&)> body;  // anything else about the trick pose
};

Pose PopPose() {
  return With(Stance(0.35f), [](Pose& p) {
    p.hips.y = 0.90f;
    p.boardEuler.x = -25.0f;  // nose up about the tail
    p.boardPivot = {0.0f, -0.03f, -0.40f};
    p.feet[kLead].at = OnBoard(0.0f, 0.02f, 0.27f);
    p.feet[kTrail].at = OnBoard(0.0f, 0.03f, -0.33f);
    p.hands = {InChest(-0.34f, 0.0f, 0.12f), InChest(0.34f, -0.05f, 0.05f)};
  });
}

Pose Lifted(float lift, bool feetOnBoard, float hover) {
  return With(Stance(0.55f), [&](Pose& p) {
    p.hips.y = 0.82f;
    p.boardOffset.y = lift;
    p.hands = {InChest(-0.42f, -0.12f, 0.12f), InChest(0.42f, -0.15f, 0.06f)};
    if (!feetOnBoard) {
      p.feet[kLead].at = OnBoard(0.0f, 0.02f + hover, 0.21f);
      p.feet[kTrail].at = OnBoard(0.0f, 0.02f + hover, -0.21f);
    }
  });
}

Pose TrickPose(const Style& s, const std::vector<Grab>& grabs) {
  Pose p = Lifted(s.lift, s.feetOnBoard, s.hover);
  if (!grabs.empty()) {
    // Reaching down: the back bends, the head looks at the board, the board comes up to the hand.
    p.hips.y = 0.80f;
    p.spineEuler.x += 14.0f;
    p.headEuler.x = -6.0f;
    p.boardOffset.y += 0.08f;
  }
  p.boardEuler += s.tweak;
  p.boardOffset += s.boardShift;
  for (const Grab& g : grabs) p.hands[g.hand] = {g.space, g.point};
  if (s.kickFoot >= 0) {
    Foot& f = p.feet[s.kickFoot];
    f.at = OnBoard(0.22f, 0.02f + s.hover + 0.06f, s.kickFoot == kLead ? 0.32f : -0.30f);
    f.pitch = 25.0f;
  }
  for (int side = 0; side < 2; ++side)
    if (s.feetOff[side]) p.feet[side] = *s.feetOff[side];
  if (s.body) s.body(p);
  return p;
}

ClipSpec AirTrick(const std::string& name, const Style& s) {
  ClipSpec spec;
  spec.name = name;
  spec.length = kLength;
  spec.spins = s.spins;
  const Pose catchPose = Lifted(0.12f, true, 0.0f);
  if (s.secondGrabs.empty()) {
    const Pose trick = TrickPose(s, s.grabs);
    spec.keys = {{0.0f, With(Stance(0.9f), [](Pose& p) {
                    p.hands = {InChest(-0.2f, -0.3f, -0.22f), InChest(0.22f, -0.3f, -0.25f)};
                  })},
                 {kPop, PopPose()},
                 {kLevel, Lifted(s.lift * 0.8f, s.feetOnBoard, s.hover)},
                 {kTrickIn, trick},
                 {kTrickOut, trick},
                 {kCatch, catchPose},
                 {kLength, Catch()}};
  } else {
    const Pose first = TrickPose(s, s.grabs), second = TrickPose(s, s.secondGrabs);
    spec.keys = {{0.0f, Stance(0.9f)}, {kPop, PopPose()}, {kLevel - 0.02f, first}, {0.32f, first},
                 {0.40f, second}, {0.48f, second}, {kCatch, catchPose}, {kLength, Catch()}};
  }
  // The crouch the trick starts from matches the end of "Crouch".
  spec.keys.front().pose = With(Stance(0.9f), [](Pose& p) {
    p.hands = {InChest(-0.2f, -0.3f, -0.22f), InChest(0.22f, -0.3f, -0.25f)};
  });
  return spec;
}

// A flip: turns about the board's axes (x end over end, y flat, z about its long axis) over the flip time.
Style Flip(glm::vec3 turns, int kickFoot = kLead, glm::vec3 pivot = {}) {
  Style s;
  s.spins = {{kFlipStart, kFlipEnd, turns, pivot}};
  s.feetOnBoard = false;
  s.kickFoot = kickFoot;
  if (turns.x != 0.0f) s.hover = 0.3f;  // the board passes end over end under the feet
  return s;
}

// A kickflip with a frontside shove-it that stands the board up between the legs on the way.
Style HardFlip(float shoveTurns) {
  Style s = Flip({0, -shoveTurns, -1.0f});
  const float middle = 0.5f * (kFlipStart + kFlipEnd);
  s.spins.push_back({kFlipStart, middle, {0.25f, 0, 0}, {}});
  s.spins.push_back({middle, kFlipEnd, {-0.25f, 0, 0}, {}});
  s.hover = 0.22f;
  return s;
}

Style Grabbed(std::vector<Grab> grabs, glm::vec3 tweak = {}) {
  Style s;
  s.grabs = std::move(grabs);
  s.tweak = tweak;
  return s;
}

Foot FootOff(float x, float y, float z, float yaw = 0.0f, float pitch = 20.0f) { return {InHips(x, y, z), yaw, pitch}; }

}  // namespace

void AddAirTricks(MotionTable& m) {
  auto add = [&](const std::string& name, Style style) {
    m[name] = [name, style] { return AirTrick(name, style); };
  };

  // Ollie and flips. A kickflip turns the toe edge down first, a heelflip the heel edge; a backside
  // shove-it swings the tail behind the rider.
  constexpr float kKick = -1.0f, kHeel = 1.0f, kBackside = 1.0f, kFrontside = -1.0f;
  add("Ollie", Style{});
  const std::pair<const char*, float> flips[] = {{"KickFlip", kKick}, {"HeelFlip", kHeel}};
  const std::pair<const char*, float> counts[] = {{"", 1}, {"Double", 2}, {"Triple", 3}, {"Quad", 4}};
  for (const auto& [flip, direction] : flips)
    for (const auto& [count, turns] : counts) add(std::string(flip) + count, Flip({0, 0, direction * turns}));
  add("PopShoveit", Flip({0, 0.5f * kBackside, 0}, kTrail));
  add("PopShoveitFS", Flip({0, 0.5f * kFrontside, 0}, kTrail));
  add("PopShoveit360", Flip({0, kBackside, 0}, kTrail));
  add("PopShoveitFS360", Flip({0, kFrontside, 0}, kTrail));
  add("VarialKickFlip", Flip({0, 0.5f * kBackside, kKick}));
  add("VarialHeelFlip", Flip({0, 0.5f * kFrontside, kHeel}));
  add("InwardHeelFlip", Flip({0, 0.5f * kBackside, kHeel}));
  add("HardFlip", HardFlip(0.5f));
  add("360Flip", Flip({0, kBackside, kKick}));
  add("360InwardHeelFlip", Flip({0, kBackside, kHeel}));
  add("360HardFlip", HardFlip(1.0f));
  add("LaserFlip", Flip({0, kFrontside, kHeel}));
  add("360DoubleFlip", Flip({0, kBackside, 2 * kKick}));
  add("NightmareFlip", Flip({0, 0.5f * kBackside, 2 * kKick}));
  add("MonsterFlip", Flip({0, 1.5f * kBackside, kKick}));
  add("UnderFlip", Flip({0, 0, kHeel}, kTrail));
  add("UnderHeelFlip", Flip({0, 0, kKick}, kTrail));
  add("Impossible", Flip({-1.0f, 0, 0}, kTrail, {0, 0, -0.22f}));
  add("FrontFootImpossible", Flip({1.0f, 0, 0}, kLead, {0, 0, 0.22f}));
  add("ForwardFlip", Flip({1.0f, 0, 0}, kLead));
  add("DragonFlip", Flip({1.0f, kBackside, 0}, kLead));
  {
    Style s = Flip({0, 0.5f * kBackside, 0}, kTrail);
    s.spins = {{kFlipStart, 0.30f, {0, 0.5f * kBackside, 0}, {}}, {0.26f, kFlipEnd, {0, 0, kHeel}, {}}};
    add("PopShoveitUnderFlip", s);
  }
  {
    // Half a kickflip, the board spun flat upside down by the foot, then flipped back.
    Style s = Flip({0, 0, 0});
    s.spins = {{kFlipStart, 0.26f, {0, 0, 0.5f * kKick}, {}}, {0.26f, 0.42f, {0, kBackside, 0}, {}},
               {0.42f, kFlipEnd, {0, 0, 0.5f * kKick}, {}}};
    add("HospitalFlip", s);
  }
  for (const auto& [name, direction] : {std::pair{"KickFlipDarkCatch", kKick}, std::pair{"HeelFlipDarkCatch", kHeel}}) {
    // Caught upside down on the grip's far side, then turned back before the landing.
    Style s = Flip({0, 0, 0});
    s.spins = {{kFlipStart, 0.28f, {0, 0, 0.5f * direction}, {}}, {0.42f, 0.54f, {0, 0, 0.5f * direction}, {}}};
    s.feetOnBoard = true;
    s.feetOff[kLead] = Foot{OnSpunBoard(0.0f, -0.035f, 0.16f), 90.0f};
    s.feetOff[kTrail] = Foot{OnSpunBoard(0.0f, -0.035f, -0.16f), 90.0f};
    add(name, s);
  }
  {
    // The hand holding an end turns the board about its long axis.
    Style nose = Flip({0, 0, kKick}, -1);
    nose.grabs = {{kLead, kNose, Space::SpunBoard}};
    nose.lift = 0.3f;
    add("FingerFlip", nose);
    Style tail = Flip({0, 0, kKick}, -1);
    tail.grabs = {{kTrail, kTail, Space::SpunBoard}};
    tail.lift = 0.3f;
    add("FingerFlipTail", tail);
  }

  // Grabs. Indy: trailing hand on the toe edge; mute: lead hand on the toe edge; melon: lead hand on the
  // heel edge; stalefish: trailing hand on the heel edge behind the back leg.
  const Grab indy{kTrail, ToeEdge(-0.05f)}, mute{kLead, ToeEdge(0.08f)}, melon{kLead, HeelEdge(0.05f)},
      stale{kTrail, HeelEdge(-0.12f)}, nose{kLead, kNose}, tail{kTrail, kTail}, crail{kTrail, kNose},
      seatbelt{kLead, kTail};
  add("Indy", Grabbed({indy}, {0, 0, -8}));
  add("Mute", Grabbed({mute}, {0, 0, -8}));
  add("Melon", Grabbed({melon}, {0, 0, 10}));
  add("Stalefish", Grabbed({stale}, {0, 0, 10}));
  add("NoseGrab", Grabbed({nose}, {-12, 0, 0}));
  add("TailGrab", Grabbed({tail}, {12, 0, 0}));
  add("Crail", Grabbed({crail}, {-15, 0, 0}));
  add("Seatbelt", Grabbed({seatbelt}, {12, 0, 0}));
  add("Method", [&] {
    Style s = Grabbed({melon}, {0, -15, 40});  // the board pulled up behind the back
    s.boardShift = {-0.12f, 0.08f, 0.0f};
    return s;
  }());
  add("CrossBone", [&] {
    Style s = Grabbed({mute}, {10, 20, -25});
    s.body = [](Pose& p) { p.hipsEuler.y -= 15.0f; };
    return s;
  }());
  add("Tweak", Grabbed({indy}, {12, 0, -35}));
  const std::pair<const char*, Grab> shifties[] = {{"ShiftyIndy", indy}, {"ShiftyStale", stale}, {"ShiftyMute", mute},
                                                   {"ShiftyMelon", melon}, {"ShiftyNose", nose}, {"ShiftyTail", tail}};
  for (const auto& [name, grab] : shifties) {
    Style s = Grabbed({grab}, {0, 55, 0});  // the board twisted across under the feet
    s.body = [](Pose& p) { p.hipsEuler.y -= 20.0f; };
    add(name, s);
  }
  const std::pair<const char*, Grab> boneable[] = {{"Indy", indy}, {"Stale", stale}, {"Mute", mute}, {"Melon", melon}};
  for (const auto& [name, boneGrab] : boneable) {
    const Grab& grab = boneGrab;  // a plain reference: lambdas below may capture it with any compiler
    add(std::string(name) + "NoseBone", [&] {  // lead leg straightened, nose pushed down and out
      Style s = Grabbed({grab}, {18, 0, 0});
      s.boardShift = {0.0f, -0.06f, 0.06f};
      return s;
    }());
    add(std::string(name) + "TailBone", [&] {
      Style s = Grabbed({grab}, {-18, 0, 0});
      s.boardShift = {0.0f, -0.06f, -0.06f};
      return s;
    }());
    add(std::string(name) + "TuckKnee", [&] {  // knees pulled up to the chest
      Style s = Grabbed({grab});
      s.lift = 0.34f;
      return s;
    }());
  }
  add("DoubleGrab", Grabbed({mute, indy}));
  add("Cannonball", [&] {
    Style s = Grabbed({nose, tail});
    s.lift = 0.34f;
    s.body = [](Pose& p) { p.headEuler.x = 10.0f; };
    return s;
  }());
  const std::pair<const char*, std::pair<Grab, Grab>> changes[] = {{"CrailToTail", {crail, tail}},
                                                                   {"StailToIndy", {stale, indy}},
                                                                   {"SeatbeltToNose", {seatbelt, nose}},
                                                                   {"MuteToMelon", {mute, melon}}};
  for (const auto& [name, pair] : changes) {
    Style s = Grabbed({pair.first});
    s.secondGrabs = {pair.second};
    add(name, s);
  }

  // Feet off the board (hips space: −x towards the nose, +z the way the rider faces).
  add("OneFoot", [&] {
    Style s;
    s.feetOff[kLead] = FootOff(-0.5f, -0.45f, 0.35f);
    return s;
  }());
  add("OneFootFS", [&] {
    Style s;
    s.feetOff[kTrail] = FootOff(0.15f, -0.48f, 0.45f);
    return s;
  }());
  add("FrontFoot", [&] {
    Style s;
    s.feetOff[kLead] = FootOff(-0.2f, -0.85f, 0.1f, 0.0f, 40.0f);
    return s;
  }());
  add("BackFoot", [&] {
    Style s;
    s.feetOff[kTrail] = FootOff(0.42f, -0.7f, -0.1f, 0.0f, 30.0f);
    return s;
  }());
  add("Judo", [&] {
    Style s = Grabbed({mute});
    s.feetOff[kLead] = FootOff(-0.45f, -0.35f, 0.45f, -30.0f, 10.0f);
    return s;
  }());
  add("JudoNoseGrab", [&] {
    Style s = Grabbed({nose});
    s.feetOff[kLead] = FootOff(-0.45f, -0.35f, 0.45f, -30.0f, 10.0f);
    return s;
  }());
  add("DogPiss", [&] {
    Style s = Grabbed({mute});
    s.feetOff[kTrail] = FootOff(0.38f, -0.3f, -0.35f, 90.0f, 0.0f);
    return s;
  }());
  add("Benihana", [&] {
    Style s = Grabbed({mute});
    s.feetOff[kTrail] = FootOff(0.5f, -0.75f, -0.15f, 0.0f, 40.0f);
    return s;
  }());
  add("Madonna", [&] {
    Style s = Grabbed({nose}, {-20, 0, 0});
    s.feetOff[kLead] = FootOff(0.15f, -0.88f, -0.25f, 0.0f, 40.0f);
    return s;
  }());
  add("OneFootTailGrab", [&] {
    Style s = Grabbed({tail});
    s.feetOff[kTrail] = FootOff(0.4f, -0.5f, 0.2f);
    return s;
  }());
  add("AirWalk", [&] {
    Style s = Grabbed({nose});
    s.feetOff[kLead] = FootOff(-0.15f, -0.6f, 0.45f);
    s.feetOff[kTrail] = FootOff(0.15f, -0.6f, -0.45f);
    return s;
  }());
  add("TailWalk", [&] {
    Style s = Grabbed({tail});
    s.feetOff[kLead] = FootOff(-0.15f, -0.6f, -0.45f);
    s.feetOff[kTrail] = FootOff(0.15f, -0.6f, 0.45f);
    return s;
  }());
  add("NoFoot", [&] {
    Style s = Grabbed({mute, indy});
    s.feetOff[kLead] = FootOff(-0.3f, -0.55f, -0.35f);
    s.feetOff[kTrail] = FootOff(0.3f, -0.55f, -0.35f);
    return s;
  }());
  add("ChristAir", [&] {
    // The board held out at arm's length, the body stretched into a cross.
    Style s = Grabbed({{kTrail, ToeEdge(0.0f)}});
    s.feetOff[kLead] = FootOff(-0.07f, -0.8f, 0.0f, 0.0f, 30.0f);
    s.feetOff[kTrail] = FootOff(0.07f, -0.8f, 0.0f, 0.0f, 30.0f);
    s.body = [](Pose& p) {
      p.boardSpace = Space::Hips;
      p.boardOffset = {0.75f, 0.35f, 0.05f};
      p.boardEuler = {0.0f, 0.0f, 80.0f};
      p.hands[kLead] = InChest(-0.6f, 0.13f, 0.0f);
      p.spineEuler = {-4.0f, 0.0f, 0.0f};
      p.headEuler = {-10.0f, 0.0f, 0.0f};
      p.hips.y = 0.9f;
    };
    return s;
  }());
  add("RocketAir", [&] {
    // Both hands on the nose, the board upright in front, feet on the tail.
    Style s = Grabbed({{kLead, kNose}, {kTrail, kNose + glm::vec3(0.0f, 0.0f, -0.05f)}});
    s.body = [](Pose& p) {
      p.boardSpace = Space::Hips;
      p.boardOffset = {0.0f, -0.25f, 0.3f};
      p.boardEuler = {-80.0f, 90.0f, 0.0f};
      p.feet[kLead].at = OnBoard(0.04f, 0.02f, -0.3f);
      p.feet[kTrail].at = OnBoard(-0.04f, 0.02f, -0.32f);
      p.spineEuler.x = 8.0f;
    };
    return s;
  }());
  add("SuperDude", [&] {
    // Stretched out flat behind the board, holding it by the nose and the tail.
    Style s = Grabbed({nose, tail});
    s.body = [](Pose& p) {
      p.hipsEuler = {70.0f, 0.0f, 0.0f};
      p.hips = {0.0f, 0.85f, -0.2f};
      p.spineEuler = {-8.0f, 0.0f, 0.0f};
      p.headEuler = {-35.0f, 0.0f, 0.0f};
      p.boardSpace = Space::Hips;
      p.boardOffset = {0.0f, 0.55f, 0.35f};
      p.boardEuler = {-20.0f, 0.0f, 0.0f};
      p.hands = {Target{Space::Board, kNose}, Target{Space::Board, kTail}};
      p.feet[kLead] = FootOff(-0.1f, -0.8f, -0.15f, 0.0f, 60.0f);
      p.feet[kTrail] = FootOff(0.1f, -0.78f, -0.1f, 0.0f, 60.0f);
    };
    return s;
  }());
}

}  // namespace rider
