#pragma once
#include "platform/scene/Link.h"

class Skater;

// The balance sensor on "CenterOfBalance": anything it touches runs the rider's balance test, which makes
// a rider that comes down badly tilted fall over.
class CenterCol : public kt::Behaviour<CenterCol> {
 public:
  kt::Link<Skater> skater{this, "skater"};

  void OnTriggerEnter(kt::Collider& other) override;
};
