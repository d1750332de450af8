#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/WideLayout.h"
#include "park/ParkEditorScreen.h"
#include "platform/scene/Link.h"
#include "ui/ScreenLinks.h"

namespace kt {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace kt
class ParkCamera;
class ParkEditor;
class ParkScreens;
class UIHeader;
class UIParkJibAddThm;

// The park editor's screen: the tool column (add, move, rotate, scale, copy, remove, ground, save), undo and
// redo, leaving, the add board with a thumbnail of every catalogue jib and its purchase popup, and the
// texture board. The screen controller opens it from the main menu and routes the back key to BackAction.
// The canvas is built by BuildEditParkCanvas (UIEditParkCanvas.cpp); the boards' logic is in UIEditPark.cpp
// and UIEditParkBoards.cpp.
class UIEditPark : public kt::Behaviour<UIEditPark>, public EditParkScreen, public ParkEditorScreen {
 public:
  static constexpr int kAddButtons = 100;
  static constexpr int kTextureTabs = 5;
  static constexpr int kThumbnailPixels = 192;

  // Add-board thumbnail e adds type e, but 45-55 add the sections 500-510 and 58 adds section 511.
  static int32_t TypeOfThumbnail(int e) { return e >= 45 && e <= 55 ? e + 455 : e == 58 ? 511 : e; }
  // The type id in characters 3-5 of a thumbnail sprite's name ("thm511"); -1 when there is none.
  static int32_t TypeOfSpriteName(const std::string& name);

  kt::Link<ParkCamera> cameraController{this, "cameraController"};
  // The menus around the screen; the screen also works on its own, without them.
  kt::Link<ParkScreens> uiController{this, "uiController", kt::kOptionalLink};
  kt::Link<UIHeader> uiHeader{this, "uiHeader", kt::kOptionalLink};
  kt::Link<ParkEditor> parkEditor{this, "parkEditor"};
  kt::GameObject* goScreen = nullptr;  // the whole screen, shown while editing
  kt::GameObject* goOutline = nullptr;
  kt::GameObject* RightBoard = nullptr;
  kt::GameObject* onNoSelectBoard = nullptr;
  kt::GameObject* onSelectBoard = nullptr;
  kt::GameObject* AddBoard = nullptr;
  kt::GameObject* TextureBoard = nullptr;
  kt::GameObject* texBankBoard = nullptr;
  kt::GameObject* texRailBoard = nullptr;
  kt::GameObject* texCtnBoard = nullptr;
  kt::GameObject* UndoRedoBoard = nullptr;
  kt::GameObject* captureBoard = nullptr;
  kt::Button *btnAdd = nullptr, *btnMove = nullptr, *btnRot = nullptr, *btnScale = nullptr, *btnReserve = nullptr,
             *btnRemove = nullptr, *btnCopy = nullptr, *btnUndo = nullptr, *btnRedo = nullptr, *btnEnd = nullptr,
             *btnCapture = nullptr, *btnCaptureCancel = nullptr, *btnTexAll = nullptr, *btnTexEach = nullptr;
  // Leaves the editor to ride, the rider placed before the selected jib and facing it.
  kt::Button* btnRideHere = nullptr;
  std::vector<kt::Button*> btnsThmObject;
  std::vector<kt::Button*> btnsTabTex;
  std::vector<kt::Image*> imgsTabTex;
  std::vector<kt::Button*> btnsThmTex;
  kt::Link<kt::Text> txCoinHeaderNum{this, "txCoinHeaderNum"};
  kt::Button* btnCoinHeader = nullptr;
  kt::GameObject* addPop = nullptr;
  kt::Link<kt::Image> imgAddPopThm{this, "imgAddPopThm"};
  kt::GameObject* goAddPopCoinThm = nullptr;
  kt::Text* txAddPop = nullptr;
  kt::Text* txAddPopCoinNum = nullptr;
  kt::Button *btnAddPopYes = nullptr, *btnAddPopNo = nullptr;
  std::vector<UIParkJibAddThm*> thmsAddObject;  // indexed like btnsThmObject
  int32_t nowTabTex = 0;
  int32_t idAdd = 0;
  bool isChangeTex = false;

  // EditParkScreen.
  void Init() override;
  void Show(bool isShow) override;
  bool IsShown() const override;
  void StartDesign() override;
  void BackAction() override;
  bool IsActive() const;
  void ResetHeaderCoin();

  // ParkEditorScreen.
  void Select() override;
  void SelectEndUI() override;
  bool OnCapture() const override;
  void EndTex() override;
  void TapGround() override;
  void UpdateAddBoardInfo(int32_t idp) override;

  // Buttons.
  void toAdd();
  void toCopy();
  void toReserve();
  void toEnd();
  void toRideHere();
  void toUndo();
  void toRedo();
  // Shares the player's park as a file, photographed as the design camera frames it (ParkSharing.h).
  void toCapture();
  void toCaptureCancel();
  void toTex();
  void toChangeTexTab(int ti);
  void toChangeTex(int j);
  void addJibSelect(int e);
  void toAddPopYes();
  void toAddPopNo();
  void exeAddJib();

  void Start() override;
  void Update() override;

 private:
  void showButtons(bool isshow);
  // Offscreen shots of every jib template into the add board's thumbnails, once.
  void requestThumbnails();
  bool thumbnailsRequested_ = false;
  WideLayout wide_;  // the boards and undo/redo keep clear of a wide screen's corners
  void showUndoRedo();
  void message(const std::string& japanese, const std::string& chinese, const std::string& english);
  int32_t placedJibs() const;
};
