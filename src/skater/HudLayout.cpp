/*
 * Each frame compares the control settings with what is already applied and touches the widgets
 * only where side or size differ; the sticks' dead zone and sensitivity are rewritten every time.
 * The first pass with controls linked records every widget's untouched measures, and later resizes
 * start from those records. Mirroring keeps no record: it is its own inverse, so the same walk
 * over the widget tree switches to left-handed and back.
 */
#include "skater/HudLayout.h"

#include "core/ControlSettings.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualStick.h"

namespace {
// The stick's base and knob as the factory makes them: the base the travel and a margin across, the knob
// a fixed size.
constexpr float kBaseMargin = 60.0f;
constexpr float kKnob = 124.0f;

// Reflects the rect about its parent's vertical centre line. The old minimum is saved because it
// is overwritten before the maximum needs it; anchors 0.1 to 0.3 become 0.7 to 0.9, still in
// ascending order.
void MirrorRect(kt::RectTransform& r) {
  const float min = r.anchorMin.x;
  r.anchorMin.x = 1.0f - r.anchorMax.x;
  r.anchorMax.x = 1.0f - min;
  r.pivot.x = 1.0f - r.pivot.x;
  r.anchoredPosition.x = -r.anchoredPosition.x;
}

kt::TextAlign Mirrored(kt::TextAlign a) {
  switch (a) {
    case kt::TextAlign::MiddleLeft: return kt::TextAlign::MiddleRight;
    case kt::TextAlign::MiddleRight: return kt::TextAlign::MiddleLeft;
    case kt::TextAlign::UpperLeft: return kt::TextAlign::UpperRight;
    case kt::TextAlign::UpperRight: return kt::TextAlign::UpperLeft;
    case kt::TextAlign::LowerLeft: return kt::TextAlign::LowerRight;
    case kt::TextAlign::LowerRight: return kt::TextAlign::LowerLeft;
    default: return a;
  }
}

void SizeImage(kt::GameObject& o, float side) {
  if (auto* r = o.GetComponent<kt::RectTransform>()) r->sizeDelta = {side, side};
  if (auto* image = o.GetComponent<kt::Image>()) image->cornerRadius = side * 0.5f;
}
}  // namespace

void HudLayout::Update() {
  if (!controls) return;
  const ControlSettings& s = controls->settings();
  // Must come before mirroring and resizing, or changed measures would be kept as the size 1
  // originals.
  if (!remembered_) remember();
  if (s.leftHanded != mirrored_) mirror();
  if (s.controlSize != size_) resize(s.controlSize);
  for (const OriginalStick& o : sticks_) {
    o.stick->deadZone = s.sticks.deadZone * kOnScreenDeadZone;
    o.stick->sensitivity = s.sticks.sensitivity;
  }
}

void HudLayout::remember() {
  remembered_ = true;
  for (kt::GameObject* o : sized) {
    // Each sized object must have a RectTransform; its image and its "Text" child are optional.
    auto* r = o->GetComponent<kt::RectTransform>();
    auto* image = o->GetComponent<kt::Image>();
    kt::GameObject* label = o->FindChild("Text");
    kt::Text* text = label ? label->GetComponent<kt::Text>() : nullptr;
    originals_.push_back({r, r->sizeDelta, r->anchoredPosition, image, image ? image->cornerRadius : 0.0f, text,
                          text ? text->fontSize : 0.0f});
  }
  if (canvasJoy)
    for (const auto& child : canvasJoy->children())
      if (auto* stick = child->GetComponent<kt::VirtualStick>()) sticks_.push_back({stick, stick->radius});
}

void HudLayout::mirror() {
  mirrored_ = !mirrored_;
  // The canvas roots themselves stay put; only what lies under them is reflected.
  mirror(gameObject(), false);
  if (canvasJoy) mirror(*canvasJoy, false);
}

// Every widget under `object` trades sides; a stick's base and knob follow the stick itself, and the guide
// stays where it is.
void HudLayout::mirror(kt::GameObject& object, bool below) {
  if (&object == guide) return;
  if (below) {
    if (auto* r = object.GetComponent<kt::RectTransform>()) MirrorRect(*r);
    if (auto* text = object.GetComponent<kt::Text>()) text->alignment = Mirrored(text->alignment);
    if (auto* stick = object.GetComponent<kt::VirtualStick>()) {
      // Measured across the stick's own area: in one 600 wide, a rest at 150 moves to 450.
      stick->restPosition.x = stick->rectTransform().sizeDelta.x - stick->restPosition.x;
      return;
    }
  }
  for (const auto& child : object.children()) mirror(*child, true);
}

void HudLayout::resize(float size) {
  size_ = size;
  // Scaling the originals keeps repeated changes from compounding. Only y of the position is
  // written, so a mirrored x survives.
  for (const Original& o : originals_) {
    o.rect->sizeDelta = o.size * size;
    // Stacked from the top: the gaps grow with the buttons so they never overlap.
    o.rect->anchoredPosition.y = o.position.y * (o.rect->anchorMin.y > 0.5f ? size : 1.0f);
    if (o.image) o.image->cornerRadius = o.corner * size;
    if (o.label) o.label->fontSize = o.font * size;
  }
  for (const OriginalStick& o : sticks_) {
    o.stick->radius = o.radius * size;
    // The margin does not scale: radius 100 at size 1.5 gives (150 + 60) * 2 = 420.
    const float base = (o.stick->radius + kBaseMargin) * 2.0f;
    if (o.stick->base) {
      SizeImage(*o.stick->base, base);
      for (const auto& rim : o.stick->base->children()) SizeImage(*rim, base);
    }
    if (o.stick->knob) SizeImage(*o.stick->knob, kKnob * size);
  }
}
