// The editor screen's own flow: opening, the tool buttons, saving, leaving, the back key and the feedback of
// a selection.
#include "park/UIEditPark.h"

#include "core/DB.h"
#include "park/JibList.h"
#include "park/ParkCamera.h"
#include "park/ParkEditor.h"
#include "park/UIParkJibAddThm.h"
#include "park/UiVisibility.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/shell/BrawnManager.h"
#include "platform/shell/LanguageManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "ui/UIController.h"
#include "ui/UIHeader.h"

using ui_visibility::SetShown;
using ui_visibility::Shown;

namespace {

constexpr float kNarrowAspect = 1.777f;

void OnClick(kt::Button* b, std::function<void()> act) {
  if (b) b->onClick.AddListener(std::move(act));
}

}  // namespace

int32_t UIEditPark::TypeOfSpriteName(const std::string& name) {
  if (name.size() < 6) return -1;
  int32_t id = 0;
  for (size_t i = 3; i < 6; ++i) {
    if (name[i] < '0' || name[i] > '9') return -1;
    id = id * 10 + (name[i] - '0');
  }
  return id;
}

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
  OnClick(btnCaptureCancel, [this] { toCaptureCancel(); });
  OnClick(btnAddPopYes, [this] { toAddPopYes(); });
  OnClick(btnAddPopNo, [this] { toAddPopNo(); });
  OnClick(btnTexAll, [this] { toTex(); });
  OnClick(btnTexEach, [this] { toTex(); });
  OnClick(btnCoinHeader, [this] {
    if (uiHeader) uiHeader->ShowAddCoin();
  });
  for (size_t i = 0; i < btnsTabTex.size(); ++i) OnClick(btnsTabTex[i], [this, i] { toChangeTexTab(static_cast<int>(i)); });
  for (size_t j = 0; j < btnsThmTex.size(); ++j) OnClick(btnsThmTex[j], [this, j] { toChangeTex(static_cast<int>(j)); });
  thmsAddObject.assign(btnsThmObject.size(), nullptr);
  DBJib& stock = DB::instance().dbJib;
  for (size_t e = 0; e < btnsThmObject.size(); ++e) {
    OnClick(btnsThmObject[e], [this, e] { addJibSelect(static_cast<int>(e)); });
    thmsAddObject[e] = btnsThmObject[e]->GetComponent<UIParkJibAddThm>();
    if (thmsAddObject[e])
      if (const JibStockInfo* row = stock.GetStockInfo(TypeOfThumbnail(static_cast<int>(e)))) thmsAddObject[e]->SetNum(*row);
  }
}

void UIEditPark::Show(bool isShow) { SetShown(goScreen, isShow); }
bool UIEditPark::IsShown() const { return Shown(goScreen); }
bool UIEditPark::IsActive() const { return cameraController && cameraController->IsDesigning(); }

void UIEditPark::Start() {
  const DB& db = DB::instance();
  auto shiftX = [](kt::GameObject* o, float dx) {
    if (auto* r = o ? o->GetComponent<kt::RectTransform>() : nullptr) r->anchoredPosition.x += dx;
  };
  if (db.IsWide) {
    shiftX(RightBoard, -db.WideMargin);
    shiftX(AddBoard, -db.WideMargin);
    shiftX(btnUndo ? &btnUndo->gameObject() : nullptr, db.WideMargin);
    shiftX(btnRedo ? &btnRedo->gameObject() : nullptr, -db.WideMargin);
  }
  const glm::ivec2 screen = scene().System<kt::UiSystem>().screenSize();
  const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
  if (aspect < kNarrowAspect)
    for (kt::RectTransform* r : {rectBlackR, rectBlackL})
      if (r) r->anchoredPosition.x *= (kNarrowAspect - aspect) * 0.5f + 1.0f;
}

void UIEditPark::Update() {
  if (!IsActive() || !parkEditor->SelectTransform) return;
  if (scene().System<kt::UiSystem>().input().GetKeyDown(kt::Key::Z)) parkEditor->ToRemove();
}

int32_t UIEditPark::placedJibs() const { return parkEditor->jibList->GetJibsCount(); }

void UIEditPark::message(const std::string& chinese, const std::string& english) {
  if (uiController) uiController->PutDialogOk(kt::LanguageManager::Instance().Choose(chinese, english), {});
}

void UIEditPark::showUndoRedo() {
  SetShown(btnUndo, parkEditor->jibList->IsUndo());
  SetShown(btnRedo, parkEditor->jibList->IsRedo());
}

void UIEditPark::showButtons(bool isshow) {
  for (kt::Button* b : {btnEnd, btnAdd, btnRemove, btnMove, btnRot, btnCopy}) SetShown(b, isshow);
  SetShown(UndoRedoBoard, isshow);
  const bool noScale = parkEditor->SelectTransform && ParkEditor::HasNoScaleButton(parkEditor->SelectIdp);
  SetShown(btnScale, isshow && !noScale);
  SetShown(btnReserve, isshow);
}

void UIEditPark::StartDesign() {
  SetShown(RightBoard, true);
  SetShown(onNoSelectBoard, true);
  SetShown(UndoRedoBoard, true);
  SetShown(onSelectBoard, false);
  SetShown(goOutline, false);
  parkEditor->InitDesign();
  requestThumbnails();
  showButtons(true);
  SetShown(btnReserve, isChangeTex || parkEditor->jibList->IsUndo());
  showUndoRedo();
  if (cameraController) cameraController->SetDesignPosition(parkEditor->GetDistancePark());
  if (txAddPop)
    txAddPop->text = kt::LanguageManager::Instance().Choose("你确定要把它放在这里吗?", "Are you sure you want to place it here ?");
  ResetHeaderCoin();
}

void UIEditPark::ResetHeaderCoin() {
  if (txCoinHeaderNum) txCoinHeaderNum->text = std::to_string(kt::BrawnManager::Instance().Coins());
}

void UIEditPark::toCopy() {
  if (placedJibs() >= parkEditor->NumJibMax) {
    message("你不能再加了。对象的最大数量。", "You can't add more. Maximum number of objects.");
    return;
  }
  if (!parkEditor->Duplicate()) message("不能复制。请按[添加]键。", "This cannot be copied. Please use the [add] button.");
}

void UIEditPark::toReserve() {
  parkEditor->ReservePark();
  parkEditor->jibList->ResetAction();
  for (kt::Button* b : {btnReserve, btnUndo, btnRedo}) SetShown(b, false);
  isChangeTex = false;
  message("已保存", "Saved.");
}

void UIEditPark::toEnd() {
  // Leaving ends the selection too, so no gizmo or selected layer stays behind in the park.
  parkEditor->SelectEnd();
  for (kt::GameObject* o : {TextureBoard, AddBoard, RightBoard, goOutline, UndoRedoBoard}) SetShown(o, false);
  if (cameraController) cameraController->SetMenuPosition();
  parkEditor->End();
  if (uiController) uiController->OpenEditPark(false);
}

void UIEditPark::toUndo() { parkEditor->ToUnRedo(true); }
void UIEditPark::toRedo() { parkEditor->ToUnRedo(false); }

void UIEditPark::toCaptureCancel() {
  SetShown(captureBoard, false);
  SetShown(RightBoard, true);
  SetShown(UndoRedoBoard, true);
  if (cameraController) cameraController->SetSlider(true);
}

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
  if (parkEditor->SelectIdp < 0) return;
  SetShown(onNoSelectBoard, false);
  SetShown(onSelectBoard, true);
  SetShown(goOutline, true);
  if (cameraController) cameraController->SetGlow(false);
  SetShown(btnRot, true);
  SetShown(btnScale, !ParkEditor::HasNoScaleButton(parkEditor->SelectIdp));
  showUndoRedo();
}

void UIEditPark::SelectEndUI() {
  if (onNoSelectBoard && onNoSelectBoard->activeSelf()) return;
  SetShown(onNoSelectBoard, true);
  SetShown(onSelectBoard, false);
  SetShown(goOutline, false);
  if (cameraController) cameraController->SetGlow(true);
  if (parkEditor->SelectTransform && (Shown(texBankBoard) || Shown(texRailBoard) || Shown(texCtnBoard))) TapGround();
  parkEditor->SelectEnd();
  showUndoRedo();
  SetShown(btnReserve, true);
}

bool UIEditPark::OnCapture() const { return Shown(captureBoard); }

void UIEditPark::TapGround() {
  if (Shown(TextureBoard)) EndTex();
  showUndoRedo();
}
