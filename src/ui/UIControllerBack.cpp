// The device back key (and the on-screen back button), screen by screen in a fixed order.
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/shell/Shell.h"
#include "ui/PictureController.h"
#include "ui/ScreenText.h"
#include "ui/UIController.h"
#include "ui/UIClass.h"
#include "ui/UIDialog.h"
#include "ui/UIEx.h"
#include "ui/UIHeader.h"
#include "ui/UIMainMenu.h"
#include "ui/UISetting.h"

using screen_text::ByInterface;
using screen_text::ByLang;

void UIController::back() {
  kt::ShellOf(*this).ads.AdInGame();
  if (dialog->IsDialogActive()) {
    // Back takes the quit question away and does nothing more: going on would ask it again at once.
    const std::string* open = dialog->OpenText();
    const bool quitQuestion = open && *open == quitQuestionText();
    dialog->RemoveDialogWithoutLoad();
    if (quitQuestion) return;
  }
  // A battle, the face picture and the draw run to their own end; back only closes a dialog there.
  if (ProfileOf(*this).gameMode == DB::BATTLE || onCapture || drawShowing()) return;
  // The header's top-up pop-ups close first, like the other screens' pop-ups.
  if (dialog->IsXPanelShown()) {
    dialog->LeaveXPanel();
    return;
  }
  if (uiHeader->IsAddPanelShown()) {
    uiHeader->hideAddPanel();
    return;
  }
  if (uiMainMenu->IsActive()) {
    OpenSkate();
    return;
  }
  if (backOnPanels()) return;
  if (uiEditSkater->IsRootActive()) {
    backFromEditSkater();
    return;
  }
  if (trickEditorShown()) {
    ProfileOf(*this).dbTrick.SaveInactives(false);
    uiEditTrick->Show(false);
    toMain();
    return;
  }
  if (uiOtherPark->IsShown()) {
    if (uiOtherPark->IsPopOpen()) {
      uiOtherPark->ClosePop();
      return;
    }
    uiOtherPark->ShowList(false);
    toMain();
    return;
  }
  if (uiEditSkater->IsThmActive()) {
    uiEditSkater->BackRoot();
    return;
  }
  if (uiEditPark->IsShown()) {
    uiEditPark->BackAction();
    return;
  }
  askQuit();
}

bool UIController::backOnPanels() {
  // Every panel goes back to the main-menu buttons under the header, the way the menu showed them before
  // (the visitor list covers the header while it shows).
  auto toButtons = [this] {
    uiMainMenu->ShowBtns(true);
    ShowHeader(true);
  };
  for (MenuPanel* panel : {static_cast<MenuPanel*>(uiClass), static_cast<MenuPanel*>(uiRank)}) {
    if (panel && panel->IsShown()) {
      panel->Show(false);
      toButtons();
      return true;
    }
  }
  if (uiVisitor->IsShown()) {
    if (uiVisitor->IsPopOpen()) {
      uiVisitor->ClosePop();
    } else {
      uiVisitor->Show(false);
      toButtons();
    }
    return true;
  }
  if (uiEx->IsShown()) {
    uiEx->Show(false);
    toButtons();
    return true;
  }
  if (uiSetting->IsShown()) {
    if (uiSetting->IsPolicyBack()) return true;
    uiSetting->Show(false);
    ProfileOf(*this).SaveSettings();
    uiVisitor->ResetExplanation();
    uiEditTrick->ResetExplanation();
    toButtons();
    return true;
  }
  return false;
}

void UIController::backFromEditSkater() {
  if (uiEditSkater->IsCheckShown()) {
    PutDialogYesNo(ByLang(ProfileOf(*this), "まだ買っていないアイテムを着ています。\n着替える前に戻しますか？",
                          ByInterface(kt::ShellOf(*this).language, "这里有未解锁的道具。你想换回之前的衣服吗?",
                                      "There are unlocked props here. Do you want to return before changing？")),
                   [this] {
                     uiEditSkater->ShowRootMenu(false);
                     uiHeader->ShowNameBtn(false);
                     toMainLast();
                   },
                   nullptr);
    return;
  }
  uiEditSkater->ShowRootMenu(false);
  uiHeader->ShowNameBtn(false);
  const bool faceChanged = uiEditSkater->IsChangeFace();
  uiEditSkater->ReserveTextures();
  if (faceChanged) CaptureFace();
  else toMainLast();
}

// The question is Chinese only in the Chinese interface: an English player reads English.
// The question is Chinese only in the Chinese interface: an English player reads English.
std::string UIController::quitQuestionText() const {
  return ByLang(ProfileOf(*this), "ゲームを終了しますか？", ByInterface(kt::ShellOf(*this).language, "是否要退出？", "Quit the game?"));
}

void UIController::askQuit() {
  stopSkater();
  PutDialogYesNo(quitQuestionText(), [] { kt::Application::Quit(); }, nullptr);
}

void UIController::CaptureFace() {
  onCapture = true;
  cameraController->SetCaptureFacePosition(ProfileOf(*this).Textures["Persons"]);
  if (skater) skater->StopForCapture(true);
  pictureController->TakeFace();
  Invoke("endCapFace", kCaptureSeconds, [this] { endCapFace(); });
}

void UIController::endCapFace() {
  if (skater) skater->StopForCapture(false);
  toMainLast();
  onCapture = false;
}
