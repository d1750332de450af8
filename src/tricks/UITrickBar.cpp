/*
 * Turns a signed copy count and a catalogue row into one list row, and handles taps on it. SetInfo
 * has to run first, because it stores the base score and the bonus steps that SetMinus later works
 * from. The on/off state is kept only in the active flag of goTutaOn, which IsOn reads back.
 */
#include "tricks/UITrickBar.h"
#include "core/ProfileLink.h"

#include <cstdlib>
#include <string>

#include "core/DB.h"
#include "core/TrickInfo.h"
#include "platform/scene/GameObject.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tricks/TrickText.h"

// The first star is unconditional, so a count of 0 or less still gives one.
std::string StarText(int32_t star) {
  std::string text = "★";
  for (int32_t s = 1; s < star; ++s) text += " ★";
  return text;
}

void UITrickBar::SetInfo(int32_t n, const TrickInfo& ti, bool onres) {
  goTutaOn->SetActive(n > 0);
  goTutaOff->SetActive(n <= 0);
  toggleTextColor(n > 0);
  txIconType->text = std::string(ti.GetTypeText());
  txStar->text = StarText(ti.Star);
  txTrickName->text = std::string(ti.DisplayName(IsChineseInterface(kt::ShellOf(*this).language)));
  FitToWidth(*txTrickName, kNameSize);
  // One copy gives 0 steps; 3 and -3 both give 2, as the sign only says on or off.
  addPerCount = std::abs(n) - 1;
  TrickId = ti.ID;
  onGachaResult = onres;
  score = ti.Score;
  showScore(addPerCount);
}

// Counts from the stored bonus, not from the score on show, so repeated calls do not add up: 2
// bonus steps less 3 show as -1, "-10%".
void UITrickBar::SetMinus(int32_t minus) { showScore(IsOn() ? addPerCount - minus : addPerCount); }

void UITrickBar::showScore(int32_t steps) {
  txScore->text = std::to_string(TrickScore(score, steps));
  if (steps == 0) {
    txScoreAdd->text.clear();
    return;
  }
  // "700 +20%" in the bonus colour, "500 -20%" in the penalty colour.
  txScoreAdd->text = std::to_string(score) + (steps > 0 ? " +" : " ") + std::to_string(steps) + "0%";
  txScoreAdd->color = steps > 0 ? colorAdd : colorMinus;
}

void UITrickBar::BarTap() {
  if (onGachaResult) return;
  if (IsOn()) {
    // The mark follows only a switch the store allows (never the last active air trick, never a grind);
    // the action runs either way, so the rider still shows the trick.
    if (ProfileOf(*this).dbTrick.IsCanTrickDeactive(TrickId)) {
      toggleTextColor(false);
      goTutaOn->SetActive(false);
      goTutaOff->SetActive(true);
    }
    if (DeactivateAction) DeactivateAction();
  } else {
    toggleTextColor(true);
    goTutaOn->SetActive(true);
    goTutaOff->SetActive(false);
    if (ActivateAction) ActivateAction();
  }
}

void UITrickBar::toggleTextColor(bool is_active) { txTrickName->color = glm::vec4(1.0f, 1.0f, 1.0f, is_active ? 1.0f : 0.5f); }

void UITrickBar::HideTuta() {
  // With both marks hidden IsOn is false, so SetMinus then applies no penalty.
  goTutaOn->SetActive(false);
  goTutaOff->SetActive(false);
}

bool UITrickBar::IsOn() const { return goTutaOn->activeSelf(); }

