#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "skater/SkaterLinks.h"

class PictureController;

// What the screen controller asks of the scene's other parts and of the screens it opens. Each is
// implemented by the component named in its comment; the scene wires them at start-up. A main-menu button
// whose screen is not wired stays hidden.

// The scene camera (CameraController): the framings of the screens.
class ScreenCamera {
 public:
  virtual SkaterCamera::ModeCamera Mode() const = 0;
  virtual void SetSkatePosition() = 0;
  virtual void SetMenuPosition() = 0;
  virtual void SetTabTrickPosition() = 0;
  virtual void SetTabParkPosition() = 0;
  // Frames the face of body `person` for the face picture.
  virtual void SetCaptureFacePosition(int person) = 0;

 protected:
  ~ScreenCamera() = default;
};

// The park (ParkEditor).
class ScreenPark {
 public:
  // Positions of the warp gates of the park, paired 0-1, 2-3, ...
  virtual std::vector<glm::vec3> GetAllWarps() const = 0;
  // Stores the current park and deploys the park of DB.ParkID.
  virtual void ChangePark() = 0;

 protected:
  ~ScreenPark() = default;
};

// What the park's screens (the park editor, the other-parks browser and its pop-up, the online mark) ask of
// the screen controller (UIController): its dialog box and header, the picture taker, and the ways between
// the park editor, riding and the parks.
class ParkScreens {
 public:
  virtual void PutDialogOk(const std::string& text, SkaterScreens::Action actOk) = 0;
  virtual void PutDialogYesNo(const std::string& text, SkaterScreens::Action actYes,
                              SkaterScreens::Action actNo) = 0;
  // The header's currency boxes after a change of coins.
  virtual void ResetHeaderInfo() = 0;
  // Takes the pictures of shared parks; null when the scene has none.
  virtual PictureController* Pictures() const = 0;
  virtual void OpenEditPark(bool isOpen) = 0;
  virtual void OpenSkate() = 0;
  // The main menu's buttons (the park editor's ride-here rides off without them).
  virtual void ShowMenuButtons(bool isShow) = 0;
  // 0 the player's own park, 1 the visited park, 2 the battle park.
  virtual void GoOtherPark(int parkId) = 0;

 protected:
  ~ParkScreens() = default;
};

// A panel of the menu screen that the back key closes (UIClass, UIRank, UIEx, UISetting, UIVisitor).
class MenuPanel {
 public:
  virtual void Show(bool isShow) = 0;
  virtual bool IsShown() const = 0;

 protected:
  ~MenuPanel() = default;
};

// The skater editor (UIEditSkater) with the avatar of the look it edits.
class EditSkaterScreen {
 public:
  virtual void ShowRootMenu(bool isShow) = 0;
  virtual bool IsRootActive() const = 0;
  // An item panel is open over the root.
  virtual bool IsThmActive() const = 0;
  virtual void BackRoot() = 0;
  // The look holds items the player does not own (the buy button shows).
  virtual bool IsCheckShown() const = 0;
  virtual void SetAllSelector(const std::unordered_map<std::string, int32_t>& textures) = 0;
  // The face differs from the one of the stored look.
  virtual bool IsChangeFace() const = 0;
  // Stores the look being worn.
  virtual void ReserveTextures() = 0;

 protected:
  ~EditSkaterScreen() = default;
};

// The trick editor (UIEditTrick).
class EditTrickScreen {
 public:
  virtual void Init() = 0;
  virtual void Show(bool isShow) = 0;
  virtual bool IsShown() const = 0;
  virtual void ResetExplanation() = 0;

 protected:
  ~EditTrickScreen() = default;
};

// The park editor screen (UIEditPark).
class EditParkScreen {
 public:
  virtual void Init() = 0;
  virtual void Show(bool isShow) = 0;
  virtual bool IsShown() const = 0;
  virtual void StartDesign() = 0;
  // The back key while the editor shows; the editor leaves through UIController::OpenEditPark(false).
  virtual void BackAction() = 0;

 protected:
  ~EditParkScreen() = default;
};

// The other-parks browser (UIOtherPark) with its go-to-park pop-up (UIPopGoPark).
class OtherParkScreen {
 public:
  virtual void ShowList(bool isShow) = 0;
  virtual bool IsShown() const = 0;
  virtual bool IsPopOpen() const = 0;
  virtual void ClosePop() = 0;

 protected:
  ~OtherParkScreen() = default;
};

// The visitor panel (UIVisitor) with its park pop-up.
class VisitorPanel : public MenuPanel {
 public:
  virtual void SetInfo() = 0;
  virtual bool IsPopOpen() const = 0;
  virtual void ClosePop() = 0;
  virtual void ResetExplanation() = 0;

 protected:
  ~VisitorPanel() = default;
};

// The trick draw and rental (UIGacha).
class TrickDrawScreen {
 public:
  // The daily rental offer, run when the menu opens in the player's own park.
  virtual void Rental() = 0;

 protected:
  ~TrickDrawScreen() = default;
};

// The battle room (ProgressManager): the way into a battle from the main menu's battle prompt.
class BattleRoom {
 public:
  // Takes the entry's stamina, moves to the battle park and enters the player; bots follow tick by tick.
  virtual void EnterBattle() = 0;
  // The EX that places 1, 2 and 3 win, for the player's record so far.
  virtual std::array<int32_t, 3> Prizes() const = 0;

 protected:
  ~BattleRoom() = default;
};
