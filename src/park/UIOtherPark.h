#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "park/SharedPark.h"
#include "park/SharedParkFolder.h"
#include "platform/render/PictureDecoder.h"
#include "platform/scene/Link.h"
#include "ui/ScreenLinks.h"

namespace kt {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
struct Texture;
}  // namespace kt
class ParkScreens;
class OnlineSession;
class UIPopGoPark;

// The other-parks browser: two tabs of park thumbnails, "pick" (24 places, the parks the player picked) and
// "new" (48 places, the shared parks newest first), four to a row; a tap opens the go-to-park popup for the
// park's owner. The parks are the share files of the data folder's "shared-parks/" folder and, with a server,
// the newest parks online (OnlineSession), read when the browser first shows and again once its refresh time
// of 10 minutes has passed. The folder is read a little every frame, so that thousands of files neither hold
// the screen up nor fill the memory (SharedParkFolder); online parks that come later join the lists as they
// arrive, and the tab on show takes the parks once they are read. A place's picture is decoded beside the
// game once the place comes into view on the tab that shows, and joins it when ready.
class UIOtherPark : public kt::Behaviour<UIOtherPark>, public OtherParkScreen {
 public:
  static constexpr int kPickPlaces = 24;
  static constexpr int kNewPlaces = 48;
  static constexpr int kColumns = 4;
  static constexpr float kCell = 300.0f;  // thumbnails stand this far apart, across and down
  static constexpr size_t kBytesPerFrame = 256u << 10;  // share files read in one frame, a few milliseconds

  kt::Link<ParkScreens> uiController{this, "uiController"};
  kt::Link<UIPopGoPark> uiPopGoPark{this, "uiPopGoPark"};
  kt::GameObject* goOther = nullptr;
  kt::Button* btnTabNew = nullptr;
  kt::Button* btnTabPick = nullptr;
  kt::Text* txTabNew = nullptr;
  kt::Text* txTabPick = nullptr;
  kt::GameObject* goNew = nullptr;
  kt::GameObject* goPick = nullptr;
  kt::RectTransform* goContentNew = nullptr;
  kt::RectTransform* goContentPick = nullptr;
  kt::GameObject* pfbThm = nullptr;  // the thumbnail template: a button with the images "imgThm" and the text "txThm"
  kt::Text* txEmpty = nullptr;       // says where shared parks come from while a tab has none
  kt::Button* btnShare = nullptr;    // shares the player's own park
  kt::Link<kt::Button> btnTakeDown{this, "btnTakeDown"}; // takes the player's park off the server (shown only online)
  int idSelectPark = 0;
  std::vector<kt::Image*> imgThms, imgThmsPick;

  void ShowOtherParks(bool isshow);
  bool IsActive() const;
  void toTabNew();
  void toTabPick();
  // Lays out `num` places on `content`, the first ones showing `rows` (user id, name, wear, trick).
  void MakeList(kt::RectTransform& content, std::vector<kt::Image*>& listImg, int num,
                const std::vector<std::vector<std::string>>& rows);
  // The shared park of an owner, or null; a park not among those read yet waits for the rest of the folder.
  const SharedPark* FindPark(const std::string& userId);
  // Whether the folder is still being read.
  bool IsReading() const { return reading_.has_value(); }
  // The pick tab is built again the next time it shows.
  void PicksChanged() { picksChanged_ = true; }

  // Reads on in the folder, and takes the online parks as they come.
  void Update() override;

  // OtherParkScreen
  void ShowList(bool isShow) override { ShowOtherParks(isShow); }
  bool IsShown() const override { return IsActive(); }
  bool IsPopOpen() const override;
  void ClosePop() override;

 private:
  // The buttons are bound on the first showing, once the scene has set them.
  void bind();
  void loadParks();
  // The share files and the online parks as one list, newest first, one park per owner.
  void mergeParks();
  void rebuildLists();
  OnlineSession* online();
  void finishReading();
  const SharedPark* parkRead(const std::string& userId) const;
  void showTab(bool isNew);
  void showEmptyNote(bool isNew);
  // The decoded picture of an owner's park; null while it is not (or there is none).
  std::shared_ptr<kt::Texture> pictureOf(const std::string& userId) const;
  // Asks for the pictures of the places of the tab that shows, as they come into its window.
  void askPictures();
  // Puts the pictures that were decoded on the places that show their parks.
  void takePictures();

  std::optional<SharedParkFolder> reading_;
  std::vector<SharedPark> folderParks_;  // the share files as last read
  std::vector<SharedPark> parks_;        // those and the online parks, as the lists show them
  std::map<std::string, std::shared_ptr<kt::Texture>> pictures_;  // by owner: the decoded, and those without one
  std::map<std::string, kt::PictureDecoder::Ticket> asked_;      // by owner: being decoded
  // Made with the first picture asked for (shared by a copy, which the scene never makes of its browser).
  std::shared_ptr<kt::PictureDecoder> decoder_;
  bool loaded_ = false;
  bool picksChanged_ = false;
  bool bound_ = false;
  int onlineVersion_ = 0;
};
