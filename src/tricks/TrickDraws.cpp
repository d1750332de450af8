/*
 * Runs the buying of trick draws, the free rental with its closing dialogs, and the rating prompt.
 * A paid draw goes from StartGacha through a yes/no dialog to enterDrawScene; UIGacha then plays
 * the drawn tricks and calls EndGacha, which returns to the trick editor. A finished rental moves
 * between endRentalDialogA, endRentalDialogB and endRentalDialogC by delayed calls. The rider's
 * position waits in the UIController's skaterPosBack from enterDrawScene to EndGacha, so the two
 * belong together as a pair.
 */
#include "tricks/TrickDraws.h"
#include "core/ProfileLink.h"

#include "core/DB.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/ui/Button.h"
#include "tricks/UIEditTrick.h"
#include "tricks/UIGacha.h"
#include "ui/ScreenText.h"
#include "ui/UIController.h"
#include "ui/UIDialog.h"
#include "ui/UIMainMenu.h"

using screen_text::ByLang;

void TrickDraws::Start() {
  // The rating prompt only closes: the game opens no store page.
  UIDialog* dialog = uiController->dialog;
  for (kt::Button* b : {dialog->btnReviewYes, dialog->btnReviewNo})
    b->onClick.AddListener([dialog] { dialog->goReview->SetActive(false); });
}

SkaterView* TrickDraws::GetSkater() const { return uiController->skater; }

void TrickDraws::PutDialogOk(const std::string& text) { uiController->PutDialogOk(text, nullptr); }

// A length of 1 costs 10 X and any other length 100 X, so eleven tricks cost 100 rather than 110.
// The English question spells both prices out, as do the labels of the draw buttons, so a new
// price has to be changed there too.
void TrickDraws::StartGacha(int32_t len) {
  DB& db = ProfileOf(*this);
  const int32_t price = len == 1 ? kPriceOne : kPriceEleven;
  if (db.GetTotalX() < price) {
    PutDialogOk(ByLang(ProfileOf(*this), "X が足りません", "I'm sorry about you X Insufficient cash"));
    return;
  }
  const std::string ask =
      ByLang(ProfileOf(*this), std::to_string(len) + "トリックを取得しますか\n\nX " + std::to_string(price) + " を消費します",
             len == 1 ? "Want a raffle ticket？\n\nIt needs 10 cash to exchange"
                      : "Want 11 raffle tickets？\n\nIt needs 100 cash to exchange");
  uiController->PutDialogYesNo(ask, [this, len, price] {
    DB& profile = ProfileOf(*this);
    // The purchase decides, not the balance check made before the question: on false the dialog
    // stays up and no scene opens. Buying comes before enterDrawScene because UIGacha reads the
    // drawn ids from the profile.
    if (!profile.BuyTrickDraw(len, price)) return;
    uiController->dialog->RemoveDialog();
    uiController->OpenEditTrick(false);
    enterDrawScene(len);
    profile.SaveX();
  }, nullptr);
}

void TrickDraws::enterDrawScene(int32_t len) {
  UIController& ui = *uiController;
  // The menu opened on the skater editor's root; the draw shows none of the menu screens.
  if (ui.uiEditSkater->IsRootActive()) ui.uiEditSkater->ShowRootMenu(false);
  ui.OpenSkate();
  // Taken before the shot starts; EndGacha puts the rider back here.
  ui.skaterPosBack = ui.skater->RiderObject().transform().position();
  ui.ShowSkateUI(false);
  // UIGacha ends the draw when its tap count reaches this length, so it must match the number of
  // tricks just drawn.
  uiGacha->LengthGacha = len;
  stage->HidePark();
  stage->StartShot();
  stage->PlayMusic(true);
}

void TrickDraws::EndGacha() {
  UIController& ui = *uiController;
  ui.OpenMenu();
  // The menu opens on the skater editor's root; after a draw it is the trick editor that opens.
  if (ui.uiEditSkater->IsRootActive()) ui.OpenEditSkater(false);
  SkaterView& rider = *ui.skater;
  rider.RiderObject().transform().SetPosition(ui.skaterPosBack);
  rider.StopSliding();
  ui.uiMainMenu->ShowBtns(false);
  // Rebuilt before the panel opens, so newly drawn tricks already have their rows when it shows.
  uiEditTrick->MakeList();
  ui.OpenEditTrick(true);
  stage->AppearPark();
  stage->PlayMusic(false);
}

// Puts up at most one dialog per call, with the rental offer first, then the end of a rental, then
// the rating. The air trick count is the number of rows in the editor's air list, so MakeList must
// have run before. In phase 0 with 5 logins, 14 air tricks still bring the offer and 15 do not.
void TrickDraws::Rental() {
  DB& db = ProfileOf(*this);
  const int32_t airTricks = uiEditTrick->GetTrickNumAir();
  kt::LogDebug(std::to_string(db.PhaseRental) + "/" + std::to_string(db.LoginCount) + "/" + std::to_string(airTricks));
  if (db.PhaseRental == 0 && db.LoginCount >= kRentalLogins && airTricks <= kRentalMostTricks) {
    uiController->PutDialogYesNo(
        ByLang(ProfileOf(*this), "レンタルトリック\n\n11トリックを無料で1日レンタル出来ます。いかがですか？",
               "RENTAL TRICK\n\nYou can rent 11 tricks for free one day. How is it?"),
        [this] {
          DB& profile = ProfileOf(*this);
          profile.BuyTrickDraw(DBTrick::kRentalLength, 0);
          profile.AskRentalSuggest(1);
          uiController->dialog->RemoveDialog();
          uiController->OpenEditTrick(false);
          enterDrawScene(DBTrick::kRentalLength);
        },
        [&profile = ProfileOf(*this)] { profile.AskRentalSuggest(-1); });
    return;
  }
  if (db.IsRentalOver()) {
    endRentalDialogA();
    return;
  }
  // Players doing well are asked once for a rating.
  if (db.PhaseRental != 1 && db.NumAsk == 0 && db.CurrentSta <= 50 && db.LoginCount > 2 && db.GetLastRank() <= 3) {
    db.AskReviewReqest();
    putReview();
  }
}

void TrickDraws::putReview() {
  UIDialog& dialog = *uiController->dialog;
  dialog.PutDialogReview();
  dialog.goReview->SetActive(true);
}

// The next dialog comes from a delayed call and not from inside the callback of the dialog being
// answered.
void TrickDraws::hop(const char* name, void (TrickDraws::*dialog)()) {
  Invoke(name, kDialogHop, [this, dialog] { (this->*dialog)(); });
}

void TrickDraws::endRentalDialogA() {
  uiController->PutDialogYesNo(
      ByLang(ProfileOf(*this), "レンタル期間が終了しました\n\nレンタルしてた11トリックをX100で引き取れます。いかがですか？",
             "The rental period has ended.\nYou can get the 11 tricks you rented by X100. How is it?"),
      [this] {
        DB& db = ProfileOf(*this);
        // The balance is read anew on each yes: with 60 X the player is sent to endRentalDialogC,
        // and after buying 50 more the same answer passes with 110.
        if (db.GetTotalX() < kPriceKeepRental) {
          hop("endRentalDialogC", &TrickDraws::endRentalDialogC);
          return;
        }
        db.PayX(
            kPriceKeepRental, true,
            [this] {
              uiController->ResetHeaderInfo();
              ProfileOf(*this).EndRentalFix();
              PutDialogOk(ByLang(ProfileOf(*this), "11トリックを引き取りました", "You got 11 tricks."));
            },
            [this] {
              uiController->PutDialogOk(
                  ByLang(ProfileOf(*this), "通信に失敗しました。電波状況の良い場所へ移動してください。リトライします。",
                         "Failed to data connection. Please try again in a good place in the communication situation."),
                  [this] { hop("endRentalDialogA", &TrickDraws::endRentalDialogA); });
            });
      },
      [this] { hop("endRentalDialogB", &TrickDraws::endRentalDialogB); });
}

// No leads back to the offer to keep the tricks. After a failed EndRental no dialog follows the
// message; the question returns when Rental is next called and IsRentalOver still holds.
void TrickDraws::endRentalDialogB() {
  uiController->PutDialogYesNo(
      ByLang(ProfileOf(*this), "レンタルしていた11トリックが失われます。宜しいですか？", "You will lose 11 tricks you've rented.\nIs it OK?"),
      [this] {
        ProfileOf(*this).EndRental(
            [this] {
              PutDialogOk(ByLang(ProfileOf(*this), "レンタルを終了しました", "Rental has ended."));
              uiEditTrick->MakeList();
            },
            [this] { PutDialogOk(ByLang(ProfileOf(*this), "通信に失敗しました", "Failed to data connection.")); });
      },
      [this] { hop("endRentalDialogA", &TrickDraws::endRentalDialogA); });
}

void TrickDraws::endRentalDialogC() {
  uiController->PutDialogYesNo(
      ByLang(ProfileOf(*this), "Xが不足しています。\n購入しますか？", "Sorry, you don't have enough cash. Do you want to buy it?"),
      [this] {
        UIDialog& dialog = *uiController->dialog;
        dialog.PutDialogX();
        // Closing the X dialog leads back to the offer, where the balance is checked again, so
        // nothing here needs to know whether X was bought.
        dialog.ActEndX = [this] {
          uiController->dialog->RemoveDialog();
          hop("endRentalDialogA", &TrickDraws::endRentalDialogA);
        };
      },
      [this] { hop("endRentalDialogB", &TrickDraws::endRentalDialogB); });
}
