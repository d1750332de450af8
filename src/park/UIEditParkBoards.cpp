// The editor screen's boards: adding a jib (thumbnails, the purchase popup) and the textures.
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "park/JibList.h"
#include "park/ParkCamera.h"
#include "park/ParkEditor.h"
#include "park/UIEditPark.h"
#include "park/UIParkJibAddThm.h"
#include "platform/render/OffscreenShot.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTheme.h"
#include "ui/ScreenLinks.h"
#include "ui/ScreenText.h"
#include "ui/ShowHide.h"

namespace {

// Jib thumbnails look at the jib from the front left, a little from above (ramps rise towards +z).
const glm::vec3 kThumbnailView{0.62f, -0.5f, 0.6f};
// Only the red, green and blue are used; toChangeTexTab puts one of the two alphas below in place
// of the fourth value.
const glm::vec4 kTabColor{0.0f, 0.02f, 0.08f, 1.0f};
constexpr float kTabChosenAlpha = 0.71f, kTabOtherAlpha = 0.55f;


// The thumbnail picture of an add-board button.
kt::Image* ThumbnailOf(kt::Button& button) {
  kt::GameObject* thm = button.gameObject().FindChild("thm");
  return thm ? thm->GetComponent<kt::Image>() : nullptr;
}

}  // namespace

// Runs once per screen: the flag is set before the loop, so later calls return at once. The shots
// are drawn into the textures the buttons already hold, so the popup, which borrows the same
// texture, shows the drawn jib too.
void UIEditPark::requestThumbnails() {
  if (thumbnailsRequested_) return;
  thumbnailsRequested_ = true;
  kt::OffscreenShots& shots = scene().System<kt::OffscreenShots>();
  for (size_t e = 0; e < btnsThmObject.size(); ++e) {
    const kt::GameObject* model = parkEditor->jibList->GetModel(TypeOfThumbnail(static_cast<int>(e)));
    const kt::Image* thumbnail = ThumbnailOf(*btnsThmObject[e]);
    if (!model || !thumbnail || !thumbnail->sprite) continue;
    kt::OffscreenShot shot;
    shot.subjects = {model};
    shot.view = kt::ShotView::Framing(shot.subjects, kThumbnailView, 30.0f, 1.0f);
    shot.target = thumbnail->sprite;
    shots.Request(std::move(shot));
  }
}

void UIEditPark::toAdd() {
  // With a limit of 20, the twentieth jib can still be placed and the call after it ends here with
  // the message.
  if (placedJibs() >= parkEditor->NumJibMax) {
    message("これ以上置けません。ジブの数が上限です。", "你不能再加了。对象的数量是最大的。", "You can't add more. The number of objects is the largest.");
    return;
  }
  const bool wasOpen = AddBoard && AddBoard->activeSelf();
  // The board covers the view: the orbit sliders go while it shows.
  cameraController->SetSlider(wasOpen);
  ResetHeaderCoin();
  showButtons(wasOpen);
  // Comes after showButtons, so that ADD stays on screen whether the board has just opened or
  // closed.
  show_hide::Show(btnAdd, true);
  show_hide::Show(AddBoard, !wasOpen);
}

void UIEditPark::addJibSelect(int e) {
  if (e < 0 || e >= static_cast<int>(btnsThmObject.size())) return;
  const kt::Image* thumbnail = ThumbnailOf(*btnsThmObject[e]);
  if (!thumbnail || !thumbnail->sprite) return;
  imgAddPopThm->sprite = thumbnail->sprite;
  // The type is taken from the texture's name, such as "thm005", and not from e. toAddPopYes and
  // exeAddJib work on the idAdd kept here.
  idAdd = TypeOfSpriteName(thumbnail->sprite->name);
  const JibStockInfo* r = ProfileOf(*this).dbJib.GetStockInfo(idAdd);
  if (!r) return;
  const bool free = r->Remain > 0 || r->Stock == DBJib::kUnlimitedStock;
  if (txAddPopCoinNum) {
    // This text is also the price that toAddPopYes reads back, so it must stay plain digits, and
    // "0" for a free jib even though it is then hidden. With Remain 0, a limited stock and Cost
    // 300 it reads "300"; with Remain 2 it reads "0".
    txAddPopCoinNum->text = free ? "0" : std::to_string(r->Cost);
    txAddPopCoinNum->gameObject().SetActive(!free);
  }
  show_hide::Show(goAddPopCoinThm, !free);
  show_hide::Show(addPop, true);
}

void UIEditPark::toAddPopYes() {
  const int32_t cost = txAddPopCoinNum ? std::atoi(txAddPopCoinNum->text.c_str()) : 0;
  // Too few coins leads to the coin panel; nothing is bought and the popup stays open.
  if (kt::ShellOf(*this).wallet.Coins() < cost) {
    kt::ShellOf(*this).panels.GetCoinsPanel();
    return;
  }
  if (cost <= 0) {
    exeAddJib();
    return;
  }
  // A paid jib is placed only in the success callback. BuyJib comes before exeAddJib there,
  // because exeAddJib reads the stock row again for the thumbnail's number. On failure nothing is
  // placed and the popup stays.
  ProfileOf(*this).UnlockJibSave(
      idAdd, cost,
      [this] {
        show_hide::Show(addPop, false);
        if (uiController) uiController->ResetHeaderInfo();
        ProfileOf(*this).dbJib.BuyJib(idAdd);
        exeAddJib();
      },
      [this] {
        if (uiController)
          uiController->PutDialogOk(screen_text::ByLang(ProfileOf(*this), "通信に失敗しました", "Failed to data connection."), {});
      });
}

void UIEditPark::toAddPopNo() { show_hide::Show(addPop, false); }

// The common end of the free and the paid way: it places the jib, closes popup and board, and
// brings back the tools and sliders that toAdd put away.
void UIEditPark::exeAddJib() {
  parkEditor->AppearJib(idAdd, true);
  show_hide::Show(addPop, false);
  show_hide::Show(AddBoard, false);
  showButtons(true);
  show_hide::Show(btnAdd, true);
  cameraController->SetSlider(true);
  UpdateAddBoardInfo(idAdd);
  ResetHeaderCoin();
}

void UIEditPark::UpdateAddBoardInfo(int32_t idp) {
  const JibStockInfo* row = ProfileOf(*this).dbJib.GetStockInfo(idp);
  if (!row) return;
  for (UIParkJibAddThm* thm : thmsAddObject)
    if (thm && thm->id == idp) thm->SetNum(*row);
}

void UIEditPark::EndTex() {
  showButtons(true);
  // Must be tested before the board is hidden: the sliders return only if this board was the one
  // covering them.
  if (TextureBoard && TextureBoard->activeSelf()) cameraController->SetSlider(true);
  show_hide::Show(TextureBoard, false);
}

// Opens on the ground tab: it is the one whose textures show in the park.
void UIEditPark::toTex() {
  if (TextureBoard && TextureBoard->activeSelf()) {
    EndTex();
    return;
  }
  showButtons(false);
  cameraController->SetSlider(false);  // the board covers them
  show_hide::Show(TextureBoard, true);
  for (kt::Button* tab : btnsTabTex) show_hide::Show(tab, true);
  // No tab has this number, so the next call cannot return early when the ground tab was also the
  // last one open.
  nowTabTex = -1;
  toChangeTexTab(0);
}

void UIEditPark::toChangeTexTab(int ti) {
  if (ti == nowTabTex) return;
  for (size_t i = 0; i < imgsTabTex.size(); ++i) {
    const bool chosen = static_cast<int>(i) == ti;
    if (imgsTabTex[i]) imgsTabTex[i]->color = glm::vec4(glm::vec3(kTabColor), chosen ? kTabChosenAlpha : kTabOtherAlpha);
    // The backgrounds differ little; the chosen tab's label stands out in the accent colour.
    if (kt::GameObject* label = imgsTabTex[i] ? imgsTabTex[i]->gameObject().FindChild("Text") : nullptr)
      label->GetComponent<kt::Text>()->color = chosen ? kt::theme::kAccent : kt::theme::kText;
  }
  // Tabs 0, 1 and 2 share one board of textures; nowTabTex tells toChangeTex which of them a
  // texture is meant for.
  show_hide::Show(texBankBoard, ti < 3);
  show_hide::Show(texRailBoard, ti == 3);
  show_hide::Show(texCtnBoard, ti == 4);
  nowTabTex = ti;
}

void UIEditPark::toChangeTex(int j) {
  parkEditor->ToChangeTex(nowTabTex, j);
  isChangeTex = true;
}
