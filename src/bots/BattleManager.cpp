/*
 * Leads a battle from the waiting field to the result. TimeManager's waiting ticks add bots until
 * the field is full; then delayed calls lead through the preparation and the entry list to the
 * start. From StartBattle on, the timer's callbacks drive onGo, onFinish and onEnd. ReList ranks
 * the riders, refreshes the live list and sets rankMine, which onEnd needs for the history and the
 * prize.
 */
#include "bots/BattleManager.h"

#include <cmath>

#include "bots/BattleRanking.h"
#include "bots/UIBattle.h"
#include "camera/CameraController.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "core/TimeManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/ui/RectTransform.h"
#include "skater/GameSound.h"
#include "skater/Skater.h"
#include "skater/SkaterScore.h"
#include "ui/ScreenText.h"

using screen_text::ByLang;

namespace {
// Only x and z count for the heading; the height plays no part in the yaw.
const glm::vec3 kSpawnLookAt{0.0f, 10.0f, 0.0f};
constexpr const char* kMainScene = "SoloPark";

// Returns the first rider that is not a bot, or null when there is none, so callers test the
// result.
Skater* Player(const DB& profile) {
  for (Skater* s : profile.Skaters)
    if (s && !s->IsAi) return s;
  return nullptr;
}
}  // namespace

void BattleManager::Start() {
  timeManager = GetComponent<TimeManager>();
  sound = GetComponent<GameSound>();
  // The prizes are worked out from the rank history before this battle's own rank is added to it
  // in onEnd.
  Achieves = BattlePrizes(DB::GetSumRank(ProfileOf(*this).CurrentRankHistory));
  uiBattle->Init();
  timeManager->ActBattleWait = [this] { onWait(); };
}

void BattleManager::Entry(int32_t nmb, const std::string& dname) {
  if (ProfileOf(*this).Skaters.size() > kField) return;
  uiBattle->SetList(nmb, dname, UIBattle::kNoEntry);
  uiBattle->ShowMes(ByLang(ProfileOf(*this), dname + " が入場しました", dname + " is come in."), UIBattle::kBotColor);
  announce("entry " + dname);
  // Every entrant brings the next waiting tick, so the field fills one rider a tick.
  if (!prepared_) timeManager->battleParkIn();
}

void BattleManager::onWait() {
  // At most one bot is requested a tick; only a tick that finds the field full schedules the
  // preparation.
  if (ProfileOf(*this).Skaters.size() < kField) {
    if (putBot) putBot();
    return;
  }
  Invoke("prepareBattle", kPrepareDelay, [this] {
    if (Skater* player = Player(ProfileOf(*this))) player->prepareBattle();
  });
}

void BattleManager::PrepareBattle() {
  // A repeated call while the entry list is still pending must not start the sequence again.
  if (IsInvoking("showEntry")) return;
  prepared_ = true;
  // Unhooking the tick keeps further waiting ticks from adding bots or scheduling the preparation
  // again.
  timeManager->ActBattleWait = nullptr;
  uiController->ShowSkateUI(false);
  if (sound) sound->EndWait();
  uiBattle->ShowMes(ByLang(ProfileOf(*this), "バトルを開始します", "Start the battle."), UIBattle::kBotColor);
  uiBattle->LoadEntryThumbnail();
  Invoke("showEntry", kShowEntryDelay, [this] { showEntry(); });
}

void BattleManager::showEntry() {
  cameraController->SetMode(SkaterCamera::ModeCamera::BATTLEPAUSE);
  uiBattle->ShowEntryList(true);
  Invoke("startBattle", kEntryListSeconds, [this] {
    if (Skater* player = Player(ProfileOf(*this))) player->startBattle();
  });
}

void BattleManager::StartBattle() {
  if (Skater* player = Player(ProfileOf(*this))) {
    kt::Transform& t = player->transform();
    t.SetPosition(ProfileOf(*this).GetRandomPosition());
    // Facing the middle of the park; the rider stays upright.
    const glm::vec3 to = kSpawnLookAt - t.position();
    // Yaw is measured from the z axis: a rider at x = 10, z = 0 has to.x = -10 and to.z = 0, which
    // gives -90 degrees. The value is kept in yy as well, so that it agrees with the rotation set
    // below.
    player->yy = glm::degrees(std::atan2(to.x, to.z));
    t.SetEulerAngles({0.0f, player->yy, 0.0f});
    // Speed from before the start must not carry over to the new place.
    if (player->Rigi) player->Rigi->SetVelocity(glm::vec3(0.0f));
  }
  if (sound) sound->StartBattle();
  uiBattle->ShowEntryList(false);
  uiController->ShowSkateUI(true);
  cameraController->SetSkatePosition();
  // The callbacks are set before the timer starts, so that none of its stages finds them empty.
  timeManager->ActBattleGo = [this] { onGo(); };
  timeManager->ActOnFinish = [this] { onFinish(); };
  timeManager->ActEndFinish = [this] { onEnd(); };
  timeManager->StartTimer();
}

void BattleManager::onGo() {
  // GO comes on every frame of its second: each one starts the scores again, so they count from the last.
  ReList();
  for (Skater* s : ProfileOf(*this).Skaters)
    if (s && s->score) s->score->StartAttackBattle();
  // The flag limits the announcement and the rumble to the first of the repeated calls.
  if (!going_) {
    announce("go");
    if (rumble) rumble->Felt(SkaterRumble::Moment::Go, 0.0f);
  }
  going_ = true;
}

void BattleManager::onFinish() {
  uiController->ShowSkateUI(false);
  uiBattle->RemoveList();
  if (!finishing_) {
    announce("finish");
    if (rumble) rumble->Felt(SkaterRumble::Moment::Finish, 0.0f);
  }
  finishing_ = true;
}

void BattleManager::onEnd() {
  DB& db = ProfileOf(*this);
  // Every attack is ended before ReList, so the final order is taken from the closed scores.
  for (Skater* s : db.Skaters)
    if (s && s->score) s->score->EndAttack();
  ReList();
  uiBattle->ShowResult(GetRankOrder());
  if (Skater* player = Player(ProfileOf(*this))) player->SoundStop();
  db.UpdRankHistory(rankMine);
  // Only places 1 to 3 win a prize, and the check also keeps the index within 0 to 2: place 1
  // reads Achieves[0].
  if (rankMine >= 1 && rankMine <= 3) {
    AddEx = Achieves[static_cast<size_t>(rankMine - 1)];
    db.AwardEx(AddEx);
  }
  announce("result " + std::to_string(rankMine));
  uiBattle->ShowEndButton();
}

// RankOrder fills order_ with indices into Skaters, best place first, and the position in order_
// becomes the row. A rider without a score object is listed with 0, and scores are rounded for
// display, so 1234.6 shows as 1235.
void BattleManager::ReList() {
  const auto& riders = ProfileOf(*this).Skaters;
  RankOrder(riders, order_);
  sortedPlayers.clear();
  for (size_t place = 0; place < order_.size(); ++place) {
    Skater& rider = *riders[static_cast<size_t>(order_[place])];
    sortedPlayers.push_back(&rider);
    const int row = static_cast<int>(place);
    const float score = rider.score ? rider.score->TotalScoreBattle : 0.0f;
    uiBattle->SetList(row, BattleName(rider), std::to_string(static_cast<long>(std::lround(score))));
    rider.txmRank.text = std::to_string(place + 1);
    uiBattle->SetColor(row, rider.IsAi ? UIBattle::kBotColor : UIBattle::kPlayerColor);
    if (!rider.IsAi) rankMine = row + 1;
  }
}

// Ranks into a fresh vector, leaving order_ and the live list untouched.
std::vector<int32_t> BattleManager::GetRankOrder() const {
  std::vector<int32_t> order;
  RankOrder(ProfileOf(*this).Skaters, order);
  return order;
}

void BattleManager::EndBattle() {
  ProfileOf(*this).ReturnToMyPark();
  kt::Application::LoadScene(kMainScene);
}

void BattleManager::StopPlayer() {
  if (Skater* player = Player(ProfileOf(*this)); player && player->Rigi) player->Rigi->SetVelocity(glm::vec3(0.0f));
}

// Only the player falls back to "YOU"; a bot without a name keeps its empty text.
std::string BattleManager::BattleName(const Skater& rider) {
  return rider.txmName.text.empty() && !rider.IsAi ? "YOU" : rider.txmName.text;
}

void BattleManager::announce(std::string_view event) {
  kt::Log(std::string("Battle: ") + std::string(event));
  if (OnBattleEvent) OnBattleEvent(event);
}
