/*
 * Fills one popup for the skater it is opened for and carries out what its buttons ask. ShowPopup
 * binds the buttons once, refills the contents when the skater changes, and lets the posed picture
 * follow through a delayed call. The buttons then act on currentUserName and the wear and trick
 * stored beside it, so these must be set before a tap. Shared parks are looked up through
 * uiOtherPark, and its answer decides the info line, the pick button and whether the player can go
 * there.
 */
#include "park/UIPopGoPark.h"
#include "core/ProfileLink.h"

#include "core/DB.h"
#include "park/OnlinePlan.h"
#include "park/OnlineSession.h"
#include "park/ParkDocument.h"
#include "park/ParkPicks.h"
#include "park/SharedPark.h"
#include "park/UIOtherPark.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTheme.h"
#include "skater/SkaterLinks.h"
#include "ui/ScreenLinks.h"
#include "ui/ScreenText.h"
#include "ui/ShowHide.h"

using screen_text::ByInterface;
using screen_text::ByLang;
using show_hide::OnClick;
using show_hide::Show;
using show_hide::Shown;

void UIPopGoPark::bind() {
  if (bound_) return;
  bound_ = true;
  OnClick(btnGoPark, [this] { toChangePark(); });
  OnClick(btnPick, [this] { toPick(); });
  OnClick(btnHidePark, [this] { toHidePark(); });
}

void UIPopGoPark::ShowPopup(bool isOpen, const std::string& uname, const std::string& dname, const std::string& wear,
                            const std::string& trick, std::shared_ptr<kt::Texture> sprite) {
  bind();
  // Keyed on uname alone: opened again for the same skater, the popup keeps the texts, pictures
  // and go button of the first filling.
  if (uname != currentUserName) {
    imgPark->sprite = nullptr;
    imgModel->sprite = nullptr;
    currentUserName = uname;
    txName->text = dname;
    CurrentStrWear = wear;
    CurrentStrTrick = trick;
    skaterEdit->SetAllTex(DB::GetHashByStrWear(wear));
    // Measured after the text is set, since the width is that of the new name: a name 200 wide
    // puts the label at 200 + 50 = 250.
    rectTxPark->anchoredPosition.x = txName->preferredWidth() + kNameGap;
    if (isOpen && sprite) imgPark->sprite = std::move(sprite);
    imgPark->color = imgPark->sprite ? glm::vec4(1.0f) : kt::theme::kRaised;
    showParkInfo();
    rectTxPark->gameObject().SetActive(isOpen);
    Show(btnGoPark, isOpen);
    Show(goNotOpen, !isOpen);
    showPickLabel();
  }
  OnlineSession* online = scene().System<OnlineLink>().session;
  Show(btnHidePark, online && online_plan::IsOnlineId(currentUserName));
  Show(goPop, true);
  showModel();
  // The model image stays clear during the delay. If the same skater was posed before, the sprite
  // is still there and poseModel does not run again; a new skater had it reset to null above,
  // which is what asks for a new pose.
  Invoke("pose", kPoseDelay, [this] {
    if (poseModel && !imgModel->sprite) imgModel->sprite = poseModel();
    showModel();
  });
}

// Clear until the picture of the skater shown comes: never the last skater's.
void UIPopGoPark::showModel() {
  imgModel->color = imgModel->sprite ? glm::vec4(1.0f) : glm::vec4(0.0f);
}

bool UIPopGoPark::IsPop() const { return Shown(goPop); }

void UIPopGoPark::ToPopClose() { Show(goPop, false); }

// Has three outcomes outside a battle: another skater's park is visited if its share can be found,
// the player's own park is offered as a way home while in someone else's, and at home a note says
// it is already theirs. In a battle the tap only closes the popup.
void UIPopGoPark::toChangePark() {
  ToPopClose();
  DB& db = ProfileOf(*this);
  if (db.gameMode == DB::BATTLE) return;
  if (currentUserName != db.UserID) {
    const SharedPark* park = uiOtherPark->FindPark(currentUserName);
    if (!park) {
      uiController->PutDialogOk(ByLang(ProfileOf(*this), "このスケーターのパークはまだ届いていません",
                                       "This skater's park has not been shared with you yet."),
                                nullptr);
      return;
    }
    // The profile takes the visited park first; then the opening screen hides itself through
    // ActChangePark, and GoOtherPark comes last.
    db.VisitPark(currentUserName, CurrentStrWear, CurrentStrTrick, park->parkJson);
    if (ActChangePark) ActChangePark();
    uiController->GoOtherPark(1);
    return;
  }
  if (db.gameMode == DB::OTHERPARK) {
    uiController->PutDialogYesNo(ByLang(ProfileOf(*this), "自分のパークです\n帰りますか？", "这里是我的公园.\n你想要返回我的公园嘛？"),
                                 [this] {
                                   ProfileOf(*this).SetParkOwner(currentUserName);
                                   if (ActChangePark) ActChangePark();
                                   uiController->GoOtherPark(0);
                                 },
                                 nullptr);
    return;
  }
  uiController->PutDialogOk(ByLang(ProfileOf(*this), "自分のパークです", "This is my park."), nullptr);
}

void UIPopGoPark::showParkInfo() {
  txNotOpen->text = ByLang(ProfileOf(*this), "このスケーターのパークは公開されていません", "This skater's park is not shared.");
  if (!txParkInfo) return;
  const SharedPark* park = uiOtherPark->FindPark(currentUserName);
  // The jibs are counted by reading the whole park document. A park with 12 jibs gives "12 JIBS"
  // and, on the next line, the first ten characters of its time, such as "2026-12-24"; no park
  // gives an empty text.
  const int jibs = park ? static_cast<int>(ReadParkDocument(park->parkJson).document.parkInfo.size()) : 0;
  txParkInfo->text = park ? std::to_string(jibs) + ByLang(ProfileOf(*this), " ジブ\n", " JIBS\n") + FormatDateTime(park->time).substr(0, 10) : "";
}

void UIPopGoPark::toPick() {
  // Toggle comes first because the label reads the pick state back from park_picks.
  park_picks::Toggle(currentUserName);
  showPickLabel();
  uiOtherPark->PicksChanged();
}

void UIPopGoPark::toHidePark() {
  OnlineSession* online = scene().System<OnlineLink>().session;
  if (!online) return;
  ToPopClose();
  uiController->PutDialogYesNo(ByLang(ProfileOf(*this), "このパークを隠して報告しますか？", "Hide this park and report it?"),
                               [online, owner = currentUserName] { online->HideAndReport(owner); }, nullptr);
}

void UIPopGoPark::showPickLabel() {
  // A picked park keeps its button even when FindPark finds nothing, so that the pick can still be
  // taken back.
  const bool picked = park_picks::IsPicked(currentUserName);
  txPick->text = picked ? ByLang(ProfileOf(*this), "ピック済み", "PICKED") : ByLang(ProfileOf(*this), "ピック", "PICK");
  // Only parks the player has can be picked.
  Show(btnPick, picked || uiOtherPark->FindPark(currentUserName));
}
