#pragma once
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "core/WideLayout.h"
#include "platform/scene/Link.h"
#include "skater/SkaterLinks.h"
#include "ui/ScreenLinks.h"

namespace kt {
class Button;
class GameObject;
class RectTransform;
}  // namespace kt
class PictureController;
class UIClass;
class UIDialog;
class UIEx;
class UIHeader;
class UIMainMenu;
class UIRank;
class UISetting;

// The one switcher of the park scene's screens: riding (the on-screen controls), the main menu, the skater,
// trick and park editors, the other-parks browser and the small panels (class, rank, visitors, EX,
// settings). It moves the camera and the player's rider into the pose of each screen, pauses the bots while
// a menu shows, keeps the rider still on menu screens, answers the device back key for every screen, and
// takes the face picture after the face was changed. Screens (UIController.cpp), the back key
// (UIControllerBack.cpp).
class UIController : public kt::Behaviour<UIController>, public SkaterScreens, public ParkScreens {
 public:
  // The push stick and the menu button come in from the edges of screens at least twice as wide as high.
  static constexpr float kWideMargin = 100.0f;
  static constexpr float kWideShift = 50.0f;
  // How long the rider holds still for the face picture.
  static constexpr float kCaptureSeconds = 0.5f;

  // --- Set in the scene (the sub-screens by app; the start checks that each is set) --------------------
  kt::Link<SkaterView> skater{this, "skater", kt::kOptionalLink};  // the player's rider, from Init at the start
  kt::Link<ScreenCamera> cameraController{this, "cameraController"};
  kt::Link<ScreenPark> parkEditor{this, "parkEditor"};
  kt::Link<UIDialog> dialog{this, "dialog"};
  kt::Link<UIHeader> uiHeader{this, "uiHeader"};
  kt::Link<UIMainMenu> uiMainMenu{this, "uiMainMenu"};
  kt::Link<TrickDrawScreen> uiGacha{this, "uiGacha"};
  kt::Link<PictureController> pictureController{this, "pictureController"};
  kt::Link<UIClass> uiClass{this, "uiClass"};
  kt::Link<UIRank> uiRank{this, "uiRank"};
  kt::Link<VisitorPanel> uiVisitor{this, "uiVisitor"};
  kt::Link<UIEx> uiEx{this, "uiEx"};
  kt::Link<UISetting> uiSetting{this, "uiSetting"};
  kt::Link<EditSkaterScreen> uiEditSkater{this, "uiEditSkater"};
  kt::Link<EditTrickScreen> uiEditTrick{this, "uiEditTrick"};
  kt::Link<EditParkScreen> uiEditPark{this, "uiEditPark"};
  kt::Link<OtherParkScreen> uiOtherPark{this, "uiOtherPark"};
  kt::Link<BattleRoom> battleRoom{this, "battleRoom"};
  // Brings the riders of the park GoOtherPark arrived in (the scene's bots); a battle brings its own.
  Action ActParkBots;
  kt::Link<kt::GameObject> goUiOnSkate{this, "goUiOnSkate"};  // the riding overlay
  kt::Link<kt::GameObject> goUiJs{this, "goUiJs"};       // the joysticks
  kt::Link<kt::RectTransform> rectUiJoyStick{this, "rectUiJoyStick"};
  kt::Link<kt::RectTransform> rectUiJoyStickOllie{this, "rectUiJoyStickOllie"};
  kt::Link<kt::GameObject> goUiBattle{this, "goUiBattle"};
  kt::Link<kt::Button> btnBack{this, "btnBack"};
  kt::Link<kt::Button> btnMenu{this, "btnMenu"};
  glm::vec3 skaterPosBack{0.0f};  // where the rider stood before a trick draw or rental
  bool onCapture = false;

  // DB.IsWide for a screen of `width` x `height` pixels: at least twice as wide as high.
  static bool IsWideScreen(int width, int height) { return height > 0 && width / height > 1; }

  void Init(SkaterView& sk);
  void OpenSkate() override;
  void OpenMenu() override;
  void ShowSkateUI(bool isShow) override;
  void ShowBattleUI();
  void toMain();
  // Leaves the skater editor: the shell's game panel, then the main-menu buttons.
  void toMainLast();
  void OpenEditSkater(bool isOpen);
  void OpenEditTrick(bool isOpen);
  void OpenEditPark(bool isOpen) override;
  void OpenOtherPark(bool isOpen);
  void GoOtherPark(int parkId) override;
  bool IsMenu() const override;
  void back();
  void CaptureFace();
  void endCapFace();
  void SetSelector() override;
  void switchBots() {}
  void rental();

  // ParkScreens: the pictures and the main menu's buttons.
  PictureController* Pictures() const override { return pictureController; }
  void ShowMenuButtons(bool isShow) override;

  // SkaterScreens and ParkScreens: the header and the dialog box.
  void ShowHeader(bool isShow) override;
  void ResetHeaderInfo() override;
  bool IsDialogActive() const override;
  void PutDialogOk(const std::string& text, Action actOk) override;
  void PutDialogYesNo(const std::string& text, Action actYes, Action actNo) override;

  // The screen that shows, for traces: "riding", "main-menu", "skater-editor", "trick-editor",
  // "park-editor", "other-parks", "settings", "class", "visitors", "ex", "draw", "battle" or
  // "face-capture" (the skater editor left with a new face, while its picture is taken).
  std::string_view ScreenName() const;

  void Awake() override;
  void Update() override;

 private:
  // Measures the screen's shape when its size changed and places the edge controls for it.
  void wideResolutionSupport();
  // The back key on the menu's own panels; true when one of them took it.
  bool backOnPanels();
  // The back key in the skater editor's root menu.
  void backFromEditSkater();
  void leaveEditSkater();
  void askQuit();
  std::string quitQuestionText() const;
  void stopSkater();
  void pauseBots();
  void endPauseBots();
  bool trickEditorShown() const;
  // The trick draw (or the rental's draw) is playing: the camera is in its draw shot.
  bool drawShowing() const;

  bool wired_ = false;
  bool wideBound_ = false;
  glm::ivec2 measuredScreen_{0};  // the screen size the layout is for; no screen is 0 wide
  WideLayout wide_;
};
