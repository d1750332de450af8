#pragma once
#include "platform/scene/Link.h"
#include "platform/ui/UiElement.h"

namespace kt {

// A scrolled list: its rectangle is the window onto `content`, a child (usually with a LayoutGroup) that
// the player drags, flicks or wheels. Children are cut to the window. Rows inside may be buttons: a press
// that starts dragging becomes a scroll, not a click.
class ScrollList : public Behaviour<ScrollList, UiElement> {
 public:
  // Parts the widget does without when they are left unset.
  Link<GameObject> content{this, "content", kOptionalLink};
  bool vertical = true;
  bool horizontal = false;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the flick speed kept after a second of coasting
  float wheelStep = 120.0f;         // canvas units per wheel notch

  // Shows the start of the content (its top, or its left end for a horizontal list).
  void ScrollToStart();
  // Moves the content by `delta` canvas units within its limits; returns the part actually moved.
  glm::vec2 Scroll(const glm::vec2& delta);
  const glm::vec2& velocity() const { return velocity_; }
  // Whether `item`, inside the content, shows in the window now; false for one not laid out yet.
  bool Shows(const RectTransform& item);

  bool HandlesPointer() const override { return true; }
  bool WantsDrag() const override { return true; }
  bool ClipsChildren() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  bool OnScroll(float notches) override;
  void OnLayout() override { Scroll(glm::vec2(0.0f)); }
  void Update() override;

 private:
  RectTransform* Content() const;
  // The content's rectangle now (its layout moved by any scrolling since).
  UiRect ContentRect(const RectTransform& c) const;
  int dragPointer_ = -1;
  glm::vec2 frameDrag_{0.0f};
  glm::vec2 velocity_{0.0f};
};

}  // namespace kt
