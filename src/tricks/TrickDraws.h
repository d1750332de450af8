#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "tricks/TrickScreenLinks.h"
#include "ui/ScreenLinks.h"

class UIController;
class UIEditTrick;
class UIGacha;

// The screen controller's trick draw steps: the paid draw bought in the trick editor, the free rental of
// eleven tricks offered when the menu opens, the three dialogs at the end of a rental (keep the tricks for
// 100 X, buy X first, or give them back), and the rating prompt. Entering the draw scene clears the park
// and starts the camera's orbit around the rider; leaving it brings the park back and reopens the trick
// editor. Lives beside the UIController on the menu canvas.
class TrickDraws : public kt::Behaviour<TrickDraws>, public TrickScreenHost, public TrickDrawScreen {
 public:
  static constexpr int32_t kPriceOne = 10;
  static constexpr int32_t kPriceEleven = 100;
  static constexpr int32_t kPriceKeepRental = 100;
  static constexpr int32_t kRentalLogins = 5;       // logins before the rental is offered
  static constexpr int32_t kRentalMostTricks = 14;  // air tricks the player may own to be offered it
  static constexpr float kDialogHop = 0.01f;        // one dialog gives way to the next after this long

  UIController* uiController = nullptr;
  UIGacha* uiGacha = nullptr;
  UIEditTrick* uiEditTrick = nullptr;
  DrawStage* stage = nullptr;

  // TrickScreenHost.
  SkaterView* GetSkater() const override;
  void PutDialogOk(const std::string& text) override;
  void StartGacha(int32_t len) override;
  void EndGacha() override;
  // TrickDrawScreen: the rental and rating offers when the menu opens in the player's own park.
  void Rental() override;

  void endRentalDialogA();
  void endRentalDialogB();
  void endRentalDialogC();

  void Start() override;

 private:
  // Leaves the menu for the draw scene of `len` tricks, already drawn.
  void enterDrawScene(int32_t len);
  void putReview();
  // Puts up a rental dialog (a delayed call named `name`) after a moment.
  void hop(const char* name, void (TrickDraws::*dialog)());
};
