#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace kt {

class Canvas;
class UiBatch;
class UiSystem;

// What a widget hears about one pointer (the mouse or a finger). Positions are in canvas units.
struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 pressPosition{0.0f};  // where this pointer went down
  glm::vec2 delta{0.0f};          // moved since the previous event to this widget
  glm::vec2 screenPosition{0.0f};  // window pixels
  // On release: the press was taken over (a list started scrolling) or its widget was hidden; no click.
  bool cancelled = false;
};

// A pointer kept by its owner between two copies (clones start without it).
template <class T>
class NotCopied {
 public:
  NotCopied() = default;
  NotCopied(const NotCopied&) {}
  NotCopied& operator=(const NotCopied&) { return *this; }
  T* get() const { return p_; }
  void set(T* p) { p_ = p; }

 private:
  T* p_ = nullptr;
};

// Base of every UI component: graphics (drawn, and catching pointers) and handlers (taking pointer
// events). The UI system walks the canvas trees in order every frame; later objects draw over earlier ones
// and get the pointer first. A pointer that hits an object goes to the first handler on it or on its parents.
class UiElement : public Component {
 public:
  // The object's layout rectangle (added on first use when the object has none).
  RectTransform& rectTransform();
  const UiRect& rect() { return rectTransform().rect(); }
  // The canvas this element is drawn on (the nearest one above it), or null.
  Canvas* canvas() const;

  // A press on this element also reaches the handler under it (an ollie button over the ollie stick).
  bool passThrough = false;

  // Graphics: whether a pointer over the rectangle hits this object.
  virtual bool CatchesPointer() const { return false; }
  // Handlers.
  virtual bool HandlesPointer() const { return false; }
  // Takes over a press from a handler inside it once the pointer is dragged (a scroll list from its rows).
  virtual bool WantsDrag() const { return false; }
  virtual void OnPointerDown(const PointerEventData& e) {}
  virtual void OnPointerUp(const PointerEventData& e) {}
  virtual void OnDrag(const PointerEventData& e) {}
  virtual void OnPointerEnter(const PointerEventData& e) {}
  virtual void OnPointerExit(const PointerEventData& e) {}
  // Mouse wheel over the element or its children; true when used.
  virtual bool OnScroll(float notches) { return false; }
  // Children are cut to this element's rectangle (drawing and hits).
  virtual bool ClipsChildren() const { return false; }
  // After the rectangle is laid out and before the children are (layout groups place them here).
  virtual void OnLayout() {}
  // Draws into the batch, in canvas units.
  virtual void Draw(UiBatch& batch) {}

 protected:
  UiElement() = default;
  UiElement(const UiElement&) = default;
  UiSystem& ui() const;

 private:
  NotCopied<RectTransform> rect_;
};

// A drawn element with a colour.
class Graphic : public UiElement {
 public:
  glm::vec4 color{1.0f};
  // Whether pointers over it hit it (and so also count as over the UI).
  bool raycastTarget = true;
  // Set by a button or a stick to show its state; multiplied into the colour.
  glm::vec4 stateTint{1.0f};

  glm::vec4 drawColor() const { return color * stateTint; }
  bool CatchesPointer() const override { return raycastTarget; }
};

}  // namespace kt
