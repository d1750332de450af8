#pragma once
#include <cstdint>

#include "platform/scene/Link.h"

class Skater;

// The landing sensor on "UnderOfBalance": a rider in the air whose landing sphere meets the floor or a jib
// lands. Checked on entering and on every 11th step of staying.
class UnderCol : public kt::Behaviour<UnderCol> {
 public:
  kt::Link<Skater> skater{this, "skater"};
  int32_t frameSpan = 0;  // counts stay reports

  void OnTriggerEnter(kt::Collider& other) override;
  void OnTriggerStay(kt::Collider& other) override;

 private:
  void checkRand(const kt::Collider& other);
};
