// The editor screen's own flow: opening, the tool buttons, saving, leaving, the back key and the feedback of
// a selection.
#include "park/UIEditPark.h"
#include "core/ProfileLink.h"

#include "core/DB.h"
#include "park/JibList.h"
#include "park/ParkCamera.h"
#include "park/ParkEditor.h"
#include "park/ParkSharing.h"
#include "park/UIParkJibAddThm.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "skater/Skater.h"
#include "ui/ScreenLinks.h"
#include "ui/ScreenText.h"
#include "ui/ShowHide.h"
#include "ui/UIHeader.h"

using show_hide::OnClick;

namespace {

// On screen: itself and every parent active (undo and redo sit in a board that hides with the tools).
bool Shown(const kt::GameObject* o) { return o && o->activeInHierarchy(); }
bool Shown(const kt::Button* b) { return b && b->gameObject().activeInHierarchy(); }

}  // namespace

// Builds the number digit by digit: "thm511" gives 5, 51, then 511, and "thm045" gives 45. A name
// under six characters or with a non-digit in those places gives -1; what follows the sixth
// character is ignored.
int32_t UIEditPark::TypeOfSpriteName(const std::string& name) {
  if (name.size() < 6) return -1;
  int32_t id = 0;
  for (size_t i = 3; i < 6; ++i) {
    if (name[i] < '0' || name[i] > '9') return -1;
    id = id * 10 + (name[i] - '0');
  }
  return id;
}

// Connects the buttons to their handlers. The handlers hold this screen's pointer, so the screen
// must outlive the clicks.
void UIEditPark::Init() {
  OnClick(btnMove, [this] { parkEditor->ToMove(); });
  OnClick(btnRot, [this] { parkEditor->ToRot(); });
  OnClick(btnScale, [this] { parkEditor->ToScale(); });
  OnClick(btnAdd, [this] { toAdd(); });
  OnClick(btnRemove, [this] { parkEditor->ToRemove(); });
  OnClick(btnCopy, [this] { toCopy(); });
  OnClick(btnReserve, [this] { toReserve(); });
  OnClick(btnUndo, [this] { toUndo(); });
  OnClick(btnRedo, [this] { toRedo(); });
  OnClick(btnEnd, [this] { toEnd(); });
  OnClick(btnRideHere, [this] { toRideHere(); });
  OnClick(btnCapture, [this] { toCapture(); });
  OnClick(btnCaptureCancel, [this] { toCaptureCancel(); });
  OnClick(btnAddPopYes, [this] { toAddPopYes(); });
  OnClick(btnAddPopNo, [this] { toAddPopNo(); });
  OnClick(btnTexAll, [this] { toTex(); });
  OnClick(btnTexEach, [this] { toTex(); });
  OnClick(btnCoinHeader, [this] {
    if (uiHeader) uiHeader->ShowAddCoin();
  });
  // The index is captured by value, so a button keeps its own number after the loop has moved on.
  for (size_t i = 0; i < btnsTabTex.size(); ++i) OnClick(btnsTabTex[i], [this, i] { toChangeTexTab(static_cast<int>(i)); });
  for (size_t j = 0; j < btnsThmTex.size(); ++j) OnClick(btnsThmTex[j], [this, j] { toChangeTex(static_cast<int>(j)); });
  // Sized first, so that it can be filled by index and stays in step with btnsThmObject; a
  // thumbnail without the component leaves a null.
  thmsAddObject.assign(btnsThmObject.size(), nullptr);
  DBJib& stock = ProfileOf(*this).dbJib;
  for (size_t e = 0; e < btnsThmObject.size(); ++e) {
    OnClick(btnsThmObject[e], [this, e] { addJibSelect(static_cast<int>(e)); });
    thmsAddObject[e] = btnsThmObject[e]->GetComponent<UIParkJibAddThm>();
    // The stock is looked up by type, not by position: thumbnail 47 asks for type 502. A type
    // without a stock row leaves the number as it was built.
    if (thmsAddObject[e])
      if (const JibStockInfo* row = stock.GetStockInfo(TypeOfThumbnail(static_cast<int>(e)))) thmsAddObject[e]->SetNum(*row);
  }
}

void UIEditPark::Show(bool isShow) { show_hide::Show(goScreen, isShow); }
bool UIEditPark::IsShown() const { return Shown(goScreen); }
// Asks the camera, not the canvas: IsShown can differ from it, as when the screen object is hidden
// while the camera is still designing.
bool UIEditPark::IsActive() const { return cameraController->IsDesigning(); }

void UIEditPark::Start() {
  wide_.Add(RightBoard, -1.0f);
  wide_.Add(AddBoard, -1.0f);
  wide_.Add(btnUndo ? &btnUndo->gameObject() : nullptr, 1.0f);
  wide_.Add(btnRedo ? &btnRedo->gameObject() : nullptr, -1.0f);
  wide_.Place(ProfileOf(*this).CurrentWideMargin());
}

void UIEditPark::Update() {
  // Placed again in each update, so a changed margin takes effect while the screen is open.
  wide_.Place(ProfileOf(*this).CurrentWideMargin());
  // Without a selection there is nothing for the remove key to act on.
  if (!IsActive() || !parkEditor->SelectTransform) return;
  if (scene().System<kt::UiSystem>().input().GetKeyDown(kt::Key::Z)) parkEditor->ToRemove();
}

int32_t UIEditPark::placedJibs() const { return parkEditor->jibList->GetJibsCount(); }

void UIEditPark::message(const std::string& japanese, const std::string& chinese, const std::string& english) {
  // The inner call picks Chinese or English by the interface language, and the outer one sets that
  // against the Japanese text. Without the menus around the screen no message appears.
  if (uiController) uiController->PutDialogOk(screen_text::ByLang(ProfileOf(*this), japanese, screen_text::ByInterface(kt::ShellOf(*this).language, chinese, english)), {});
}

void UIEditPark::showUndoRedo() {
  show_hide::Show(btnUndo, parkEditor->jibList->IsUndo());
  show_hide::Show(btnRedo, parkEditor->jibList->IsRedo());
}

// Shows or hides the tools together. The undo and redo buttons are reached through their board, so
// their own state is left to showUndoRedo.
void UIEditPark::showButtons(bool isshow) {
  for (kt::Button* b : {btnEnd, btnAdd, btnRemove, btnMove, btnRot, btnCopy}) show_hide::Show(b, isshow);
  show_hide::Show(UndoRedoBoard, isshow);
  // Scale stays hidden for a selected type that has no scale button, even when the other tools are
  // shown.
  const bool noScale = parkEditor->SelectTransform && ParkEditor::HasNoScaleButton(parkEditor->SelectIdp);
  show_hide::Show(btnScale, isshow && !noScale);
  show_hide::Show(btnReserve, isshow);
}

// Brings the screen to its state with nothing selected. The later steps narrow what the earlier
// ones showed, so their order matters.
void UIEditPark::StartDesign() {
  show_hide::Show(RightBoard, true);
  show_hide::Show(onNoSelectBoard, true);
  show_hide::Show(UndoRedoBoard, true);
  show_hide::Show(onSelectBoard, false);
  show_hide::Show(goOutline, false);
  parkEditor->InitDesign();
  requestThumbnails();
  showButtons(true);
  // Must follow showButtons, which has just shown the save button whatever the state. Here it
  // stays visible if a texture was changed or there is a step to undo.
  show_hide::Show(btnReserve, isChangeTex || parkEditor->jibList->IsUndo());
  showUndoRedo();
  cameraController->SetDesignPosition(parkEditor->GetDistancePark());
  if (txAddPop)
    txAddPop->text = screen_text::ByLang(ProfileOf(*this), "ここに置きますか？", screen_text::ByInterface(kt::ShellOf(*this).language, "你确定要把它放在这里吗?", "Are you sure you want to place it here ?"));
  ResetHeaderCoin();
}

void UIEditPark::ResetHeaderCoin() {
  txCoinHeaderNum->text = std::to_string(kt::ShellOf(*this).wallet.Coins());
}

void UIEditPark::toCopy() {
  // Checked before duplicating, so that a full park gets its own message; a refusal by Duplicate
  // is explained separately below.
  if (placedJibs() >= parkEditor->NumJibMax) {
    message("これ以上置けません。ジブの数が上限です。", "你不能再加了。对象的最大数量。", "You can't add more. Maximum number of objects.");
    return;
  }
  if (!parkEditor->Duplicate()) message("これはコピーできません。［追加］を使ってください。", "不能复制。请按[添加]键。", "This cannot be copied. Please use the [add] button.");
}

void UIEditPark::toReserve() {
  // A save that failed (a full disk) keeps the edit and the save button, so that a later save can succeed.
  if (!parkEditor->ReservePark()) {
    message("保存できませんでした。ディスクの空きを作ってから、もう一度保存してください。", "无法保存。请腾出磁盘空间后再保存。", "The park could not be saved. Free some disk space and save again.");
    return;
  }
  // Reached after a successful save alone: the action history, the three buttons and the texture
  // flag are reset together, since they all stand for unsaved work.
  parkEditor->jibList->ResetAction();
  for (kt::Button* b : {btnReserve, btnUndo, btnRedo}) show_hide::Show(b, false);
  isChangeTex = false;
  message("保存しました", "已保存", "Saved.");
}

void UIEditPark::toEnd() {
  // Leaving ends the selection too, so no gizmo or selected layer stays behind in the park.
  parkEditor->SelectEnd();
  for (kt::GameObject* o : {TextureBoard, AddBoard, RightBoard, goOutline, UndoRedoBoard}) show_hide::Show(o, false);
  show_hide::Show(btnRideHere, false);
  cameraController->SetMenuPosition();
  parkEditor->End();
  // Told last, when the selection, boards and camera have already been put back.
  if (uiController) uiController->OpenEditPark(false);
}

// Needs a selected jib and the surrounding menus, because riding is opened through the controller.
void UIEditPark::toRideHere() {
  if (!parkEditor->SelectTransform || !uiController) return;
  // Worked out before toEnd, which ends the selection this place is taken from.
  const auto [start, heading] = parkEditor->RideUpTo(*parkEditor->SelectTransform);
  toEnd();
  // The rider first, so that the riding screen's chase camera starts behind it.
  if (Skater* player = ProfileOf(*this).Skaters.empty() ? nullptr : ProfileOf(*this).Skaters.front()) {
    player->transform().SetPosition(start);
    // The skater's own heading and the transform get the same angle, so the two agree when riding
    // starts.
    player->yy = heading;
    player->transform().SetEulerAngles({0.0f, heading, 0.0f});
    // Clears the speed left from earlier riding, which would otherwise carry the rider away from
    // the start.
    if (player->Rigi) player->Rigi->SetVelocity(glm::vec3(0.0f));
  }
  // Comes after toEnd, whose closing of the editor would otherwise follow the opening of the
  // riding screen.
  uiController->OpenSkate();
  uiController->ShowMenuButtons(false);
}

void UIEditPark::toUndo() { parkEditor->ToUnRedo(true); }
void UIEditPark::toRedo() { parkEditor->ToUnRedo(false); }

void UIEditPark::toCapture() {
  // The visible save button serves as the sign of unsaved changes. SelectEndUI shows it too, so a
  // save can run here with nothing changed.
  if (!uiController) return;
  // What is shared is the park as saved: changes not yet saved are saved first.
  if (Shown(btnReserve)) toReserve();
  park_sharing::ShareFromScreen(scene(), *uiController, false);
}

void UIEditPark::toCaptureCancel() {
  show_hide::Show(captureBoard, false);
  show_hide::Show(RightBoard, true);
  show_hide::Show(UndoRedoBoard, true);
  cameraController->SetSlider(true);
}

// Handles one thing per press, the first match from the top. Undo stands before the boards and the
// selection, so while its button is on screen the key undoes steps, and it leaves the editor when
// none of the cases applies.
void UIEditPark::BackAction() {
  if (Shown(addPop)) {  // the question over the add board goes first
    toAddPopNo();
  } else if (Shown(btnUndo)) {
    toUndo();
  } else if (Shown(captureBoard)) {
    toCaptureCancel();
  } else if (Shown(AddBoard)) {
    toAdd();
  } else if (Shown(TextureBoard)) {
    EndTex();
  } else if (Shown(onSelectBoard)) {
    SelectEndUI();
  } else {
    toEnd();
  }
}

void UIEditPark::Select() {
  // A negative type means no jib is selected, and the boards stay as they are.
  if (parkEditor->SelectIdp < 0) return;
  show_hide::Show(onNoSelectBoard, false);
  show_hide::Show(onSelectBoard, true);
  show_hide::Show(btnRideHere, true);
  show_hide::Show(goOutline, true);
  cameraController->SetGlow(false);
  show_hide::Show(btnRot, true);
  show_hide::Show(btnScale, !ParkEditor::HasNoScaleButton(parkEditor->SelectIdp));
  showUndoRedo();
}

void UIEditPark::SelectEndUI() {
  // The no-selection board doubles as the mark that the selection has already ended, so a repeated
  // call, even one made during SelectEnd below, does nothing. It asks for the board's own state,
  // which a hidden parent does not change.
  if (onNoSelectBoard && onNoSelectBoard->activeSelf()) return;
  show_hide::Show(onNoSelectBoard, true);
  show_hide::Show(onSelectBoard, false);
  show_hide::Show(btnRideHere, false);
  show_hide::Show(goOutline, false);
  cameraController->SetGlow(true);
  // Must run before SelectEnd, as the condition still needs the selected jib. It closes the
  // texture board if one of the jib texture boards is on screen.
  if (parkEditor->SelectTransform && (Shown(texBankBoard) || Shown(texRailBoard) || Shown(texCtnBoard))) TapGround();
  parkEditor->SelectEnd();
  showUndoRedo();
  // Shown without asking whether the jib was changed, unlike in StartDesign.
  show_hide::Show(btnReserve, true);
}

bool UIEditPark::OnCapture() const { return Shown(captureBoard); }

// Closes an open texture board and refreshes undo and redo; it does not end the selection itself,
// which SelectEndUI does after calling it.
void UIEditPark::TapGround() {
  if (Shown(TextureBoard)) EndTex();
  showUndoRedo();
}
