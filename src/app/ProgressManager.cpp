#include "app/ProgressManager.h"

#include "bots/BattleManager.h"
#include "bots/BattleRanking.h"
#include "camera/CameraController.h"
#include "core/BotInfo.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "core/TimeManager.h"
#include "park/ParkEditor.h"
#include "park/VisitBook.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/RandomLink.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"
#include "skater/GameSound.h"
#include "skater/Skater.h"
#include "skater/SkaterLinks.h"
#include "skater/SkaterTemplate.h"
#include "skater/StartPlace.h"
#include "ui/UIController.h"
#include "ui/UIMainMenu.h"
#include "ui/UIDialog.h"

void ProgressManager::Awake() {
  if (DELETEDATA) {
    DB::DeleteData();
    kt::LogDebug("DELETE DATE");
    return;
  }
  gameAwake();
}

void ProgressManager::gameAwake() {
  DB& db = ProfileOf(*this);
  db.ShowPark(0);
  parkEditor->Init();
  db.ForgetRiders();
  AwakeSolo();
}

void ProgressManager::AwakeSolo() {
  DB& db = ProfileOf(*this);
  db.initPP();
  visit_book::ReceiveVisits(db, kt::DataFolder::Path());
  // The rider starts facing the park's middle, on open ground at the start point or as near it as the park
  // leaves open.
  const glm::vec3 start = OpenStartPlace(scene(), glm::vec3(kPlayerStartX, 0.0f, 0.0f), glm::vec3(0.0f));
  skater = &InstantiateSkater(scene(), *skaterTemplate, start);
  db.JoinRider(*skater);
  showCanvases();
  wirePlayer();
  skater->SetMySkater();
  uiController->Init(*skater);
  cameraController->Init(*skater);
  if (startParkId == 2) uiController->GoOtherPark(2);
  PutParkBots();
  tellWhenNothingIsSaved();
}

void ProgressManager::PutParkBots() {
  // They ride the park; in the battle park no battle is announced.
  const int count = botsAtStart >= 0 ? botsAtStart : ProfileOf(*this).IsBot ? DrawBots(kt::RandomOf(*this)) : 0;
  for (int i = 0; i < count; ++i) makeBot();
}

void ProgressManager::SwitchBots(bool on) {
  ProfileOf(*this).RemoveBots();
  if (!on) return;
  for (int i = DrawBots(kt::RandomOf(*this)); i > 0; --i) makeBot();
}

void ProgressManager::Update() {
  // A store whose writes start failing mid-run (a full disk) is told as soon as it happens.
  if (!toldNothingSaved_) tellWhenNothingIsSaved();
}

void ProgressManager::tellWhenNothingIsSaved() {
  // A store that cannot keep this run's progress is the player's to know, not only the log's.
  if (kt::PreferenceStore::Player().keepsChanges()) return;
  toldNothingSaved_ = true;
  uiController->dialog->PutDialogOk(ProfileOf(*this).Lang == "ja"
                                        ? "データを保存できません。このプレイの記録はゲームを終えると消えます。"
                                        : "Your progress cannot be saved. What you do now is lost when the game ends.");
}

void ProgressManager::wirePlayer() {
  SkaterHud* hud = goCanvasSkate->GetComponent<SkaterHud>();
  skater->cameraController = cameraController;
  skater->uiController = uiController;
  skater->skeui = hud;
  if (hud) hud->Init(*skater);
}

void ProgressManager::showCanvases() {
  goCanvasSkate->SetActive(true);
  goCanvasJoy->SetActive(true);
}

Skater& ProgressManager::PutBot() {
  Skater& bot = makeBot();
  DB& db = ProfileOf(*this);
  if (db.gameMode == DB::BATTLE)
    battleManager->Entry(static_cast<int32_t>(db.Skaters.size()) - 1, bot.txmName.text);
  return bot;
}

Skater& ProgressManager::makeBot() {
  DB& db = ProfileOf(*this);
  Skater& bot = InstantiateSkater(scene(), *skaterTemplate, glm::vec3(0.0f));
  bot.uiController = uiController;
  db.JoinRider(bot);
  bot.IsAi = true;
  bot.StartSkater();
  // Outside battles a bot has no profile; it borrows a free profile's name, so labels and traces tell the
  // bots apart.
  if (bot.txmName.text.empty()) {
    if (std::shared_ptr<BotInfo> info = db.GetBot("")) {
      bot.UserName = info->UserName;
      bot.txmName.text = info->UserDisplayName;
    }
  }
  // Bots carry their name over their heads, and in battles their rank too.
  bot.txmName.visible = true;
  bot.txmRank.visible = db.gameMode == DB::BATTLE;
  bot.transform().SetPosition(db.GetRandomPosition());
  return bot;
}

int ProgressManager::DrawBots(kt::Random& random) { return BotsForDraw(random.Range(1, 56)); }

int ProgressManager::BotsForDraw(int draw) {
  // Upper ends of the draws that bring 0, 1, 2 … 9 bots.
  static constexpr int kLastDrawFor[] = {10, 19, 27, 34, 40, 45, 49, 52, 54, 55};
  for (int bots = 0; bots < 10; ++bots)
    if (draw <= kLastDrawFor[bots]) return bots;
  return 9;
}

void ProgressManager::OnJoinedRoom() {
  kt::LogDebug("JOINROOM - PLAYER COUNT : " + std::to_string(roomPlayerCount));
  if (roomPlayerCount == 0) {
    const int bots = DrawBots(kt::RandomOf(*this));
    kt::LogDebug("numYet: " + std::to_string(bots));
    for (int i = 0; i < bots; ++i) PutBot();
    // The chase camera holds still while the new riders settle.
    if (bots > 0) cameraController->WaitSkateUpdate = 1.0f;
  }
  enterRoom();
}

void ProgressManager::EnterBattle() {
  ProfileOf(*this).FluctStamina(-UIMainMenu::kBattleStamina);
  uiController->ResetHeaderInfo();
  uiController->GoOtherPark(DB::BATTLE);
  // A battle room fills one bot a waiting tick: none come in with the player. Without other players the
  // ticks are short, as nobody is waited for.
  if (auto* clock = GetComponent<TimeManager>(); clock && roomPlayerCount == 0) clock->botsOnly = true;
  enterRoom();
}

std::array<int32_t, 3> ProgressManager::Prizes() const {
  return BattlePrizes(DB::GetSumRank(ProfileOf(*this).CurrentRankHistory));
}

void ProgressManager::enterRoom() {
  DB& db = ProfileOf(*this);
  showCanvases();
  skater->SetMySkater();
  wirePlayer();
  skater->MenuToSkate();
  cameraController->Init(*skater);
  if (db.gameMode != DB::BATTLE) return;
  uiController->ShowBattleUI();
  skater->battleManager = battleManager;
  battleManager->Entry(roomPlayerCount, BattleManager::BattleName(*skater));
  // The riders gather for the battle to the waiting music.
  if (auto* sound = GetComponent<GameSound>()) sound->StartWait();
}

void ProgressManager::AwakeBattle() { battleManager = GetComponent<BattleManager>(); }

void ProgressManager::OnJoinedLobby() { kt::LogDebug("OnJoinedLobby"); }
