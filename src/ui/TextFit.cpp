#include "ui/TextFit.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void FitToWidth(kt::Text& text, float fontSize) {
  text.fontSize = fontSize;
  // The texts are pinned to a point of their parent, so their width is their size.
  const float room = text.rectTransform().sizeDelta.x;
  const float needed = text.preferredWidth();
  if (needed > room && needed > 0.0f) text.fontSize = fontSize * room / needed;
}
