// Making a rider: starting it as the player's or a bot, its roles, the animation-event wiring, and the
// operations the screens use to park it in menu poses or put it back into the park.
#include <algorithm>

#include "core/BotInfo.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "core/TrickInfo.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "skater/EventReceiver.h"
#include "skater/Skater.h"
#include "skater/SkaterGrind.h"
#include "skater/SkaterRun.h"
#include "skater/SkaterScore.h"
#include "skater/SkaterState.h"

using State = SkaterState::State;

namespace {
// Turning about this axis changes only the heading, which the menu poses rely on.
constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};

// Looks a component up on the scene's "Attach" object, the home of the sound and battle parts that
// riders share. It gives null when the object or the component is absent, so a pointer kept from
// it has to be tested before use.
template <class T>
T* OnAttach(kt::Scene& scene) {
  kt::GameObject* attach = scene.Find("Attach");
  return attach ? attach->GetComponent<T>() : nullptr;
}

// The most a trick of the starter set is worth.
constexpr int32_t kStarterTrickScore = 100;

// A bot's air tricks from its trick string: grinds are not jumped.
std::vector<const TrickInfo*> AirTricksOf(const std::string& strTrick) {
  std::vector<const TrickInfo*> tricks = DBTrick::GetTrickQueueByStr(strTrick);
  std::erase_if(tricks, [](const TrickInfo* t) { return t->Type == TrickInfo::TrickType::GRIND; });
  return tricks;
}
}  // namespace

void Skater::turnToOrigin() {
  glm::vec3 toOrigin = -Tra->position();
  toOrigin.y = 0.0f;
  // A rider standing exactly over the origin has no direction to turn to, so it keeps its
  // rotation. Height is dropped first so that the rider turns without tilting.
  if (glm::length(toOrigin) > 0.0f) Tra->SetRotation(kt::Transform::LookRotation(toOrigin));
}

void Skater::StartSkater() {
  DB& db = ProfileOf(*this);
  if (skedi || started_ || std::find(db.Skaters.begin(), db.Skaters.end(), this) == db.Skaters.end()) return;
  Tra = &transform();
  turnToOrigin();
  yy = Tra->eulerAngles().y;
  skedi = GetComponent<SkaterAppearance>();
  if (skedi) skedi->SetSkater();
  bindModel();
  started_ = true;
  if (!IsAi) return;

  SetMySkater();
  skai = GetComponent<SkaterDriver>();
  if (skai) skai->Init();
  if (db.gameMode == DB::BATTLE) {
    std::shared_ptr<BotInfo> botInfo = db.GetBot("");
    if (skai) skai->botInfo = botInfo;
    if (botInfo) {
      botAirTricks_ = AirTricksOf(botInfo->StrTrick);
      txmName.text = botInfo->UserDisplayName;
      if (skai) skai->SetAvatar(botInfo->StrWear);
      UserWear = botInfo->StrWear;
      UserName = botInfo->UserName;
      // The field is matched to the player's class, whatever the profile's own.
      UserClass = DB::BattleBotClass(DB::GetClass(db.CurrentRankHistory), static_cast<int32_t>(db.Skaters.size()) - 2);
      // Riding below its own class, a bot leaves its rarer tricks out: the starter set's worth at most.
      if (DB::ClassRank(UserClass) > DB::ClassRank(botInfo->Class))
        std::erase_if(botAirTricks_, [](const TrickInfo* t) { return t->Score > kStarterTrickScore; });
    }
    queueBotAir = &botAirTricks_;
    battleManager = OnAttach<SkaterBattle>(scene());
  } else if (db.gameMode == DB::OTHERPARK) {
    // A visited park's bots ride in its owner's look with the owner's air tricks.
    if (skai) skai->SetAvatar(db.CurrentParkOwnerWear);
    UserWear = db.CurrentParkOwnerWear;
    botAirTricks_ = AirTricksOf(db.CurrentParkOwnerTrick);
    queueBotAir = botAirTricks_.empty() ? &db.dbTrick.queueTrickA : &botAirTricks_;
    txmRank.visible = txmName.visible = false;
  } else {
    // In the player's park a bot rides with random looks and the player's own air queue.
    if (skai) skai->SetAvatarRandom();
    queueBotAir = &db.dbTrick.queueTrickA;
    txmRank.visible = txmName.visible = false;
  }
}

void Skater::bindModel() {
  skst = gameObject().GetComponentInChildren<SkaterState>();
  if (skst) skst->Init();
}

void Skater::SetMySkater() {
  IsOtherPeer = false;
  if (!skedi && !started_) StartSkater();
  Init();
  enableBody(true);
  DB& db = ProfileOf(*this);
  txmRank.text = std::to_string(db.Skaters.size());
  if (IsAi) return;
  UserName = db.UserID;
  UserClass = DB::GetClass(db.CurrentRankHistory);
  txmName.text = db.UserDisplayName;
  txmRank.visible = txmName.visible = false;
  if (skedi) skedi->SetAllTex(db.Textures);
  UserWear = db.StrWear;
  if (db.gameMode != DB::BATTLE && uiController) uiController->SetSelector();
}

void Skater::ReStartAsBot() {
  IsOtherPeer = false;
  IsAi = true;
  Tra = &transform();
  yy = Tra->eulerAngles().y;
  bindModel();
  battleManager = OnAttach<SkaterBattle>(scene());
  skai = GetComponent<SkaterDriver>();
  if (skai) skai->Init();
  std::shared_ptr<BotInfo> botInfo = ProfileOf(*this).GetBot(UserName);
  if (skai) skai->botInfo = botInfo;
  botAirTricks_ = botInfo ? AirTricksOf(botInfo->StrTrick) : std::vector<const TrickInfo*>{};
  queueBotAir = &botAirTricks_;
  SetMySkater();
}

void Skater::SetOtherPeer() {
  IsOtherPeer = true;
  if (!skedi && !started_) StartSkater();
  Init();
  enableBody(false);
}

void Skater::Init() {
  Tra = &transform();
  Rigi = GetComponent<kt::Rigidbody>();
  if (!skst) bindModel();
  grind = GetComponent<SkaterGrind>();
  if (grind) grind->Init();
  score = GetComponent<SkaterScore>();
  if (score) score->Init();
  skrun = GetComponent<SkaterRun>();
  if (skrun) skrun->Init();
  eventReceiver = skst ? skst->GetComponent<EventReceiver>() : nullptr;
  sound = OnAttach<SkaterSound>(scene());
  rumble = OnAttach<SkaterRumble>(scene());
  kt::GameObject* center = gameObject().FindChild("CenterOfBalance");
  kt::GameObject* under = gameObject().FindChild("UnderOfBalance");
  CenterOfBalance = center ? &center->transform() : Tra;
  UnderOfBalance = under ? &under->transform() : Tra;
  setupEventCallbacks();
}

// Live riders feel and collide; inert ones are display only.
void Skater::enableBody(bool live) {
  // These names must match the children made in BuildSkaterTemplate; a child that is not found is
  // passed over silently.
  for (const char* name : {"penetrateGuard", "CenterOfBalance", "UnderOfBalance"})
    if (kt::GameObject* child = gameObject().FindChild(name)) child->SetActive(live);
  if (auto* sphere = GetComponent<kt::SphereCollider>()) sphere->SetEnabled(live);
  if (Rigi) {
    Rigi->SetKinematic(!live);
    Rigi->SetUseGravity(live);
  }
  if (grind) grind->SetEnabled(live);
  if (score) score->SetEnabled(live);
  SetEnabled(live);
}

void Skater::setupEventCallbacks() {
  if (!eventReceiver) return;
  eventReceiver->actPushKick = [this] { PushKick(); };
  eventReceiver->actRandingEnd = [this] {
    // The landing clip can end after the rider has already crouched or left the ground again; that
    // newer state must not be replaced by IDLE. Exhaustion is tried next, since it takes the place
    // of IDLE.
    if (!skst || skst->state == State::AIR || skst->state == State::CROUCH) return;
    if (toTired()) return;
    skst->ToState(State::IDLE, true);
  };
  eventReceiver->actRunRandingEnd = [this] {
    if (skst) skst->ToState(State::RUNWAIT, false);
  };
  eventReceiver->actFallOverEnd = [this] {
    Rigi->SetVelocity(glm::vec3(0.0f));
    // Cleared before the request because IDLE is refused while DisHigh is above 0.1. With the old
    // height left in, the rider could stay in FALLOVER.
    DisHigh = 0.0f;
    if (skst) skst->ToState(State::IDLE, false);
  };
  eventReceiver->actCoffinEnd = [this] {
    // The filters refuse IDLE from COFFIN and COFFINJUMP, so this takes effect from COFFINRETURN,
    // once the rider is down and the fade has run out.
    if (skst) skst->ToState(State::IDLE, false);
  };
}

void Skater::SetData(SkaterCamera* cc, SkaterScreens* uic, SkaterHud* uis) {
  cameraController = cc;
  uiController = uic;
  skeui = uis;
  if (skeui) skeui->Init(*this);
}

void Skater::SetUic(SkaterScreens* uic) { uiController = uic; }

void Skater::SetTxmRank(int num) { txmRank.text = std::to_string(num); }

void Skater::MenuToSkate() {
  // A rider that has never had a state (the game's start) has no blend to finish first.
  if (skst) skst->ToState(State::IDLE, skst->state == State::DEFAULT);
  setupEventCallbacks();
}

void Skater::ToMenu() {
  if (Rigi) Rigi->SetVelocity(glm::vec3(0.0f));
  if (uiController) uiController->OpenMenu();
  if (skst) skst->ToState(State::POSE, false);
}

void Skater::ToEntry() {
  if (Rigi) {
    Rigi->SetVelocity(glm::vec3(0.0f));
    Rigi->SetAngularVelocity(glm::vec3(0.0f));
  }
  Tra->SetPosition(ProfileOf(*this).GetRandomPosition());
  // yy stays: the next ground alignment brings the old heading back.
  Tra->LookAt(glm::vec3(0.0f));
}

void Skater::IdleOnMenu() {
  if (skst) skst->ToState(State::IDLE, false);
  // The turn adds to the present heading. PoseOnMenu(true) takes the same 40 degrees off again, so
  // the two calls must be paired or the rider ends up turned further each time.
  Tra->Rotate(kWorldUp, 40.0f);
  setupEventCallbacks();
}

void Skater::PoseOnMenu(bool returnRot) {
  if (returnRot) Tra->Rotate(kWorldUp, -40.0f);
  if (skst) skst->ToState(State::POSE, false);
  setupEventCallbacks();
}

void Skater::ChangePark() {
  if (score) score->Points = 0;
  consumptionStaminaOnePark = 0;
  if (skrun) skrun->InitStepPlate();
  Tra->SetPosition(ProfileOf(*this).GetRandomPosition());
  // The rider drops into the new park.
  if (skst) skst->ToState(State::AIR, false);
}

void Skater::prepareBattle() {
  kt::LogDebug("prepareBattle()");
  // Bots hold the same SkaterBattle as the player, so the test for IsAi keeps one battle from
  // being prepared once per rider.
  if (!IsAi && battleManager) battleManager->PrepareBattle();
}

void Skater::startBattle() {
  kt::LogDebug("startBattle()");
  if (!IsAi && battleManager) battleManager->StartBattle();
}
