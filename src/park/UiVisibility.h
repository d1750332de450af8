#pragma once
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

// Showing and hiding the editor screen's parts, any of which a scene may leave out.
namespace ui_visibility {

inline void SetShown(kt::GameObject* o, bool show) {
  if (o) o->SetActive(show);
}
inline void SetShown(kt::Button* b, bool show) {
  if (b) b->gameObject().SetActive(show);
}
// Shown on screen: itself and every parent active.
inline bool Shown(const kt::GameObject* o) { return o && o->activeInHierarchy(); }
inline bool Shown(const kt::Button* b) { return b && b->gameObject().activeInHierarchy(); }

}  // namespace ui_visibility
