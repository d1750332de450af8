#pragma once
#include "platform/scene/Component.h"

// A sensor at the nose or the tail of the board ("colNose", "colTail"): remembers a touch of a grindable
// edge for about a second, so grinding can tell nose and tail slides from board slides.
class NoseTailCol : public kt::Behaviour<NoseTailCol> {
 public:
  bool IsTouched = false;
  float cnt = 0.0f;  // seconds of touch memory left

  void OnTriggerEnter(kt::Collider& other) override;
  void Update() override;
};
