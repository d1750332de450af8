#include "core/WideLayout.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

void WideLayout::Add(kt::RectTransform* rect, float share, float extra) {
  if (!rect) return;
  // Added while a margin is in place, the control still remembers the spot it has on a narrow screen.
  const float shift = margin_ > 0.0f ? share * margin_ + extra : 0.0f;
  controls_.push_back({rect, rect->anchoredPosition.x - shift, share, extra});
}

void WideLayout::Add(kt::GameObject* object, float share, float extra) {
  Add(object ? object->GetComponent<kt::RectTransform>() : nullptr, share, extra);
}

bool WideLayout::Place(float margin) {
  if (margin == margin_) return false;
  margin_ = margin;
  for (const Control& c : controls_) c.rect->anchoredPosition.x = c.baseX + (margin > 0.0f ? c.share * margin + c.extra : 0.0f);
  return true;
}
