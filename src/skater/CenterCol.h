#pragma once
#include "platform/scene/Component.h"

class Skater;

// The balance sensor on "CenterOfBalance": anything it touches runs the rider's balance test, which makes
// a rider that comes down badly tilted fall over.
class CenterCol : public kt::Behaviour<CenterCol> {
 public:
  Skater* skater = nullptr;

  void OnTriggerEnter(kt::Collider& other) override;
  void RemapReferences(const kt::CloneMap& map) override;
};
