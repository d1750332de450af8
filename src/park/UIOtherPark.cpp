/*
 * Shows other players' parks in two grids, new and picked, and opens a popup for the one pressed.
 * Parks come from files in the data folder, read a portion per frame, and from the online session
 * if there is one; mergeParks joins them into parks_ and into the DB's rows, from which MakeList
 * builds the cells. Update drives the reading, notices a new online list and rebuilds the visible
 * grid. It also asks for the pictures of cells in view and puts them in once decoded.
 */
#include "park/UIOtherPark.h"
#include "core/ProfileLink.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "core/DB.h"
#include "park/OnlineSession.h"
#include "park/ParkPicks.h"
#include "park/ParkSharing.h"
#include "park/UIPopGoPark.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/store/DataFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "ui/ScreenLinks.h"
#include "ui/ScreenText.h"
#include "ui/ShowHide.h"

using screen_text::ByLang;
using show_hide::OnClick;
using show_hide::Show;
using show_hide::Shown;

namespace {
constexpr float kChosenAlpha = 1.0f;
constexpr float kOtherAlpha = 0.5f;
const glm::vec4 kNoPicture{0.17f, 0.20f, 0.26f, 0.92f};

void SetAlpha(kt::Text* text, float alpha) {
  if (text) text->color = glm::vec4(1.0f, 1.0f, 1.0f, alpha);
}
}  // namespace

void UIOtherPark::bind() {
  // ShowOtherParks calls this whenever it runs; the flag keeps the buttons from being bound a
  // second time.
  if (bound_) return;
  bound_ = true;
  OnClick(btnTabNew, [this] { toTabNew(); });
  OnClick(btnTabPick, [this] { toTabPick(); });
  OnClick(btnShare, [this] {
    park_sharing::ShareFromScreen(scene(), *uiController, true);
  });
  OnClick(btnTakeDown, [this] {
    if (!online()) return;
    // The callback uses the controller and the profile and nothing of this screen; both must still
    // exist when the answer comes.
    online()->TakeDown([screens = uiController.get(), &profile = ProfileOf(*this)](bool ok) {
      screens->PutDialogOk(ok ? ByLang(profile, "パークをサーバーから下ろしました", "Your park is off the server.")
                              : ByLang(profile, "サーバーに届きませんでした", "The server could not be reached."),
                           nullptr);
    });
  });
}

OnlineSession* UIOtherPark::online() { return scene().System<OnlineLink>().session; }

void UIOtherPark::Update() {
  btnTakeDown->gameObject().SetActive(online() != nullptr);
  // Read returns true once the folder is done. Only then are the parks merged and, if the screen
  // is open, its grid built anew.
  if (reading_ && reading_->Read(kBytesPerFrame)) {
    finishReading();
    if (IsActive()) rebuildLists();
  }
  takePictures();
  askPictures();
  if (!online() || online()->ParksVersion() == onlineVersion_) return;
  onlineVersion_ = online()->ParksVersion();
  const auto& parks = online()->Parks();
  const auto pictured = std::count_if(parks.begin(), parks.end(), [](const SharedPark& p) { return !p.picture.empty(); });
  kt::LogDebug("Other parks: " + std::to_string(parks.size()) + " online, " + std::to_string(pictured) + " with a picture");
  mergeParks();
  if (IsActive()) rebuildLists();
}

void UIOtherPark::rebuildLists() {
  // An empty image list is what makes a tab build its grid again, so both are cleared first: the
  // visible tab rebuilds now, the other when it is next opened.
  imgThms.clear();
  imgThmsPick.clear();
  if (Shown(goNew)) toTabNew();
  else toTabPick();
}

void UIOtherPark::ShowOtherParks(bool isshow) {
  bind();
  Show(goOther, isshow);
  if (isshow) toTabPick();
  else ClosePop();
}

bool UIOtherPark::IsActive() const { return Shown(goOther); }

bool UIOtherPark::IsPopOpen() const { return uiPopGoPark->IsPop(); }

void UIOtherPark::ClosePop() {
  uiPopGoPark->ToPopClose();
}

void UIOtherPark::showTab(bool isNew) {
  // Read before the two Show calls change it. Pressing the tab that is already open leaves the
  // label colours alone.
  const bool otherWasShown = Shown(isNew ? goPick : goNew);
  Show(goNew, isNew);
  Show(goPick, !isNew);
  if (otherWasShown) {
    SetAlpha(isNew ? txTabNew : txTabPick, kChosenAlpha);
    SetAlpha(isNew ? txTabPick : txTabNew, kOtherAlpha);
  }
}

void UIOtherPark::toTabNew() {
  showTab(true);
  DB& db = ProfileOf(*this);
  // A first visit always loads. Later the DB's timer decides, but not while a reading is under
  // way, since loadParks would start it over.
  const bool due = !loaded_ || (!reading_ && db.IsTimeUpdateParkList());
  if (due) loadParks();
  if ((imgThms.empty() || due) && goContentNew) MakeList(*goContentNew, imgThms, kNewPlaces, db.ListParkInfoNew);
  showEmptyNote(true);
}

void UIOtherPark::toTabPick() {
  showTab(false);
  if (!loaded_) loadParks();
  if (imgThmsPick.empty() || picksChanged_) {
    picksChanged_ = false;
    DB& db = ProfileOf(*this);
    std::vector<std::vector<std::string>> picked;
    // The outer loop runs over the picks, so the grid keeps their order and not that of the new
    // parks. A pick whose park is not in the rows at present gets no cell.
    for (const std::string& id : park_picks::Picks())
      for (const std::vector<std::string>& row : db.ListParkInfoNew)
        if (row[0] == id) picked.push_back(row);
    db.SetPickedParks(std::move(picked));
    if (goContentPick) MakeList(*goContentPick, imgThmsPick, kPickPlaces, db.ListParkInfoPick);
  }
  showEmptyNote(false);
}

void UIOtherPark::showEmptyNote(bool isNew) {
  if (!txEmpty) return;
  const DB& db = ProfileOf(*this);
  // No note while files are still being read, as parks may yet appear.
  const bool empty = (isNew ? db.ListParkInfoNew : db.ListParkInfoPick).empty() && !reading_;
  txEmpty->text = isNew ? ByLang(ProfileOf(*this), "友達のパークのファイルを shared-parks フォルダに入れよう",
                                 "Put a friend's park file into your shared-parks folder.")
                        : ByLang(ProfileOf(*this), "NEW のパークを PICK するとここに並びます", "Parks you PICK in NEW stand here.");
  txEmpty->gameObject().SetActive(empty);
}

// Makes num cells however many rows there are; cells past the last row have no name or picture,
// and pressing them does nothing.
void UIOtherPark::MakeList(kt::RectTransform& content, std::vector<kt::Image*>& listImg, int num,
                           const std::vector<std::vector<std::string>>& rows) {
  content.sizeDelta.y = kCell;
  content.anchoredPosition.y = 0.0f;
  for (const auto& child : content.gameObject().children()) scene().Destroy(*child);
  listImg.clear();
  if (!pfbThm) return;
  const bool isNew = &content == goContentNew;
  const glm::vec2 base = pfbThm->GetComponent<kt::RectTransform>()->anchoredPosition;
  // Centres the rows on the prefab's position. With 12 cells in 3 columns this is (12 - 3) / 3 ×
  // 0.5 = 1.5, so the four rows lie 1.5, 0.5, -0.5 and -1.5 cells from it.
  const float middleRow = static_cast<float>((num - kColumns) / kColumns) * 0.5f;
  float h = kCell;
  for (int i = 0; i < num; ++i) {
    kt::GameObject& thm = scene().Instantiate(*pfbThm, &content.gameObject());
    thm.SetName((isNew ? "thmNew" : "thmPick") + std::to_string(i));
    thm.SetActive(true);
    thm.GetComponent<kt::RectTransform>()->anchoredPosition =
        base + glm::vec2(static_cast<float>(i % kColumns) * kCell,
                         -(static_cast<float>(i / kColumns) - middleRow) * kCell);
    kt::GameObject* picture = thm.FindChild("imgThm");
    kt::Image* image = picture ? picture->GetComponent<kt::Image>() : nullptr;
    listImg.push_back(image);
    const bool filled = i < static_cast<int>(rows.size());
    if (image) {
      image->sprite = filled ? pictureOf(rows[i][0]) : nullptr;
      image->color = image->sprite ? glm::vec4(1.0f) : kNoPicture;
    }
    if (kt::GameObject* label = thm.FindChild("txThm"))
      label->GetComponent<kt::Text>()->text = filled ? rows[i][1] : "";
    if (auto* button = thm.GetComponent<kt::Button>()) {
      // The row is looked up at the moment of the press, because the DB's lists can change after
      // the grid was built; hence the range check here. The picture, too, is the one the cell has
      // by then.
      button->onClick.AddListener([this, isNew, i, image] {
        const DB& db = ProfileOf(*this);
        const auto& list = isNew ? db.ListParkInfoNew : db.ListParkInfoPick;
        if (i >= static_cast<int>(list.size())) return;
        idSelectPark = i;
        const std::vector<std::string> row = list[i];
        uiPopGoPark->ShowPopup(true, row[0], row[1], row[2], row[3], image ? image->sprite : nullptr);
      });
    }
    // Adds a cell's height at the first cell of each row after the first: 12 cells in 3 columns
    // add at 3, 6 and 9, for four cells in all.
    if (i >= kColumns && i % kColumns == 0) h += kCell;
  }
  uiPopGoPark->ActChangePark = [this] { ShowOtherParks(false); };
  content.sizeDelta.y = h;
  content.anchoredPosition.y = -h / 2.0f;
}

// The pointer leads into parks_ and is good only until mergeParks fills that list again. If an
// owner has two parks, the first in the list is returned, which is the newer one when online
// sorting applies.
const SharedPark* UIOtherPark::parkRead(const std::string& userId) const {
  for (const SharedPark& park : parks_)
    if (park.owner.userId == userId) return &park;
  return nullptr;
}

const SharedPark* UIOtherPark::FindPark(const std::string& userId) {
  if (!loaded_) loadParks();
  // Parks already merged are tried first, so the rest of the folder is read only if the park is
  // not among them.
  if (const SharedPark* park = parkRead(userId)) return park;
  if (!reading_) return nullptr;
  // Reads to the end within this call, in larger portions than Update uses, so the caller waits
  // but gets a definite answer.
  while (!reading_->Read(SharedPark::kMaxFileBytes)) {
  }
  finishReading();
  return parkRead(userId);
}

void UIOtherPark::loadParks() {
  // Means that loading has begun, not that the parks are there; reading_ tells whether files are
  // still to come.
  loaded_ = true;
  if (online()) online()->RefreshParks();
  reading_.emplace(kt::DataFolder::Path(), ProfileOf(*this).UserID);
  // A folder of a few files is read at once; a larger one goes on in the frames to come.
  if (reading_->Read(kBytesPerFrame)) finishReading();
}

void UIOtherPark::finishReading() {
  // The parks are copied out first, because the next line destroys the reader.
  folderParks_ = reading_->Parks();
  reading_.reset();
  ProfileOf(*this).SetTimeUpdateParkList(true);
  mergeParks();
}

void UIOtherPark::mergeParks() {
  DB& db = ProfileOf(*this);
  // Starts from the folder's parks alone each time, so parks from an earlier online list do not
  // pile up.
  parks_ = folderParks_;
  if (online()) {
    for (const SharedPark& park : online()->Parks()) parks_.push_back(park);
    // Applies to the joined list, so a hidden owner's park from the folder goes as well.
    std::erase_if(parks_, [this](const SharedPark& park) { return online()->IsHidden(park.owner.userId); });
    // Newest first; at equal times a folder park stays ahead of an online one. Without a session
    // the folder's order is kept.
    std::stable_sort(parks_.begin(), parks_.end(), [](const SharedPark& a, const SharedPark& b) { return a.time > b.time; });
  }
  // The parks may have new pictures: those being decoded are dropped when they come.
  pictures_.clear();
  asked_.clear();
  std::vector<std::vector<std::string>> rows;
  // The order inside a row is fixed: id, shown name, wear, trick. MakeList, the picks and the
  // popup read them by position.
  rows.reserve(parks_.size());
  for (const SharedPark& park : parks_)
    rows.push_back({park.owner.userId, park.owner.ShownName(), park.owner.wear, park.owner.trick});
  db.SetParkList(std::move(rows));
  // The picked rows are copies of the old ones, so the pick tab has to gather them again.
  picksChanged_ = true;
}

std::shared_ptr<kt::Texture> UIOtherPark::pictureOf(const std::string& userId) const {
  const auto it = pictures_.find(userId);
  return it == pictures_.end() ? nullptr : it->second;
}

void UIOtherPark::askPictures() {
  if (!IsActive()) return;
  const bool isNew = Shown(goNew);
  kt::RectTransform* content = isNew ? goContentNew : goContentPick;
  // The scroll list sits on the content's parent; without it there is no telling which cells are
  // in view, and nothing is asked.
  kt::GameObject* window = content ? content->gameObject().parent() : nullptr;
  kt::ScrollList* list = window ? window->GetComponent<kt::ScrollList>() : nullptr;
  if (!list) return;
  const DB& db = ProfileOf(*this);
  const auto& rows = isNew ? db.ListParkInfoNew : db.ListParkInfoPick;
  const auto& images = isNew ? imgThms : imgThmsPick;
  for (size_t i = 0; i < images.size() && i < rows.size(); ++i) {
    const std::string& owner = rows[i][0];
    if (!images[i] || pictures_.contains(owner) || asked_.contains(owner) || !list->Shows(images[i]->rectTransform()))
      continue;
    const SharedPark* park = parkRead(owner);
    if (!park || park->picture.empty()) {
      // A null entry marks the owner as settled, so the park is not searched for again in the next
      // frame.
      pictures_[owner] = nullptr;
      continue;
    }
    if (!decoder_) decoder_ = std::make_shared<kt::PictureDecoder>(SharedPark::kMaxPictureSide);
    // The ticket lets takePictures tell this request from an older one for the same owner.
    asked_[owner] = decoder_->Ask(owner, park->picture);
  }
}

void UIOtherPark::takePictures() {
  if (!decoder_) return;
  decoder_->Poll([this](kt::PictureDecoder::Ticket ticket, const std::string& owner, std::shared_ptr<kt::Texture> sprite) {
    const auto asked = asked_.find(owner);
    if (asked == asked_.end() || asked->second != ticket) return;  // asked before the parks were read again
    asked_.erase(asked);
    const DB& db = ProfileOf(*this);
    // An owner may stand in both grids, so both are gone through and matching cells get the same
    // texture.
    for (const auto& [images, rows] : {std::pair{&imgThms, &db.ListParkInfoNew}, std::pair{&imgThmsPick, &db.ListParkInfoPick}})
      for (size_t i = 0; i < images->size() && i < rows->size(); ++i)
        if (kt::Image* image = (*images)[i]; image && (*rows)[i][0] == owner) {
          image->sprite = sprite;
          image->color = sprite ? glm::vec4(1.0f) : kNoPicture;
        }
    // Moved only after the loops have copied it into the cells. A null result is stored too, which
    // keeps askPictures from asking again until the next merge.
    pictures_[owner] = std::move(sprite);
  });
}
