#pragma once
#include <functional>
#include <string>

#include "platform/scene/Link.h"

namespace kt {
class Button;
class GameObject;
class Text;
}  // namespace kt
class UIController;

// The scene's one message box (OK, or Yes and No, each with a one-shot action), the loading indicator, the
// rating prompt, and the two top-up panels shown over it: coins for X, and X packs. Lives on the dialog
// canvas, drawn over every screen; the scene builds its widgets (ScreenCanvases.h).
class UIDialog : public kt::Behaviour<UIDialog> {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kLoading = "LOADING...";
  // A loading indicator without an answer turns into "No response." after this long.
  static constexpr float kLoadingTimeout = 20.0f;

  kt::Link<UIController> uiController{this, "uiController"};
  kt::GameObject* goDialog = nullptr;  // the box with the dimmer behind it
  kt::Link<kt::Text> txQuestion{this, "txQuestion"};
  kt::Button* btnYes = nullptr;
  kt::Button* btnNo = nullptr;
  kt::Button* btnOk = nullptr;
  kt::GameObject* goXtoCoin = nullptr;
  kt::Button* btnCoin100 = nullptr;
  kt::Button* btnCoin500 = nullptr;
  kt::Button* btnCoin1000 = nullptr;
  kt::Button* btnCoin3000 = nullptr;
  kt::Button* btnCoinBack = nullptr;
  kt::GameObject* goX = nullptr;
  kt::Button* btnX10 = nullptr;
  kt::Button* btnX50 = nullptr;
  kt::Button* btnX100 = nullptr;
  kt::Button* btnX300 = nullptr;
  kt::Button* btnXBack = nullptr;
  kt::GameObject* goReview = nullptr;
  kt::Link<kt::Text> txReview01{this, "txReview01"};
  kt::Link<kt::Text> txReview02{this, "txReview02"};
  kt::Link<kt::Text> txBtnReviewYes{this, "txBtnReviewYes"};
  kt::Link<kt::Text> txBtnReviewNo{this, "txBtnReviewNo"};
  kt::Button* btnReviewYes = nullptr;
  kt::Button* btnReviewNo = nullptr;

  // Set by the caller right after putting up the box; each runs at most once.
  Action ActYes, ActNo, ActOk;
  std::function<void(int)> ActCoin;  // the coins chosen on the coin exchange panel
  Action ActEndX;                    // follow-up once the X pack panel is left
  std::string strLoading = kLoading;
  float timeLoading = 0.0f;

  void PutDialogOk(const std::string& str);
  void PutDialogYesNo(const std::string& str);
  void PutDialogCoin();
  void PutDialogX();
  void PutDialogReview();
  void RemoveDialog();
  void RemoveDialogWithoutLoad();
  void RemoveDialogLoading();
  bool IsLoading() const;
  bool IsDialogActive() const;
  // The X pack panel, which IsDialogActive leaves out; leaving it runs the pending follow-up (ActEndX).
  bool IsXPanelShown() const;
  void LeaveXPanel();
  // The text of the open message box, or null when none is open.
  const std::string* OpenText() const;
  void toActCoin(int numCoin);
  void toIAP(int num);
  void Buy10X();

  void Start() override;
  void Update() override;

 private:
  void bindBox();
  void bindPanels();
  void toYes();
  void toNo();
  void toOk();
  void showBox(const std::string& str, bool yesNo);
  // A panel button that asks Yes/No first, and on Yes runs `onYes`: the Japanese text, else `other`, or
  // `chinese` where it is given and the interface is Chinese.
  void askThen(kt::Button* button, std::string japanese, std::string other, std::function<void()> onYes,
               std::string chinese = {});
  void refreshHeader();

  bool bound_ = false;
};
