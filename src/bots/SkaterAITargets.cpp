// Choosing what to ride at: the candidate jibs of the park, a target from the ground, a rail picked up in
// the air, and the grind entry and exit points on a rail.
#include <algorithm>
#include <charconv>

#include "bots/BotMath.h"
#include "bots/SkaterAI.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "skater/Skater.h"
#include "skater/SkaterMath.h"
#include "skater/SkaterTags.h"

using namespace BotMath;

namespace {
// Pitches below this (degrees) are rounding, not a tilted jib.
constexpr float kLevel = 0.01f;
// How far above the bot a target may lie: a rail can be ollied onto, a kicker only ridden up to.
constexpr float kRailReach = 1.7f;
constexpr float kRampReach = 1.0f;
// GetTarget weighs the best-aligned candidates, at least this many, until one lies this far away.
constexpr size_t kFewestWeighed = 11;
constexpr float kWeighedReach = 10.0f;
// The chosen target lies beyond this and no further than this off the jib's line.
constexpr float kNearest = 5.0f;
constexpr float kMostOffLine = 80.0f;
// A rail picked up in the air: within this height, and nearly straight ahead.
constexpr float kAirRailHeight = 2.5f;
constexpr float kAirHeadingOff = 20.0f;
constexpr float kAirRailOff = 15.0f;
// The air entry point lies as far short of the rail's middle as the bot flies in this long.
constexpr float kAirLead = 1.7f;
// Grinds start and end this far inside the rail's ends.
constexpr float kRailInset = 0.5f;

// The jib catalogue number in characters 5-7 of a placed jib's name ("012_026", "p03_025"); -1 if none.
int32_t CatalogueNumber(const std::string& name) {
  if (name.size() < 7) return -1;
  int32_t id = -1;
  const char* first = name.data() + 4;
  auto [ptr, ec] = std::from_chars(first, first + 3, id);
  return ec == std::errc() && ptr == first + 3 ? id : -1;
}

bool IsLevel(const kt::GameObject& o) {
  return std::fabs(SkaterMath::SignedAngle(o.transform().eulerAngles().x)) < kLevel;
}

bool IsLevelWithParent(const kt::GameObject& o) { return IsLevel(o) && (!o.parent() || IsLevel(*o.parent())); }
}  // namespace

void SkaterAI::addCandidate(kt::GameObject* object, int32_t catalogue) {
  if (!object) return;
  jibs_.push_back({object, catalogue, object->name().rfind("col", 0) == 0});
}

void SkaterAI::setJibs() {
  jibs_.clear();
  for (const std::string* tag : {&SkaterTags::kJib, &SkaterTags::kJibChild}) {
    for (kt::GameObject* jib : scene().FindGameObjectsWithTag(*tag)) {
      const int32_t n = CatalogueNumber(jib->name());
      if ((n >= 25 && n <= 29) || (n >= 35 && n <= 40)) {
        if (IsLevelWithParent(*jib)) addCandidate(jib->FindChild("col"), n);
      } else if (n >= 20 && n <= 24) {
        if (IsLevelWithParent(*jib)) {
          addCandidate(jib->FindChild("col"), n);
          addCandidate(jib->FindChild("col (1)"), n);
        }
      } else if (n == 5 || n == 8 || n == 9 || n == 10 || n == 17) {
        addCandidate(jib, n);
      }
    }
  }
  weighed_.reserve(jibs_.size());
}

glm::vec3 SkaterAI::outwardFor(const kt::Transform& rail) const {
  const glm::vec3 p = rail.position(), f = rail.forward();
  return glm::distance(traPos_, p + f) > glm::distance(traPos_, p - f) ? f : -f;
}

void SkaterAI::GetTarget() {
  if (jibs_.empty()) {
    targetType_ = Intention::NOJIB;
    return;
  }
  const float speed = skater_ && skater_->Rigi ? glm::length(skater_->Rigi->velocity()) : 0.0f;
  weighed_.clear();
  for (size_t i = 0; i < jibs_.size(); ++i) {
    const Candidate& c = jibs_[i];
    if (!c.object->activeInHierarchy()) continue;
    const kt::Transform& t = c.object->transform();
    const glm::vec3 p = t.position();
    if (p.y > traPos_.y + (c.isRail ? kRailReach : kRampReach)) continue;
    glm::vec3 jibFor = t.forward(), aim = p;
    if (c.isRail) {
      jibFor = outwardFor(t);
      aim = p - jibFor * (0.5f * t.lossyScale().z);
    }
    const glm::vec3 to = aim - traPos_;
    const float a2 = Angle(jibFor, to);
    const float a1 = Angle(traFor_, to);
    weighed_.push_back({i, (speed < 1.0f ? a2 : a1) - a2, glm::length(to), a2});
  }
  if (weighed_.empty()) {
    targetType_ = Intention::NOJIB;
    return;
  }
  // Stable orders: ties keep the candidates' order.
  std::sort(weighed_.begin(), weighed_.end(), [](const Weighed& a, const Weighed& b) {
    const float fa = std::fabs(a.angle), fb = std::fabs(b.angle);
    return fa != fb ? fa < fb : a.index < b.index;
  });
  size_t taken = 0;
  float farthest = 0.0f;
  while (taken < weighed_.size()) {
    farthest = std::max(farthest, weighed_[taken].distance);
    ++taken;
    if (taken >= kFewestWeighed && farthest >= kWeighedReach) break;
  }
  std::sort(weighed_.begin(), weighed_.begin() + static_cast<std::ptrdiff_t>(taken),
            [](const Weighed& a, const Weighed& b) {
              return a.distance != b.distance ? a.distance < b.distance : a.index < b.index;
            });
  const Weighed* chosen = &weighed_[taken - 1];
  for (size_t k = 0; k < taken; ++k) {
    if (weighed_[k].distance > kNearest && weighed_[k].angleIsFront < kMostOffLine) {
      chosen = &weighed_[k];
      break;
    }
  }
  const Candidate& target = jibs_[chosen->index];
  if (target.isRail) targetRail(target);
  else targetRamp(target);
}

void SkaterAI::targetRail(const Candidate& rail) {
  const kt::Transform& t = rail.object->transform();
  if (rail.object == targetJib_) flgResetApproach_ = true;
  targetJib_ = rail.object;
  targetCatalogue_ = rail.catalogue;
  targetJibPosition_ = t.position();
  targetRh = targetJibPosition_.y;
  const glm::vec3 p = targetJibPosition_, f = t.forward();
  jibFor_ = glm::distance(traPos_, p + f) < glm::distance(traPos_, p - f) ? -f : f;
  railLenHalf = 0.5f * t.lossyScale().z;
  targetType_ = Intention::GRIND;
  setGrindPosition(false);
}

void SkaterAI::targetRamp(const Candidate& ramp) {
  const kt::Transform& t = ramp.object->transform();
  const glm::vec3 scale = t.lossyScale();
  targetJib_ = ramp.object;
  targetCatalogue_ = ramp.catalogue;
  jibFor_ = t.forward();
  targetJibPosition_ = t.position();
  // Wide kickers: aim a little right of the middle.
  if (scale.x > 2.0f) targetJibPosition_ += t.right() * (0.2f * scale.x);
  randPosHoriz_ = grindEndPos_ = kNoPos;
  targetType_ = Intention::AIR;
  float lipHeight = 1.5f;
  switch (ramp.catalogue) {
    case 8: jfo_ = 1.5f; break;
    case 9:
    case 10: jfo_ = 1.5f; lipHeight = 2.0f; break;
    default: jfo_ = 2.0f; break;
  }
  radius = scale.x - 1.0f + 5.0f;
  targetLipPos_ = targetJibPosition_ + jibFor_ * (jfo_ * scale.z) + glm::vec3(0.0f, lipHeight * scale.y, 0.0f);
}

void SkaterAI::setGrindPosition(bool onAir) {
  const glm::vec3 p0 = Flat(targetJibPosition_);
  if (onAir) {
    const float speed = skater_ && skater_->Rigi ? glm::length(skater_->Rigi->velocity()) : 0.0f;
    randPosHoriz_ = p0 - jibFor_ * (glm::distance(traPos_, targetJibPosition_) - speed * kAirLead);
  } else {
    randPosHoriz_ = p0 - jibFor_ * railLenHalf + jibFor_ * kRailInset;
  }
  grindEndPos_ = targetJibPosition_ + jibFor_ * railLenHalf - jibFor_ * kRailInset;
}

void SkaterAI::GetTargetAir() {
  if (jibs_.empty()) {
    targetType_ = Intention::NOJIB;
    return;
  }
  const glm::vec3 v = skater_->Rigi->velocity();
  if (glm::length(v) > 0.0f && glm::normalize(v).y > 0.9f) return;
  randPosHoriz_ = grindEndPos_ = targetLipPos_ = kNoPos;
  targetType_ = Intention::NONE;
  if (!targetJib_) return;
  const float horizSpeed = glm::length(skater_->GetHorizVelocity());
  for (const Candidate& c : jibs_) {
    if (!c.isRail || !c.object->activeInHierarchy()) continue;
    const kt::Transform& t = c.object->transform();
    const glm::vec3 p = t.position();
    const float halfLength = 0.5f * t.lossyScale().z;
    const glm::vec3 jibFor = outwardFor(t);
    const glm::vec3 to = Flat(p - jibFor * halfLength - traPos_);
    const float d = p.y - traPos_.y;
    if (d < -kAirRailHeight || d > kAirRailHeight) continue;
    if (glm::length(to) >= horizSpeed * 1.8f - d * 2.0f) continue;
    if (Angle(traFor_, to) >= kAirHeadingOff || Angle(jibFor, to) >= kAirRailOff) continue;
    targetJib_ = c.object;
    targetCatalogue_ = c.catalogue;
    targetJibPosition_ = p;
    targetRh = p.y;
    railLenHalf = halfLength;
    jibFor_ = jibFor;
    targetType_ = Intention::GRIND;
    setGrindPosition(true);
    return;
  }
}
