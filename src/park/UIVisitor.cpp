/*
 * Builds the visitor rows from the profile's Visitors and shows or hides their panel. SetInfo and
 * Update both compare the profile's VisitArrivals with the value stored at the last build, and
 * call MakeList only when they differ or nothing was built yet. Update does this only for a list
 * already built and on screen; a hidden one waits for the next SetInfo.
 */
#include "park/UIVisitor.h"
#include "core/ProfileLink.h"

#include "core/DB.h"
#include "park/UIPopGoPark.h"
#include "park/UIVisitorBar.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ScreenText.h"
#include "ui/ShowHide.h"

using screen_text::ByLang;

void UIVisitor::SetInfo() {
  show_hide::Show(goClose, false);
  if (!built_ || shownArrivals_ != ProfileOf(*this).VisitArrivals) MakeList();
}

// Visits taken from the server while the list is open join it at once.
void UIVisitor::Update() {
  if (built_ && shownArrivals_ != ProfileOf(*this).VisitArrivals && IsShown()) MakeList();
}

void UIVisitor::MakeList() {
  if (!goListContent) return;
  const DB& db = ProfileOf(*this);
  // Read before the first build only: later the content holds the grown height, and starting from
  // that would make the list longer with each rebuild.
  if (!built_) viewHeight_ = goListContent->sizeDelta.y;
  built_ = true;
  shownArrivals_ = db.VisitArrivals;
  txVisitorNum->text = std::to_string(db.CurrentVisitor);
  for (const auto& row : goListContent->gameObject().children()) {
    row->SetName("");  // the new rows take the names while the old wait for the end of the frame
    scene().Destroy(*row);
  }
  if (txEmpty) {
    txEmpty->text = ByLang(ProfileOf(*this), "友達の visits フォルダから届いた訪問がここに並びます",
                           "Visits your friends send back, copied into your visits folder, show here.");
    txEmpty->gameObject().SetActive(db.Visitors.empty());
  }
  if (!pfbBar) return;
  float h = viewHeight_;
  const glm::vec2 base = pfbBar->GetComponent<kt::RectTransform>()->anchoredPosition;
  for (size_t i = 0; i < db.Visitors.size(); ++i) {
    const VisitorInfo& vi = db.Visitors[i];
    kt::GameObject& row = scene().Instantiate(*pfbBar, &goListContent->gameObject());
    row.SetName("barVisitor" + std::to_string(i));
    row.SetActive(true);
    // The first row's centre offset is half a row, so rows 0, 1 and 2 sit 75, 225 and 375 below
    // the template's position.
    row.GetComponent<kt::RectTransform>()->anchoredPosition = base - glm::vec2(0.0f, static_cast<float>(i) * kRow + kRow * 0.5f);
    UIVisitorBar* bar = row.GetComponent<UIVisitorBar>();
    bar->SetInfo(vi);
    // Holds its own copy of the visit, because the profile's list can be replaced while the row
    // still exists.
    bar->TapAction = [this, vi] {
      uiPopGoPark->ShowPopup(vi.IsOpen, vi.VisitorName, vi.VisitorDisplayName, vi.VisitorWear, vi.VisitorTrick, nullptr);
    };
    // With 7 visitors the rows 5 and 6 add 150 each, making the content 300 higher than the view;
    // up to 5 leave it unchanged.
    if (static_cast<int>(i) >= kRowsInView) h += kRow;
  }
  uiPopGoPark->ActChangePark = [this] { Show(false); };
  goListContent->sizeDelta.y = h;
  goListContent->anchoredPosition.y = -h / 2.0f;
}

void UIVisitor::ResetTextOnClose() {
  txCloseA->text = ByLang(ProfileOf(*this), "パークを公開しよう", "Let's release the park");
  if (txCloseB)
    txCloseB->text = ByLang(ProfileOf(*this), "他の人が遊びに来ます\n獲得したEXは共有されます\n公開は[EDIT PARK]へ",
                            "Other skaters comes to play.\nThe acquired EX is shared.\nRelease from [EDIT PARK]");
}

void UIVisitor::Show(bool isShow) {
  show_hide::Show(goVisitor, isShow);
  // Closing the panel takes the popup along, whichever way the panel is closed.
  if (!isShow) ClosePop();
}

bool UIVisitor::IsShown() const { return show_hide::Shown(goVisitor); }

bool UIVisitor::IsPopOpen() const { return uiPopGoPark->IsPop(); }

void UIVisitor::ClosePop() {
  uiPopGoPark->ToPopClose();
}
