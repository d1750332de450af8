/*
 * Maps animation event names to callbacks; unknown names and unset callbacks are ignored.
 */
#include "skater/EventReceiver.h"

namespace {
void Call(const EventReceiver::Action& action) {
  if (action) action();
}
}  // namespace

void EventReceiver::OnAnimationEvent(const std::string& name) {
  if (name == "impact") {
    // A one-shot: whoever set it hears the next impact only.
    Action action = std::move(actImpact);
    // Cleared before the call, since a moved-from function has no specified state and the callback
    // may set a new impact handler.
    actImpact = nullptr;
    Call(action);
  } else if (name == "PushKick") {
    Call(actPushKick);
  } else if (name == "RandingEnd") {
    Call(actRandingEnd);
  } else if (name == "FallOverEnd") {
    Call(actFallOverEnd);
  } else if (name == "RunEnd") {
    Call(actRunEnd);
  } else if (name == "RunRandingEnd") {
    Call(actRunRandingEnd);
  } else if (name == "CoffinEnd") {
    Call(actCoffinEnd);
  }
}
