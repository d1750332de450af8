#pragma once
#include <vector>

namespace kt {
class GameObject;
class RectTransform;
}  // namespace kt

// Keeps a screen's edge controls clear of a wide phone's rounded corners. Each control stands at the x it was
// laid out at plus its share of the wide-screen margin, and is placed again whenever the margin changes (a
// window resized or a phone turned across the 2:1 shape), so it always comes back to exactly where it was.
class WideLayout {
 public:
  // Remembers where the control stands now; on a wide screen it moves by share * margin + extra.
  void Add(kt::RectTransform* rect, float share, float extra = 0.0f);
  void Add(kt::GameObject* object, float share, float extra = 0.0f);
  // Places every control for `margin` (0 on a screen narrower than 2:1); false, touching nothing, while the
  // margin stays what it was.
  bool Place(float margin);
  float margin() const { return margin_; }

 private:
  struct Control {
    kt::RectTransform* rect;
    float baseX;
    float share;
    float extra;
  };
  std::vector<Control> controls_;
  float margin_ = 0.0f;
};
