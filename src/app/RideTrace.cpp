/*
 * Turns the riders' state after a physics step into JSON lines for up to two files. Callbacks set
 * on the followed riders and on the battle manager add event text to the followed_ entry of the
 * rider concerned. FixedStep then looks up the scene's screens the first time, matches followed_
 * to the park's rider list, writes the lines and clears the texts. The first rider in that list is
 * treated as the player throughout.
 */
#include "app/RideTrace.h"

#include <algorithm>
#include <cinttypes>

#include <nlohmann/json.hpp>

#include "appearance/Avater.h"
#include "appearance/SkaterEdit.h"
#include "appearance/UIEditSkater.h"
#include "bots/BattleManager.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "core/TextLists.h"
#include "core/TrickInfo.h"
#include "park/ParkEditor.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/shell/BrawnManager.h"
#include "skater/RiderRumble.h"
#include "platform/shell/Shell.h"
#include "skater/Skater.h"
#include "skater/SkaterGrind.h"
#include "skater/SkaterScore.h"
#include "skater/SkaterState.h"
#include "ui/UIController.h"
#include "ui/UIDialog.h"

namespace {
// Compares addresses without reading through them, so s may be the stale pointer of a rider that
// no longer exists.
bool InPark(const std::vector<Skater*>& riders, const Skater* s) {
  return std::find(riders.begin(), riders.end(), s) != riders.end();
}
}  // namespace

void RideTrace::OnComponentDestroyed(kt::Component& component) {
  std::erase_if(followed_, [&](const Followed& f) { return &component == static_cast<kt::Component*>(f.skater); });
}

// The result points into followed_, so it is good only until an entry is added or erased; null
// means the rider is not followed.
RideTrace::Followed* RideTrace::followed(const Skater* skater) {
  auto f = std::find_if(followed_.begin(), followed_.end(), [&](const Followed& x) { return x.skater == skater; });
  return f == followed_.end() ? nullptr : &*f;
}

void RideTrace::addEvent(Followed& rider, std::string_view event) {
  // Events of one step share a single string: "landing" followed by "score" is written as
  // "landing; score".
  if (!rider.event.empty()) rider.event += "; ";
  rider.event += event;
}

void RideTrace::follow(Skater& skater) {
  followed_.push_back({&skater, {}});
  // The callback keeps the rider's address and looks the entry up on each event, because a kept
  // Followed pointer would dangle once followed_ grows or erases. An event from a rider without an
  // entry is dropped.
  skater.OnRideEvent = [this, rider = &skater](Skater::RideEvent event, const TrickInfo* trick) {
    Followed* f = followed(rider);
    if (!f) return;
    switch (event) {
      case Skater::RideEvent::TrickSet:
        addEvent(*f, trick ? "trick " + std::to_string(trick->ID) + " " + std::string(trick->MotionName) : "trick");
        break;
      case Skater::RideEvent::ScorePut: addEvent(*f, "score"); break;
      case Skater::RideEvent::Landing: addEvent(*f, "landing"); break;
      case Skater::RideEvent::Fall: addEvent(*f, "fall"); break;
    }
  };
}

void RideTrace::followRiders() {
  // A rider taken out of the park is already gone: forget it without touching it.
  const std::vector<Skater*>& riders = ProfileOf(scene_).Skaters;
  std::erase_if(followed_, [&riders](const Followed& f) { return !InPark(riders, f.skater); });
  // With only the player's file this is 1 (0 for an empty park); with the all-riders file it is
  // the full list, so 5 riders give 5.
  const size_t heard = allFile_ ? riders.size() : std::min<size_t>(riders.size(), 1);
  for (size_t i = 0; i < heard; ++i)
    if (Skater* s = riders[i]; s && !followed(s)) follow(*s);
}

void RideTrace::findScreens() {
  // The search runs once per trace, even if it finds nothing; an object created after it stays
  // unknown, and the writers fall back on their null checks.
  if (screensSought_) return;
  screens_ = scene_.FindObjectOfType<UIController>();
  // The battle's moments reach the player's line of the step they happen in (or the next one).
  battle_ = scene_.FindObjectOfType<BattleManager>();
  if (battle_) {
    battle_->OnBattleEvent = [this](std::string_view event) {
      const std::vector<Skater*>& riders = ProfileOf(scene_).Skaters;
      if (Followed* player = riders.empty() ? nullptr : followed(riders.front())) addEvent(*player, event);
    };
  }
  park_ = scene_.FindObjectOfType<ParkEditor>();
  rumble_ = scene_.FindObjectOfType<RiderRumble>();
  editor_ = scene_.FindObjectOfType<UIEditSkater>();
  screensSought_ = true;
}

void RideTrace::FixedStep(float) {
  if (!file_ && !allFile_) return;
  const std::vector<Skater*>& riders = ProfileOf(scene_).Skaters;
  if (riders.empty() || !riders.front()) return;
  findScreens();
  followRiders();
  // Taken once before the loop, so the same rumble can go on the player's line in both files.
  const std::optional<kt::Rumble> started = rumble_ ? rumble_->TakeStarted() : std::nullopt;
  for (Followed& f : followed_) {
    const kt::Rumble* rumble = started && f.skater == riders.front() ? &*started : nullptr;
    if (file_ && f.skater == riders.front()) write(file_, f, false, rumble);
    if (allFile_) write(allFile_, f, true, rumble);
    // Cleared only after both files had their turn; clearing earlier would leave the event out of
    // the all-riders line.
    f.event.clear();
  }
}

void RideTrace::write(std::FILE* file, Followed& rider, bool named, const kt::Rumble* rumble) {
  const Skater& s = *rider.skater;
  const glm::vec3 p = s.transform().position();
  const glm::vec3 v = s.Rigi ? s.Rigi->velocity() : glm::vec3(0.0f);
  const std::string_view state = s.skst ? SkaterState::StateName(s.skst->state) : "DEFAULT";
  const std::string_view grind = SkaterGrind::TypeName(s.grind ? s.grind->grindType : GrindType::NONE);
  const float score = s.score ? s.score->CurrentScore : 0.0f;
  const int points = s.score ? s.score->Points : 0;
  // The object is opened here and closed at the end of write, so whatever is printed in between
  // must begin with a comma. State and grind are string views, which need not end in a null, hence
  // the explicit lengths.
  std::fprintf(file,
               "{\"t\":%.2f,\"scene\":%.2f,\"x\":%.4f,\"y\":%.4f,\"z\":%.4f,\"vx\":%.4f,\"vy\":%.4f,"
               "\"vz\":%.4f,\"yy\":%.3f,\"state\":\"%.*s\",\"DisHigh\":%.4f,\"grind\":\"%.*s\",\"score\":%.2f,"
               "\"points\":%d",
               startsAt_ + scene_.time().fixedTime, scene_.time().fixedTime, p.x, p.y, p.z, v.x, v.y, v.z, s.yy,
               static_cast<int>(state.size()), state.data(), s.DisHigh, static_cast<int>(grind.size()), grind.data(),
               score, points);
  if (named) {
    // dump() adds the quotes and escapes the name, so a quote mark in it does not end the JSON
    // string early.
    std::fprintf(file, ",\"rider\":%s,\"bot\":%s", nlohmann::json(s.txmName.text).dump().c_str(),
                 s.IsAi ? "true" : "false");
  }
  if (!rider.event.empty()) std::fprintf(file, ",\"event\":%s", nlohmann::json(rider.event).dump().c_str());
  if (rumble) std::fprintf(file, ",\"rumble\":\"%.2f %.2f %d\"", rumble->low, rumble->high, rumble->ms);
  if (!named) writeScreen(file);
  if (ProfileOf(scene_).gameMode == DB::BATTLE)
    std::fprintf(file, ",\"battle\":%.2f", s.score ? s.score->TotalScoreBattle : 0.0f);
  if (!named) {
    writeEdit(file);
    writeLook(file, s);
  }
  std::fputs("}\n", file);
}

void RideTrace::writeLook(std::FILE* file, const Skater& s) {
  // A null skedi, or one that is not a SkaterEdit, makes the cast null, and the wear code is then
  // written as an empty string.
  const auto* edit = dynamic_cast<const SkaterEdit*>(s.skedi);
  const std::string wear = edit && edit->avater ? JoinInts(edit->avater->WearCode(), ',') : "";
  const int check = editor_ && editor_->IsCheckShown() ? editor_->CheckTotal() : 0;
  std::fprintf(file, ",\"coins\":%d,\"wear\":\"%s\",\"check\":%d", kt::ShellOf(scene_).wallet.Coins(), wear.c_str(),
               check);
}

void RideTrace::writeEdit(std::FILE* file) {
  // Without a park, outside design mode or with nothing selected, the "edit" key is left out
  // altogether rather than written as null.
  if (!park_ || !park_->OnDesign || !park_->SelectTransform) return;
  const kt::Transform& t = park_->SelectTransform->transform();
  const glm::vec3 p = t.position(), r = t.eulerAngles(), s = t.localScale();
  std::fprintf(file, ",\"edit\":{\"jib\":\"%s\",\"pos\":[%.4f,%.4f,%.4f],\"rot\":[%.3f,%.3f,%.3f],\"sca\":[%.4f,%.4f,%.4f]}",
               park_->SelectTransform->name().c_str(), p.x, p.y, p.z, r.x, r.y, r.z, s.x, s.y, s.z);
}

void RideTrace::writeScreen(std::FILE* file) {
  const std::string_view screen = screens_ ? screens_->ScreenName() : "riding";
  std::fprintf(file, ",\"screen\":\"%.*s\",\"dialog\":", static_cast<int>(screen.size()), screen.data());
  // A null text becomes the JSON word null, which keeps "no box open" distinct from a box whose
  // text is empty.
  const std::string* text = screens_ ? screens_->dialog->OpenText() : nullptr;
  if (text) std::fputs(nlohmann::json(*text).dump().c_str(), file);
  else std::fputs("null", file);
}
