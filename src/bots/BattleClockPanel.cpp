/*
 * Writes the clock's texts and shows or hides the seconds panel and the big count separately. The
 * three pointers are used unchecked, so they must be set, as the canvas builder does, before the
 * first call.
 */
#include "bots/BattleClockPanel.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void BattleClockPanel::SetLastSec(int seconds) { txLastSec->text = std::to_string(seconds); }

void BattleClockPanel::SetCountDown(std::string_view text) { txCountDown->text = std::string(text); }

void BattleClockPanel::SetCountDownColour(const glm::vec4& colour) { txCountDown->color = colour; }

void BattleClockPanel::ShowCountDown(bool visible) { txCountDown->gameObject().SetActive(visible); }

bool BattleClockPanel::IsCountDownShown() const { return txCountDown->gameObject().activeSelf(); }

void BattleClockPanel::ShowPanel(bool visible) { goTimer->SetActive(visible); }

void BattleClockPanel::MovePanelRight(float margin) {
  // Adds to the present position, so repeated calls move it further.
  goTimer->GetComponent<kt::RectTransform>()->anchoredPosition.x += margin;
}
