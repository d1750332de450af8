#pragma once
#include <cstdint>
#include <map>

#include "platform/scene/Link.h"

// Which of the five areas under the board touch something. Kept for the board's feel; no riding rule
// reads it.
class SkaterFootColliders : public kt::Behaviour<SkaterFootColliders> {
 public:
  enum class FootArea : int32_t { CENTER = 0, FRONTRIGHT = 1, FRONTLEFT = 2, BACKRIGHT = 3, BACKLEFT = 4 };
  static constexpr int kAreaCount = 5;

  SkaterFootColliders();

  FootArea footArea = FootArea::CENTER;
  std::map<FootArea, bool> areas;  // every area true when created

  void SetTriggerEnter(FootArea area) { areas[area] = true; }
  void SetTriggerExit(FootArea area) { areas[area] = false; }
  int GetFootNum() const;
  bool IsFoot(FootArea area) const;
};

// One foot area's trigger: reports every collider entering or leaving it to the rider's foot map.
class FootCol : public kt::Behaviour<FootCol> {
 public:
  kt::Link<SkaterFootColliders> sfc{this, "sfc"};
  SkaterFootColliders::FootArea footArea = SkaterFootColliders::FootArea::CENTER;

  void OnTriggerEnter(kt::Collider& other) override;
  void OnTriggerExit(kt::Collider& other) override;
};
