#include "app/RideTrace.h"

#include <cinttypes>

#include <nlohmann/json.hpp>

#include "appearance/Avater.h"
#include "appearance/SkaterEdit.h"
#include "appearance/UIEditSkater.h"
#include "bots/BattleManager.h"
#include "core/DB.h"
#include "park/ParkEditor.h"
#include "core/TextLists.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/shell/BrawnManager.h"
#include "skater/Skater.h"
#include "skater/SkaterGrind.h"
#include "skater/SkaterScore.h"
#include "skater/SkaterState.h"
#include "tricks/TrickInfo.h"
#include "ui/UIController.h"
#include "ui/UIDialog.h"

RideTrace::~RideTrace() {
  if (followed_) followed_->OnRideEvent = nullptr;
}

void RideTrace::follow(Skater& skater) {
  if (followed_) followed_->OnRideEvent = nullptr;
  followed_ = &skater;
  skater.OnRideEvent = [this](Skater::RideEvent event, const TrickInfo* trick) {
    switch (event) {
      case Skater::RideEvent::TrickSet:
        addEvent(trick ? "trick " + std::to_string(trick->ID) + " " + std::string(trick->MotionName) : "trick");
        break;
      case Skater::RideEvent::ScorePut: addEvent("score"); break;
      case Skater::RideEvent::Landing: addEvent("landing"); break;
      case Skater::RideEvent::Fall: addEvent("fall"); break;
    }
  };
}

void RideTrace::addEvent(std::string_view event) {
  if (!event_.empty()) event_ += "; ";
  event_ += event;
}

void RideTrace::FixedStep(float) {
  if (!file_) return;
  const std::vector<Skater*>& riders = DB::instance().Skaters;
  if (riders.empty() || !riders.front()) return;
  Skater& s = *riders.front();
  if (&s != followed_) follow(s);
  const glm::vec3 p = s.transform().position();
  const glm::vec3 v = s.Rigi ? s.Rigi->velocity() : glm::vec3(0.0f);
  const std::string_view state = s.skst ? SkaterState::StateName(s.skst->state) : "DEFAULT";
  const std::string_view grind = SkaterGrind::TypeName(s.grind ? s.grind->grindType : GrindType::NONE);
  const float score = s.score ? s.score->CurrentScore : 0.0f;
  const int points = s.score ? s.score->Points : 0;
  std::fprintf(file_,
               "{\"t\":%.2f,\"x\":%.4f,\"y\":%.4f,\"z\":%.4f,\"vx\":%.4f,\"vy\":%.4f,\"vz\":%.4f,\"yy\":%.3f,"
               "\"state\":\"%.*s\",\"DisHigh\":%.4f,\"grind\":\"%.*s\",\"score\":%.2f,\"points\":%d",
               scene_.time().fixedTime, p.x, p.y, p.z, v.x, v.y, v.z, s.yy, static_cast<int>(state.size()),
               state.data(), s.DisHigh, static_cast<int>(grind.size()), grind.data(), score, points);
  if (!event_.empty()) {
    std::fprintf(file_, ",\"event\":%s", nlohmann::json(event_).dump().c_str());
    event_.clear();
  }
  writeScreen();
  writeBattle(s);
  writeEdit();
  writeLook(s);
  std::fputs("}\n", file_);
}

void RideTrace::writeBattle(const Skater& player) {
  if (DB::instance().gameMode != DB::BATTLE) return;
  std::fprintf(file_, ",\"battle\":%.2f", player.score ? player.score->TotalScoreBattle : 0.0f);
}

void RideTrace::writeLook(const Skater& s) {
  if (!editorSought_) {
    editor_ = scene_.FindObjectOfType<UIEditSkater>();
    editorSought_ = true;
  }
  const auto* edit = dynamic_cast<const SkaterEdit*>(s.skedi);
  const std::string wear = edit && edit->avater ? JoinInts(edit->avater->WearCode(), ',') : "";
  const int check = editor_ && editor_->IsCheckShown() ? editor_->CheckTotal() : 0;
  std::fprintf(file_, ",\"coins\":%d,\"wear\":\"%s\",\"check\":%d", kt::BrawnManager::Instance().Coins(), wear.c_str(),
               check);
}

void RideTrace::writeScreen() {
  if (!screensSought_) {
    screens_ = scene_.FindObjectOfType<UIController>();
    // The battle's moments reach the line of the step they happen in (or the next one).
    battle_ = scene_.FindObjectOfType<BattleManager>();
    if (battle_) battle_->OnBattleEvent = [this](std::string_view event) { addEvent(event); };
    park_ = scene_.FindObjectOfType<ParkEditor>();
    screensSought_ = true;
  }
  const std::string_view screen = screens_ ? screens_->ScreenName() : "riding";
  std::fprintf(file_, ",\"screen\":\"%.*s\",\"dialog\":", static_cast<int>(screen.size()), screen.data());
  const std::string* text = screens_ && screens_->dialog ? screens_->dialog->OpenText() : nullptr;
  if (text) std::fputs(nlohmann::json(*text).dump().c_str(), file_);
  else std::fputs("null", file_);
}

void RideTrace::writeEdit() {
  if (!park_ || !park_->OnDesign || !park_->SelectTransform) return;
  const kt::Transform& t = park_->SelectTransform->transform();
  const glm::vec3 p = t.position(), r = t.eulerAngles(), s = t.localScale();
  std::fprintf(file_, ",\"edit\":{\"jib\":\"%s\",\"pos\":[%.4f,%.4f,%.4f],\"rot\":[%.3f,%.3f,%.3f],\"sca\":[%.4f,%.4f,%.4f]}",
               park_->SelectTransform->name().c_str(), p.x, p.y, p.z, r.x, r.y, r.z, s.x, s.y, s.z);
}
