/*
 * Watches the profile every frame and keeps a visit file current while the player is in another
 * player's park. The first frame of a visit only begins it, with 0 EX; later frames record it
 * again when the ride's EX has changed. Owner, visitor and start time stay as begin set them, so
 * each write replaces the same file.
 */
#include "park/VisitRecorder.h"
#include "core/ProfileLink.h"

#include "core/DB.h"
#include "park/OnlineSession.h"
#include "park/SharedPark.h"
#include "platform/scene/Scene.h"
#include "platform/store/DataFolder.h"
#include "skater/Skater.h"
#include "skater/SkaterScore.h"

void VisitRecorder::Update() {
  const DB& db = ProfileOf(*this);
  const bool visiting = db.gameMode == DB::OTHERPARK && DB::IsUserId(db.CurrentParkOwnerName) &&
                        db.CurrentParkOwnerName != db.UserID;
  if (!visiting) {
    // Coming back to the same park later therefore begins a new visit with its own time.
    visiting_ = false;
    return;
  }
  if (!visiting_ || visit_.ownerId != db.CurrentParkOwnerName) {
    begin();
    return;
  }
  const Skater* player = db.Skaters.empty() ? nullptr : db.Skaters.front();
  if (!player || !player->score) return;
  const int ex = DB::ExForRide(player->score->Points, player->score->SumExScore);
  // Without this check the file would be written and sent every frame.
  if (ex == visit_.ex) return;
  visit_.ex = ex;
  record();
}

void VisitRecorder::record() {
  visit_.Write(kt::DataFolder::Path());
  if (OnlineSession* online = scene().System<OnlineLink>().session) online->SendVisit(visit_);
}

void VisitRecorder::begin() {
  const DB& db = ProfileOf(*this);
  visiting_ = true;
  visit_ = VisitFile{db.CurrentParkOwnerName, SkaterCard::Mine(db), db.GetUtcTime(false), 0, false};
  std::error_code error;
  // With an error code exists does not throw, and a failed lookup counts as not shared.
  visit_.isOpen = std::filesystem::exists(SharedPark::FileOf(kt::DataFolder::Path(), db.UserID), error);
  record();
}
