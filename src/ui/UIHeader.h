#pragma once
#include <string>

#include "core/WideLayout.h"
#include "platform/scene/Link.h"

namespace kt {
class Button;
class GameObject;
class InputField;
class RectTransform;
class Text;
}  // namespace kt
class UIController;
class DB;

// The bar at the top of the menu screens: the player's display name with its edit button, and the X, coin
// and stamina boxes with their add buttons. Lives on the header object of the menu canvas.
class UIHeader : public kt::Behaviour<UIHeader> {
 public:
  static constexpr int kNameLimit = 30;
  // The name's room in canvas units; a longer name is drawn smaller to fit, down to kNameMinFont.
  static constexpr float kNameWidth = 600.0f;
  static constexpr float kNameFont = 56.0f;
  static constexpr float kNameMinFont = 28.0f;
  // The currency amounts; one too long for its box is drawn smaller.
  static constexpr float kAmountFont = 44.0f;

  kt::Link<UIController> uiController{this, "uiController"};
  kt::GameObject* goHeader = nullptr;
  kt::Text* txName = nullptr;
  kt::Link<kt::InputField> inputName{this, "inputName"};
  kt::Link<kt::Button> btnName{this, "btnName"};
  kt::RectTransform* rectBtnName = nullptr;
  float defRectX_btnName = 0.0f;
  kt::GameObject* goX = nullptr;
  kt::GameObject* goCoin = nullptr;
  kt::GameObject* goSta = nullptr;
  kt::Text* txX = nullptr;
  kt::Text* txCoin = nullptr;
  kt::Text* txSta = nullptr;
  kt::Button* btnAddX = nullptr;
  kt::Button* btnAddCoin = nullptr;
  kt::Button* btnAddSta = nullptr;
  kt::GameObject* AddPanel = nullptr;  // the top-up choices the add buttons open
  kt::GameObject* AllPanel = nullptr;  // hidden while they show
  kt::Button* btnShowAddCoin = nullptr;
  kt::Button* btnShowAddX = nullptr;
  kt::Button* btnShowAddSta = nullptr;
  kt::Button* btnCloseAdd = nullptr;

  ~UIHeader() override;

  // Binds the buttons once, and makes the header the one that answers the shell's coin-offer request (a
  // purchase short of coins) with the coin exchange.
  void Init();
  void ShowHeader(bool isShow);
  bool IsShown() const;
  // The currency boxes show the current totals.
  void ResetHeaderInfo();
  void ShowNameBtn(bool isShow) {}
  void changeName();
  void endEdit(const std::string& str);
  void showAddPanel();
  void hideAddPanel();
  bool IsAddPanelShown() const;
  void ShowAddCoin();
  void showAddX();
  void showAddSta();

  // Why `name` cannot be the display name (the message to show), or empty when it can.
  static std::string NameProblem(const DB& profile, const std::string& name);
  void Update() override;

 private:
  void showName(const std::string& name);
  void placeNameButton();
  void moveForWideScreen();
  // Places the boxes and the name for the screen's shape when it changed.
  void placeForScreen();

  bool bound_ = false;
  // The boxes come in from the right by half a wide screen's margin, the name from the left.
  static constexpr float kNameShare = 0.5f;
  WideLayout wide_;
  // The id of the listener to the shell's coin-offer request; a copy of the header does not take it over.
  struct ShellListener {
    int id = 0;
    ShellListener() = default;
    ShellListener(const ShellListener&) {}
    ShellListener& operator=(const ShellListener&) { return *this; }
  } coinsPanel_;
};
