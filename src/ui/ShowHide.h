#pragma once
#include <functional>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

// Showing, hiding and binding the screens' widgets, each of which a scene may leave unset.
namespace show_hide {

inline void Show(kt::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
inline void Show(kt::Button* b, bool shown) {
  if (b) b->gameObject().SetActive(shown);
}
inline bool Shown(const kt::GameObject* o) { return o && o->activeSelf(); }
inline void OnClick(kt::Button* b, std::function<void()> act) {
  if (b) b->onClick.AddListener(std::move(act));
}

}  // namespace show_hide
