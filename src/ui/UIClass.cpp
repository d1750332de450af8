/*
 * Fills and shows the class panel, and shows or hides the rank panel.
 */
#include "ui/UIClass.h"
#include "core/ProfileLink.h"

#include "core/DB.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void UIClass::SetClassInfo(int c, int p) {
  if (c < 0 || c >= kClasses) return;
  // Class 4 ("D") at 50 percent puts the line at 0 + 50 * 56 / 100 = 28, halfway to the next rung.
  goLine->anchoredPosition.y = linePosY[c] + p * kRungSpacing / 100.0f;
  txName->text = ProfileOf(*this).UserDisplayName;
  txNum->text = std::string("[ ") + StrClasses[c] + " ]  -  " + std::to_string(p) + "%";
}

int UIClass::IndexOf(const std::string& letter) {
  for (int i = 0; i < kClasses; ++i)
    if (letter == StrClasses[i]) return i;
  // An unknown letter gives the same index as "N".
  return 0;
}

// Without a separate panel object, the component's own object is the panel.
void UIClass::Show(bool isShow) { (goClass ? goClass : &gameObject())->SetActive(isShow); }
bool UIClass::IsShown() const { return (goClass ? goClass : &gameObject())->activeSelf(); }

void UIRank::Show(bool isShow) { gameObject().SetActive(isShow); }
bool UIRank::IsShown() const { return gameObject().activeSelf(); }
