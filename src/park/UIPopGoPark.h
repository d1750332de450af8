#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Link.h"

namespace kt {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
struct Texture;
}  // namespace kt
class SkaterAppearance;
class ParkScreens;
class UIOtherPark;

// The popup the other-parks browser and the visitor list open for one skater: the name, the skater's look,
// the park's picture, a button to go there and one to pick the park for the browser's pick tab. A skater
// whose park is not shared gets a note instead of the go button.
class UIPopGoPark : public kt::Behaviour<UIPopGoPark> {
 public:
  static constexpr float kPoseDelay = 0.01f;
  static constexpr float kNameGap = 50.0f;  // between the name and the park label after it

  kt::Link<ParkScreens> uiController{this, "uiController"};
  kt::Link<UIOtherPark> uiOtherPark{this, "uiOtherPark"};  // where the shared parks are found
  // Hides the screen that opened the popup, before going to the park; each screen sets its own.
  std::function<void()> ActChangePark;
  std::string CurrentStrWear, CurrentStrTrick;
  kt::GameObject* goPop = nullptr;
  kt::Link<kt::Text> txName{this, "txName"};
  kt::Link<kt::RectTransform> rectTxPark{this, "rectTxPark"};
  kt::Link<kt::Image> imgPark{this, "imgPark"};
  kt::Link<SkaterAppearance> skaterEdit{this, "skaterEdit"};  // the posed model in the skater's look
  // Poses it and answers its picture, which `imgModel` shows until the popup opens for another skater.
  std::function<std::shared_ptr<kt::Texture>()> poseModel;
  kt::Link<kt::Image> imgModel{this, "imgModel"};
  kt::Button* btnGoPark = nullptr;
  kt::Button* btnPick = nullptr;
  kt::Link<kt::Text> txPick{this, "txPick"};
  kt::Button* btnHidePark = nullptr;  // hides an online park for good and reports it (shown only online)
  kt::GameObject* goNotOpen = nullptr;
  kt::Link<kt::Text> txNotOpen{this, "txNotOpen"};
  kt::Text* txParkInfo = nullptr;  // the shared park's jibs and date
  std::string currentUserName;

  void ShowPopup(bool isOpen, const std::string& uname, const std::string& dname, const std::string& wear,
                 const std::string& trick, std::shared_ptr<kt::Texture> sprite);
  bool IsPop() const;
  void ToPopClose();
  void toChangePark();
  void toPick();
  void toHidePark();

 private:
  // The buttons are bound on the first showing, once the scene has set them.
  void bind();
  void showPickLabel();
  void showParkInfo();
  void showModel();
  bool bound_ = false;
};
