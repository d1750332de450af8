#pragma once
#include "platform/scene/Link.h"
#include "ui/ScreenLinks.h"

namespace kt {
class Button;
class GameObject;
class Text;
}  // namespace kt
class UIController;
class DB;

// The EX panel: the player's experience and three rewarded videos, for a full stamina refill, 100 coins or
// 10 free X.
class UIEx : public kt::Behaviour<UIEx>, public MenuPanel {
 public:
  static constexpr int kCoinReward = 100;
  static constexpr int kXReward = 10;

  kt::Link<UIController> uiController{this, "uiController"};
  kt::GameObject* goEx = nullptr;  // the panel
  kt::Link<kt::Button> btnExSta{this, "btnExSta"};
  kt::Link<kt::Button> btnExCoin{this, "btnExCoin"};
  kt::Link<kt::Button> btnExX{this, "btnExX"};
  kt::Link<kt::Text> txEx{this, "txEx"};

  void toChangeSta();
  void toChangeCoin();
  void toChangeX();

  // MenuPanel.
  void Show(bool isShow) override;
  bool IsShown() const override;

 private:
  // Plays a rewarded video for `placement`; `reward` runs only when it was watched to the end.
  void playVideo(const char* placement, void (*reward)(DB& profile));

  bool bound_ = false;
  bool shownOnce_ = false;
};
