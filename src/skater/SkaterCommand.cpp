// The rider taking its driver's command: the buttons as they come, the sticks at the start of a step.
#include "skater/Skater.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/Transform.h"
#include "skater/SkaterRun.h"
#include "skater/SkaterState.h"

using Button = RiderCommand::Button;
using State = SkaterState::State;

void Skater::Drive(const RiderCommand& command) {
  if (OnCommand) OnCommand(command);
  command_ = command;
  commandTaken_ = false;
  for (uint8_t i = 0; i < command.edgeCount; ++i) act(command.edges[i]);
}

void Skater::act(const RiderCommand::Edge& edge) {
  switch (edge.button) {
    case Button::OllieDown: OllieBtnDown(nullptr); break;
    case Button::OllieUp:
      if (edge.charge > 0.0f) {
        // A driver that asks for the charge asks for the whole jump: its ollie stick goes with it.
        TimeOllieBtn = edge.charge;
        VecOllie = command_.ollie;
      }
      OllieBtnUp();
      break;
    case Button::SpinRight: SpinRight(); break;
    case Button::SpinBack: SpinBack(); break;
    case Button::SpinBackRight: SpinBackRight(); break;
    case Button::LieDown: Coffin(true); break;
    case Button::LieUp: Coffin(false); break;
    case Button::WalkOff:
      if (skrun) skrun->RunStart();
      break;
    case Button::BackOnBoard: {
      const State s = skst ? skst->state : State::DEFAULT;
      if (s == State::COFFIN || s == State::COFFINJUMP) Coffin(false);
      else if (skrun && skrun->OnRun) skrun->RunEnd();
      break;
    }
    case Button::PlaceAt:
      Tra->SetPosition(edge.at);
      if (Rigi) {
        Rigi->SetVelocity(glm::vec3(0.0f));
        Rigi->SetAngularVelocity(glm::vec3(0.0f));
      }
      break;
    case Button::HopTo:
      Tra->SetPosition(edge.at);
      if (Rigi) Rigi->SetVelocity(edge.velocity);
      break;
    case Button::Halt:
      if (skst) skst->ToState(State::IDLE, true);
      if (Rigi) Rigi->SetAngularVelocity(glm::vec3(0.0f));
      break;
    case Button::MoveAt:
      if (Rigi) Rigi->SetVelocity(edge.velocity);
      break;
    case Button::Face:
      if (glm::length(edge.at) > 0.0f) Tra->SetRotation(kt::Transform::LookRotation(edge.at));
      yy = Tra->eulerAngles().y;
      break;
  }
}

void Skater::steerByCommand() {
  if (commandTaken_) return;
  commandTaken_ = true;
  VecPush = command_.push;
  // The ollie stick steers the trick only once the ollie button has been pressed.
  if (TimeOllieBtn > 0.0f) VecOllie = command_.ollie;
}
