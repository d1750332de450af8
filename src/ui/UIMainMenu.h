#pragma once
#include <cstdint>
#include <string>

#include "core/WideLayout.h"
#include "platform/scene/Link.h"

namespace kt {
class Button;
class GameObject;
class Text;
}  // namespace kt
class UIController;

// The main menu: the buttons over the skater on the menu screen (edit skater, tricks and park, ride in my
// park, class, settings, visitors, EX, battle, other parks) with the class, visitor and EX badges and a
// notice about visitors who came to the player's park, at start and whenever new visits come while the game
// runs. Lives on the object "MainMenu".
class UIMainMenu : public kt::Behaviour<UIMainMenu> {
 public:
  static constexpr int kBattleStamina = 30;

  kt::Link<UIController> uiController{this, "uiController"};
  kt::GameObject* goMainBtns = nullptr;
  kt::GameObject* goSideBtns = nullptr;  // the column of the class, settings, visitor and EX buttons
  kt::Button* btnEditSkater = nullptr;
  kt::Button* btnEditTrick = nullptr;
  kt::Button* btnEditPark = nullptr;
  kt::Button* btnGoMy = nullptr;
  kt::Button* btnClass = nullptr;
  kt::Button* btnSetting = nullptr;
  kt::Button* btnVisitor = nullptr;
  kt::Button* btnEx = nullptr;
  kt::Button* btnBattle = nullptr;
  kt::Button* btnOtherPark = nullptr;
  kt::GameObject* goInfoVisit = nullptr;
  kt::Text* txInfoVisit = nullptr;
  kt::Button* btnCloseInfoVisit = nullptr;
  kt::Link<kt::Text> txVisitor{this, "txVisitor"};  // the child "txVisitor" of btnVisitor
  kt::Link<kt::Text> txEx{this, "txEx"};       // the child "txEx" of btnEx
  kt::Link<kt::Text> txClass{this, "txClass"};    // the child "txClass" of btnClass

  void Init();
  void ShowBtns(bool isShow);
  bool IsActive() const;
  void ToEditSkater();
  void EndEditSkater();
  void ToEditTrick();
  void ToEditPark();
  void toGoMyPark();
  void toGoOtherPark();
  void toOnlineBattle();
  void toClass();
  void toSetting();
  void toVisitor();
  void toEx();
  void SetClassOnBtn(const std::string& c);
  void SetVisitorOnBtn(int v);
  void SetExOnBtn(int e);
  void SetRankOnBtn(int) {}
  void SetInfoVisit();
  void Update() override;

 private:
  void bind();
  // Buttons of screens the scene has not wired stay hidden.
  void hideUnwired();
  void moveForWideScreen();
  // The visitor and EX badges, and the notice when visits came.
  void showVisits();

  bool bound_ = false;
  WideLayout wide_;  // the side column
  int32_t shownArrivals_ = 0;  // DB.VisitArrivals when the badges and the notice were last set
};
