#pragma once
#include <functional>
#include <string>

#include "platform/anim/Animator.h"

// Relays the animation events of the rider's clips (the push kick, the end of a landing, …) to callbacks
// the rider sets. Sits on the person model next to its Animator.
class EventReceiver : public kt::Behaviour<EventReceiver, kt::AnimationEventListener> {
 public:
  using Action = std::function<void()>;
  Action actImpact;  // cleared after one call
  Action actPushKick;
  Action actRandingEnd;
  Action actFallOverEnd;
  Action actRunEnd;
  Action actRunRandingEnd;
  Action actCoffinEnd;

  void OnAnimationEvent(const std::string& name) override;
};
