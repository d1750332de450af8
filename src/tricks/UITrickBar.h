#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Link.h"

namespace kt {
class Button;
class GameObject;
class Text;
}  // namespace kt
struct TrickInfo;

// One row of a trick list (the trick editor's two tabs, the draw's result list): the trick's type badge, its
// stars, its name, its current score with the bonus or penalty behind it, and an on/off mark. Tapping an
// editor row switches the trick on or off; rows of a draw result only show. Made from "Prefab/ui/TrickBar"
// (TrickBarTemplate.h).
class UITrickBar : public kt::Behaviour<UITrickBar> {
 public:
  using Action = std::function<void()>;
  static constexpr glm::vec4 kColorAdd{0.45f, 1.0f, 0.45f, 1.0f};
  static constexpr glm::vec4 kColorMinus{1.0f, 0.38f, 0.32f, 1.0f};
  static constexpr float kNameSize = 40.0f;  // the name's font size, unless it has to shrink to fit

  int32_t TrickId = 0;
  Action ActivateAction;    // run when the row is switched on
  Action DeactivateAction;  // run when the row is switched off (the action itself may refuse)
  int32_t addPerCount = 0;  // bonus steps from extra copies: |count| - 1
  int32_t score = 0;        // the trick's base score
  bool onGachaResult = false;
  glm::vec4 colorAdd = kColorAdd;
  glm::vec4 colorMinus = kColorMinus;
  kt::Link<kt::GameObject> goTutaOn{this, "goTutaOn"};
  kt::Link<kt::GameObject> goTutaOff{this, "goTutaOff"};
  kt::Link<kt::Text> txIconType{this, "txIconType"};
  kt::Link<kt::Text> txStar{this, "txStar"};
  kt::Link<kt::Text> txTrickName{this, "txTrickName"};
  kt::Link<kt::Text> txScoreAdd{this, "txScoreAdd"};
  kt::Link<kt::Text> txScore{this, "txScore"};
  kt::Link<kt::Button> button{this, "button"};

  // Fills the row from a count (negative: switched off) and a catalogue row; `onres` marks a result row.
  void SetInfo(int32_t n, const TrickInfo& ti, bool onres);
  // Shows the score less `minus` penalty steps; switched-off rows are not penalised.
  void SetMinus(int32_t minus);
  void BarTap();
  void toggleTextColor(bool is_active);
  void HideTuta();
  bool IsOn() const;

 private:
  // The score after `steps` tenths up (or down) from the base, with its "+20%" or "-20%" text.
  void showScore(int32_t steps);
};

// "★" and one " ★" for each further star.
std::string StarText(int32_t star);
