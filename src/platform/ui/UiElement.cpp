/*
 * Gives UI components access to their rectangle, nearest canvas and UI system.
 */
#include "platform/ui/UiElement.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace kt {

RectTransform& UiElement::rectTransform() {
  // Looked up once and then cached; a clone starts with an empty cache and so finds the rectangle
  // on its own object.
  if (!rect_.get()) {
    RectTransform* r = gameObject().GetComponent<RectTransform>();
    rect_.set(r ? r : &gameObject().AddComponent<RectTransform>());
  }
  return *rect_.get();
}

Canvas* UiElement::canvas() const {
  for (GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

UiSystem& UiElement::ui() const { return scene().System<UiSystem>(); }

}  // namespace kt
