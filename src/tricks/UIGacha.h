#pragma once
#include <array>
#include <cstdint>

#include "platform/scene/Link.h"

namespace kt {
class Button;
class GameObject;
class Text;
}  // namespace kt
class DrawStage;
class SkaterView;
class TrickScreenHost;
class UITrickBar;
struct TrickInfo;

// The draw scene: on an empty ground under the camera's orbit, the player's rider crouches with an aura
// that hints at the rarity of the next drawn trick; a tap makes it jump that trick in slow motion while a
// card names it. After the last jump a single draw offers OK, a draw of 11 lists all eleven tricks. Lives on
// the draw canvas; the scene builds its widgets (GachaCanvas.h).
class UIGacha : public kt::Behaviour<UIGacha> {
 public:
  static constexpr int kResultRows = 11;
  // The jump slows down for the middle of its clip.
  static constexpr float kSlowScale = 0.3f;
  static constexpr float kSlowFrom = 0.2f;
  static constexpr float kSlowTo = 0.6f;
  static constexpr float kCardTrickSize = 76.0f;  // the card's trick name, unless it has to shrink to fit
  static constexpr float kTapAfterCrouch = 0.8f;  // share of the crouch clip before the tap button shows

  kt::Link<TrickScreenHost> uiController{this, "uiController"};
  DrawStage* stage = nullptr;
  kt::GameObject* goCard = nullptr;
  kt::GameObject* goResult = nullptr;
  kt::Text* txStar = nullptr;
  kt::Text* txTrick = nullptr;
  kt::Text* txScore = nullptr;
  kt::Text* txCount = nullptr;
  kt::Button* btnTap = nullptr;
  kt::Button* btnOkSingle = nullptr;
  kt::Button* btnOkResult = nullptr;
  std::array<UITrickBar*, kResultRows> resultBars{};
  int32_t tapCount = 0;
  int32_t LengthGacha = 1;  // 1 or 11, set when the draw starts
  const TrickInfo* trickInfo = nullptr;
  SkaterView* skater = nullptr;  // the player's rider, taken from the controller on first use

  void tapStart();
  void endGacha();
  void setResults();
  void setCardInfo(const TrickInfo& t);
  void setSkaterEffects(int32_t larerity);
  void showCard(bool isshow);

  void Start() override;
  void Update() override;

 private:
  // The next drawn trick, in draw order.
  const TrickInfo& drawnTrick() const;
  void slowMotion();

  kt::GameObject* effects_ = nullptr;  // the rider's aura group
};
