/*
 * Switches the park scene between riding, the menu and its editors by showing and hiding the
 * sub-screens and moving camera and rider to match. Init must run with the player's rider before
 * the menu button is used; it ends in OpenSkate, which is also the way back from the menu. Closing
 * a sub-screen usually goes through toMain, the common return to the main-menu buttons. Which
 * screen is open is not stored but read back from what is visible and from the camera's mode, so
 * the order of those checks matters.
 */
#include "ui/UIController.h"
#include "core/ProfileLink.h"

#include "core/DB.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "ui/ShowHide.h"
#include "ui/UIClass.h"
#include "ui/UIDialog.h"
#include "ui/UIEx.h"
#include "ui/UIHeader.h"
#include "ui/UIMainMenu.h"
#include "ui/UISetting.h"

using ModeCamera = SkaterCamera::ModeCamera;

using show_hide::Show;
using show_hide::Shown;

void UIController::Awake() { wideResolutionSupport(); }

void UIController::wideResolutionSupport() {
  // The controls are registered once, while the placing below repeats for each new screen size.
  // Their share is 50 / 100, half of the wide margin.
  if (!wideBound_) {
    wideBound_ = true;
    // The ollie stick stays where it rests under the OLLIE button, which keeps its place on every screen.
    // The back button keeps clear of a wide phone's rounded corner like the menu button.
    constexpr float share = kWideShift / kWideMargin;
    wide_.Add(rectUiJoyStick.get(), share);
    wide_.Add(&btnMenu->rectTransform(), share);
    wide_.Add(&btnBack->rectTransform(), share);
  }
  const glm::ivec2 screen = scene().System<kt::UiSystem>().screenSize();
  if (screen == measuredScreen_) return;
  measuredScreen_ = screen;
  DB& db = ProfileOf(*this);
  // The test divides whole numbers: 2400 x 1080 gives 2 and is wide, 1920 x 1080 gives 1 and is
  // not.
  db.SetWideScreen(IsWideScreen(screen.x, screen.y), kWideMargin);
  wide_.Place(db.CurrentWideMargin());
}

void UIController::Init(SkaterView& sk) {
  skater = &sk;
  // A second Init takes the new rider but must not add the listeners again, or one press would act
  // twice. The menu listener reads `skater` when pressed, so it follows the change.
  if (!wired_) {
    wired_ = true;
    btnBack->onClick.AddListener([this] { back(); });
    btnMenu->onClick.AddListener([this] { skater->ToMenu(); });
  }
  uiMainMenu->Init();
  uiHeader->Init();
  uiHeader->ShowHeader(false);
  uiEditTrick->Init();
  uiEditPark->Init();
  OpenSkate();
}

void UIController::OpenSkate() {
  DB& db = ProfileOf(*this);
  db.dbTrick.SetQueueTrick();
  ShowSkateUI(true);
  ShowHeader(false);
  Show(btnBack, false);
  uiMainMenu->ShowBtns(false);
  cameraController->SetSkatePosition();
  if (skater) skater->MenuToSkate();
  // Read from the park editor on each return to riding, so the warps are those of the park it
  // holds now.
  db.SetWarps(parkEditor->GetAllWarps());
  endPauseBots();
}

void UIController::OpenMenu() {
  ShowSkateUI(false);
  ShowHeader(true);
  // The menu poses are made for the regular stance.
  if (skater && skater->IsSwitchStance()) skater->SwitchStance();
  toMain();
  pauseBots();
  // Comes after toMain, which moves the camera to the menu: a draw counts as showing only while
  // the camera is in its draw mode.
  if (ProfileOf(*this).gameMode == DB::MYPARK) rental();
  uiMainMenu->ToEditSkater();
}

void UIController::ShowSkateUI(bool isShow) {
  Show(goUiOnSkate, isShow);
  Show(goUiJs, isShow);
}

void UIController::ShowBattleUI() {
  Show(goUiBattle, true);
  ShowSkateUI(true);
  // A battle is left through its own leave button; the menu would open the editors under the running
  // clock, where the back key does nothing. The scene is built anew after the battle.
  Show(btnMenu, false);
}

// Leaves the header alone; callers that hid it show it again themselves. The buttons and camera
// are set even without a rider.
void UIController::toMain() {
  Show(btnBack, true);
  uiMainMenu->ShowBtns(true);
  cameraController->SetMenuPosition();
  if (!skater) return;
  skater->PoseOnMenu(false);
  skater->SoundStop();
}

void UIController::toMainLast() {
  kt::ShellOf(*this).panels.GamePanel();
  toMain();
}

void UIController::OpenEditSkater(bool isOpen) {
  uiEditSkater->ShowRootMenu(isOpen);
  uiHeader->ShowNameBtn(isOpen);
  if (!isOpen) toMain();
}

void UIController::OpenEditTrick(bool isOpen) {
  cameraController->SetTabTrickPosition();
  uiEditTrick->Show(isOpen);
  if (isOpen) {
    if (skater) skater->IdleOnMenu();
    cameraController->SetTabTrickPosition();
  } else {
    toMain();
  }
}

void UIController::ShowMenuButtons(bool isShow) {
  if (uiMainMenu) uiMainMenu->ShowBtns(isShow);
}

// The header and back button are hidden while the editor is open; the device back key still
// reaches it through back().
void UIController::OpenEditPark(bool isOpen) {
  ShowHeader(!isOpen);
  Show(btnBack, !isOpen);
  uiEditPark->Show(isOpen);
  if (isOpen) {
    uiEditPark->StartDesign();
    return;
  }
  if (skater) skater->InitStepPlate();
  toMain();
}

void UIController::OpenOtherPark(bool isOpen) {
  uiOtherPark->ShowList(isOpen);
  if (isOpen) {
    cameraController->SetTabParkPosition();
  } else {
    toMain();
  }
}

// The order matters: the profile enters the new park before the park editor and the rider change
// to it, and OpenSkate then collects the new park's warps.
void UIController::GoOtherPark(int parkId) {
  DB& db = ProfileOf(*this);
  db.RemoveBots();
  db.EnterPark(parkId);
  parkEditor->ChangePark();
  if (skater) skater->ChangePark();
  OpenSkate();
  // Hides the list directly, since OpenOtherPark(false) would go through toMain and bring the menu
  // back over the ride.
  if (uiOtherPark->IsShown()) uiOtherPark->ShowList(false);
  if (ActParkBots && db.gameMode != DB::BATTLE) ActParkBots();
}

bool UIController::drawShowing() const {
  return cameraController->Mode() == ModeCamera::GACHA;
}

// A menu is whatever is left when the riding overlay is hidden, no draw plays and the rider is not
// tired. A missing rider counts as not tired.
bool UIController::IsMenu() const {
  if (Shown(goUiOnSkate)) return false;
  if (drawShowing()) return false;
  return !(skater && skater->IsTired());
}

bool UIController::trickEditorShown() const { return uiEditTrick->IsShown(); }

void UIController::SetSelector() {
  uiEditSkater->SetAllSelector(ProfileOf(*this).Textures);
}

void UIController::rental() {
  uiGacha->Rental();
}

void UIController::stopSkater() {
  if (skater) skater->StopSliding();
}

void UIController::pauseBots() {
  ProfileOf(*this).PauseBots();
}

void UIController::endPauseBots() {
  ProfileOf(*this).EndPauseBots();
}

void UIController::ShowHeader(bool isShow) {
  uiHeader->ShowHeader(isShow);
}

void UIController::ResetHeaderInfo() {
  uiHeader->ResetHeaderInfo();
}

bool UIController::IsDialogActive() const { return dialog->IsDialogActive(); }

void UIController::PutDialogOk(const std::string& text, Action actOk) {
  dialog->PutDialogOk(text);
  dialog->ActOk = std::move(actOk);
}

// Both actions are replaced, so a null one clears what an earlier question left; its button then
// just closes the box.
void UIController::PutDialogYesNo(const std::string& text, Action actYes, Action actNo) {
  dialog->PutDialogYesNo(text);
  dialog->ActYes = std::move(actYes);
  dialog->ActNo = std::move(actNo);
}

// The first match wins. Battle is tested before riding because ShowBattleUI turns on the riding
// overlay too, and a scene without a rider counts as riding.
std::string_view UIController::ScreenName() const {
  const DB& db = ProfileOf(*this);
  if (db.gameMode == DB::BATTLE) return "battle";
  if (drawShowing()) return "draw";
  if (onCapture) return "face-capture";
  if (Shown(goUiOnSkate) || !skater) return "riding";
  if (uiEditPark->IsShown()) return "park-editor";
  if (trickEditorShown()) return "trick-editor";
  if (uiOtherPark->IsShown()) return "other-parks";
  if (uiSetting->IsShown()) return "settings";
  if (uiClass->IsShown() || uiRank->IsShown()) return "class";
  if (uiVisitor->IsShown()) return "visitors";
  if (uiEx->IsShown()) return "ex";
  if (uiEditSkater->IsRootActive() || uiEditSkater->IsThmActive()) return "skater-editor";
  if (uiMainMenu->IsActive()) return "main-menu";
  return "riding";
}

// Runs the layout check each frame, which returns at once while the screen size is unchanged.
void UIController::Update() {
  // A resized window or a turned phone lays the screens out for their new shape.
  wideResolutionSupport();
  // The rider stands still on menu screens; in the trick editor it shows the tricks.
  if (IsMenu() && !trickEditorShown() && skater) skater->HoldStill();
  if (scene().System<kt::UiSystem>().input().backPressed()) back();
}
