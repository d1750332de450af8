#pragma once
#include "platform/scene/Link.h"

class Skater;

// The wall guard on "penetrateGuard": keeps a rider from passing through jibs by setting it back whenever
// its torso is inside one.
class PenetrateGuard : public kt::Behaviour<PenetrateGuard> {
 public:
  kt::Link<Skater> skater{this, "skater"};

  void OnTriggerEnter(kt::Collider& other) override;
  void OnTriggerStay(kt::Collider& other) override;

 private:
  void touchJib(const kt::Collider& other);
};
