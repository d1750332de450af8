/*
 * Writes the battle's state into its texts, images and panels, and turns the two buttons and the
 * back key into the end of the battle. ShowResult copies names, scores and the player's mark from
 * the live rows and faces from the entry slots, so SetList, SetColor and LoadEntryThumbnail have
 * to run before it. leaveBattle asks first and endBattle follows on yes; endBattle closes the
 * battle at once or, when EX were won, leaves that to Update.
 */
#include "bots/UIBattle.h"

#include <cmath>

#include "bots/BattleFaces.h"
#include "bots/BattleManager.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Shell.h"
#include "platform/ui/UiSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skater/Skater.h"
#include "skater/SkaterLinks.h"
#include "ui/ScreenText.h"

using screen_text::ByInterface;
using screen_text::ByLang;

namespace {
void Show(kt::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
void SetText(kt::Text* t, const std::string& s) {
  if (t) t->text = s;
}
void Tint(kt::Text* t, const glm::vec4& c) {
  if (t) t->color = c;
}
}  // namespace

// Both buttons must be linked by now, though other methods accept them as null. Each call adds
// listeners, so it belongs once per screen.
void UIBattle::Init() {
  btnEnd->onClick.AddListener([this] { endBattle(); });
  btnLeave->onClick.AddListener([this] { leaveBattle(); });
  for (int i = 0; i < kRows; ++i) SetList(i, kNoEntry, kNoEntry);
}

void UIBattle::SetList(int row, const std::string& name, const std::string& score) {
  // Rows count from 0 and show from 1: row 0 reads "1", row 9 reads "10". Other rows are ignored.
  if (row < 0 || row >= kRows) return;
  SetText(txRanks[static_cast<size_t>(row)], std::to_string(row + 1));
  SetText(txNames[static_cast<size_t>(row)], name);
  SetText(txScores[static_cast<size_t>(row)], score);
}

void UIBattle::SetColor(int row, const glm::vec4& color) {
  if (row < 0 || row >= kRows) return;
  Tint(txRanks[static_cast<size_t>(row)], color);
  Tint(txNames[static_cast<size_t>(row)], color);
  Tint(txScores[static_cast<size_t>(row)], color);
  // The band needs exact equality, so only kPlayerColor itself marks the player's row; ShowResult
  // tests the same colour.
  if (kt::Image* band = imgMine[static_cast<size_t>(row)]) band->gameObject().SetActive(color == kPlayerColor);
}

void UIBattle::ShowMes(const std::string& message, const glm::vec4& color) {
  SetText(txMessage, message);
  Tint(txMessage, color);
  Show(goMessage, true);
  // Without this the timer of an earlier message would hide the new one early: shown 2 seconds
  // after the last, it would stay 1 second instead of 3.
  CancelInvoke("removeMes");
  Invoke("removeMes", kMessageSeconds, [this] { removeMes(); });
}

void UIBattle::removeMes() { Show(goMessage, false); }

void UIBattle::LoadEntryThumbnail() {
  // Hiding the button also turns off the back key, because Update asks IsLeaveShown.
  Show(btnLeave ? &btnLeave->gameObject() : nullptr, false);
  const auto& riders = ProfileOf(*this).Skaters;
  // With fewer than ten riders the remaining slots keep what they had.
  for (size_t i = 0; i < kRows && i < riders.size(); ++i) {
    Skater& rider = *riders[i];
    if (imgEntryFaces[i]) imgEntryFaces[i]->sprite = BattleFace(rider);
    SetText(txEntryNames[i], BattleManager::BattleName(rider));
    SetText(txEntryClass[i], ByLang(ProfileOf(*this), "クラス - ", "class - ") + rider.UserClass);
  }
  for (size_t i = 0; i < txAchieves.size(); ++i)
    SetText(txAchieves[i], std::to_string(battleManager->Achieves[i]) + "EX");
}

void UIBattle::ShowEntryList(bool isShow) { Show(goEntryList, isShow); }

bool UIBattle::IsShowEntryList() const { return goEntryList && goEntryList->activeInHierarchy(); }

void UIBattle::ShowResult(const std::vector<int32_t>& rankOrder) {
  Show(goRankList, false);
  Show(goRankListR, true);
  for (size_t i = 0; i < kRows && i < rankOrder.size(); ++i) {
    // Row i of the live list gives name and score, while rankOrder[i] picks face and class:
    // rankOrder[0] = 3 puts rider 3's face beside live row 0's name. Both must describe the same
    // order. A negative entry turns into a huge index and fails both range checks below.
    const auto rider = static_cast<size_t>(rankOrder[i]);
    const bool mine = txScores[i] && txScores[i]->color == kPlayerColor;
    const glm::vec4 color = mine ? kPlayerColor : kBotColor;
    SetText(txNamesR[i], txNames[i] ? txNames[i]->text : "");
    SetText(txScoresR[i], txScores[i] ? txScores[i]->text : "");
    if (imgResultFaces[i] && rider < kRows && imgEntryFaces[rider]) imgResultFaces[i]->sprite = imgEntryFaces[rider]->sprite;
    const auto& riders = ProfileOf(*this).Skaters;
    SetText(txResultClass[i], rider < riders.size() ? ByLang(ProfileOf(*this), "クラス - ", "class - ") + riders[rider]->UserClass : "");
    Tint(txNamesR[i], color);
    Tint(txScoresR[i], color);
    Tint(txResultClass[i], color);
    if (imgMineR[i]) imgMineR[i]->gameObject().SetActive(mine);
  }
}

void UIBattle::ShowEndButton() { Show(btnEnd ? &btnEnd->gameObject() : nullptr, true); }

void UIBattle::RemoveList() { Show(goRankList, false); }

bool UIBattle::IsLeaveShown() const { return btnLeave && btnLeave->gameObject().activeInHierarchy(); }

void UIBattle::leaveBattle() {
  battleManager->StopPlayer();
  // The question is Chinese only in the Chinese interface: an English player reads English.
  uiController->PutDialogYesNo(ByLang(ProfileOf(*this), "退出しますか？", ByInterface(kt::ShellOf(*this).language, "确定要退出公园嘛？", "Leave the battle?")),
                               [this] { endBattle(); }, nullptr);
}

void UIBattle::endBattle() {
  Show(goRankListR, false);
  Show(btnEnd ? &btnEnd->gameObject() : nullptr, false);
  // Needed here too, since btnEnd comes straight to endBattle without passing leaveBattle.
  battleManager->StopPlayer();
  const int32_t ex = battleManager->AddEx;
  if (ex <= 0) {
    battleManager->EndBattle();
    return;
  }
  // However the dialog closes (its OK or the back key), the way leads home: the results are gone already.
  uiController->PutDialogOk(ByLang(ProfileOf(*this), std::to_string(ex) + " EX 獲得", "Got " + std::to_string(ex) + " EX"), nullptr);
  // From here on Update takes the first frame without an active dialog as the closing of this one.
  endDialogOpen_ = true;
}

void UIBattle::Update() {
  if (endDialogOpen_ && !uiController->IsDialogActive()) {
    // Cleared first so that EndBattle is called once; the return then keeps a back press of the
    // same frame from opening the leave question.
    endDialogOpen_ = false;
    battleManager->EndBattle();
    return;
  }
  if (!scene().System<kt::UiSystem>().input().backPressed() || uiController->IsDialogActive() || !IsLeaveShown())
    return;
  leaveBattle();
}
