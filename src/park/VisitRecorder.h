#pragma once
#include "park/VisitFile.h"
#include "platform/scene/Component.h"

// Records the player's rides in other players' parks: when a visit begins its visit file is written to the
// data folder's "visits/" folder, and written again whenever the EX of the ride there grows (the EX rule of
// a ride's landed runs and their score, at most 10), so a visit is kept even when the game ends in the other
// park. The file is for the visitor to send to the park's owner, who gains that EX; with a server, each
// state of the visit of an online park is sent to its owner as well.
class VisitRecorder : public kt::Behaviour<VisitRecorder> {
 public:
  void Update() override;

 private:
  void begin();
  void record();

  VisitFile visit_;
  bool visiting_ = false;
};
