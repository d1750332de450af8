/*
 * Assembles ready-styled widgets out of game objects and components, taking most of their look
 * from the theme constants. Each builder adds an object, gives it a RectTransform first and its
 * graphics after, and returns the component that callers work with. The larger builders are made
 * from the smaller ones: they create the visible parts as children, then store pointers to those
 * parts in the behaviour component that drives them. No state is kept here between calls.
 */
#include "platform/ui/UiFactory.h"

#include "platform/scene/Scene.h"

namespace kt::ui {
namespace {

// Only sizeDelta is set and the anchors keep their defaults. Once a caller stretches the
// rectangle, the same field becomes a difference from the anchored span, so negative values there
// mean an inset.
GameObject& CreateChild(GameObject& parent, const std::string& name, const glm::vec2& size) {
  GameObject& o = parent.AddChild(name);
  o.AddComponent<RectTransform>().sizeDelta = size;
  return o;
}

}  // namespace

// Adds the RectTransform when it is missing, so a call can change the object; later calls return
// that same component.
RectTransform& RectOf(GameObject& object) {
  RectTransform* r = object.GetComponent<RectTransform>();
  return r ? *r : object.AddComponent<RectTransform>();
}

// UiSystem::LayOut stretches the root again on each layout and puts canvases with a higher
// sortOrder later in the list, which draws them on top.
GameObject& CreateCanvas(Scene& scene, const std::string& name, int sortOrder) {
  GameObject& o = scene.CreateObject(name);
  o.AddComponent<RectTransform>().Stretch();
  o.AddComponent<Canvas>().sortOrder = sortOrder;
  return o;
}

GameObject& CreateGroup(GameObject& parent, const std::string& name) {
  GameObject& o = parent.AddChild(name);
  o.AddComponent<RectTransform>().Stretch();
  return o;
}

Image& CreateImage(GameObject& parent, const std::string& name, const glm::vec4& color, const glm::vec2& size) {
  Image& image = CreateChild(parent, name, size).AddComponent<Image>();
  image.color = color;
  return image;
}

Image& CreatePanel(GameObject& parent, const std::string& name, const glm::vec2& size) {
  Image& panel = CreateImage(parent, name, theme::kPanel, size);
  panel.cornerRadius = theme::kCornerRadius;
  return panel;
}

Text& CreateText(GameObject& parent, const std::string& name, std::string text, float fontSize) {
  GameObject& o = parent.AddChild(name);
  o.AddComponent<RectTransform>().Stretch();
  Text& t = o.AddComponent<Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.color = theme::kText;
  t.outlineColor = theme::kTextOutline;
  t.outlineWidth = theme::kOutlineWidth;
  return t;
}

Button& CreateButton(GameObject& parent, const std::string& name, std::string label, const glm::vec2& size,
                     bool accent) {
  Image& face = CreateImage(parent, name, accent ? theme::kAccent : theme::kRaised, size);
  // The radius is capped at half the height so the corners cannot outgrow the box: a button 40
  // high gets at most 20, which rounds its ends fully.
  face.cornerRadius = std::min(theme::kCornerRadius, size.y * 0.5f);
  GameObject& o = face.gameObject();
  Button& button = o.AddComponent<Button>();
  button.targetGraphic = &face;
  // The label is a child of the button's object, so it is drawn after the face, and a press that
  // hits it climbs to the Button through UiSystem::HandlerFor.
  CreateText(o, "Text", std::move(label));
  return button;
}

Slider& CreateSlider(GameObject& parent, const std::string& name, const glm::vec2& size) {
  GameObject& o = CreateChild(parent, name, size);
  // The whole touch-sized rectangle takes presses; the track is drawn thin across its middle.
  o.AddComponent<Image>().color = glm::vec4(0.0f);
  // The handle is 60% of the slider's height up to a cap: a height of 100 gives 60, a height of
  // 200 gives 72 instead of 120.
  const float handle = std::min(size.y * 0.6f, 72.0f);
  Image& track = CreateImage(o, "Track", theme::kRaised, {0.0f, 16.0f});
  track.cornerRadius = 8.0f;
  // The anchors run from the left to the right edge at mid-height, so sizeDelta.x is added to the
  // slider's width: 600 wide with a handle of 60 leaves a track of 540.
  track.rectTransform().StretchBetween({0.0f, 0.5f}, {1.0f, 0.5f});
  track.rectTransform().sizeDelta = {-handle, 16.0f};
  // Fill and handle move inside an area inset by half a handle, so the handle never leaves the slider.
  GameObject& area = CreateGroup(o, "Area");
  // CreateGroup has just added the RectTransform, so the pointer cannot be null.
  area.GetComponent<RectTransform>()->sizeDelta = {-handle, 0.0f};
  Image& fill = CreateImage(area, "Fill", theme::kAccent, {0.0f, 16.0f});
  fill.cornerRadius = 8.0f;
  fill.raycastTarget = false;
  // The fill's right anchor and the knob's anchor share x = 0.5, so both parts agree on the
  // halfway mark from the start.
  fill.rectTransform().StretchBetween({0.0f, 0.5f}, {0.5f, 0.5f});
  fill.rectTransform().sizeDelta = {0.0f, 16.0f};
  Image& knob = CreateImage(area, "Handle", theme::kText, {handle, handle});
  knob.cornerRadius = handle * 0.5f;
  knob.raycastTarget = false;
  knob.rectTransform().anchorMin = knob.rectTransform().anchorMax = {0.5f, 0.5f};
  Slider& slider = o.AddComponent<Slider>();
  slider.fill = &fill.gameObject();
  slider.handle = &knob.gameObject();
  return slider;
}

ScrollList& CreateScrollList(GameObject& parent, const std::string& name, const glm::vec2& size) {
  Image& view = CreatePanel(parent, name, size);
  GameObject& o = view.gameObject();
  GameObject& content = o.AddChild("Content");
  RectTransform& c = content.AddComponent<RectTransform>();
  // Anchored and pivoted at the top edge of the view, the content keeps its top in place and
  // extends downwards as its height grows from 0; its width follows the view.
  c.anchorMin = {0.0f, 1.0f};
  c.anchorMax = {1.0f, 1.0f};
  c.pivot = {0.5f, 1.0f};
  c.sizeDelta = {0.0f, 0.0f};
  LayoutGroup& rows = content.AddComponent<LayoutGroup>();
  rows.padding = glm::vec4(24.0f);
  rows.cellSize = {0.0f, theme::kTouchTarget};
  ScrollList& list = o.AddComponent<ScrollList>();
  list.content = &content;
  return list;
}

InputField& CreateInputField(GameObject& parent, const std::string& name, std::string placeholder,
                             const glm::vec2& size) {
  Image& box = CreateImage(parent, name, theme::kRaised, size);
  box.cornerRadius = std::min(theme::kCornerRadius, size.y * 0.5f);
  GameObject& o = box.gameObject();
  Text& text = CreateText(o, "Text", "");
  text.alignment = TextAlign::MiddleLeft;
  // The text is 64 narrower than the box, so a field 640 wide leaves 576 for it. The placeholder
  // gets the same rectangle and alignment, so the hint stands where typed text begins.
  text.rectTransform().sizeDelta = {-64.0f, 0.0f};
  Text& hint = CreateText(o, "Placeholder", std::move(placeholder));
  hint.alignment = TextAlign::MiddleLeft;
  hint.color = theme::kTextMuted;
  hint.outlineWidth = 0.0f;
  hint.rectTransform().sizeDelta = {-64.0f, 0.0f};
  InputField& field = o.AddComponent<InputField>();
  field.textObject = &text.gameObject();
  field.placeholder = &hint.gameObject();
  field.caretColor = theme::kAccent;
  return field;
}

VirtualStick& CreateVirtualStick(GameObject& parent, const std::string& name, Stick stick, const glm::vec2& areaMin,
                                 const glm::vec2& areaMax, const glm::vec2& restPosition) {
  GameObject& o = parent.AddChild(name);
  o.AddComponent<RectTransform>().StretchBetween(areaMin, areaMax);
  // The area catches presses without showing anything.
  o.AddComponent<Image>().color = glm::vec4(0.0f);
  VirtualStick& s = o.AddComponent<VirtualStick>();
  s.stick = stick;
  s.restPosition = restPosition;
  // Read from the component's own default radius, so the component has to exist before the base is
  // sized; a radius of 100 gives a base 320 across. Changing the radius later does not resize
  // these images.
  const float baseSize = (s.radius + 60.0f) * 2.0f;
  Image& base = CreateImage(o, "Base", glm::vec4(0.05f, 0.07f, 0.10f, 0.45f), {baseSize, baseSize});
  base.cornerRadius = baseSize * 0.5f;
  base.raycastTarget = false;
  // Anchored to the lower left corner of the area, as the knob is, so both are positioned from the
  // same origin.
  base.rectTransform().anchorMin = base.rectTransform().anchorMax = glm::vec2(0.0f);
  Image& rim = CreateImage(base.gameObject(), "Rim", glm::vec4(1.0f, 1.0f, 1.0f, 0.7f), {baseSize, baseSize});
  rim.cornerRadius = baseSize * 0.5f;
  rim.outlineWidth = 5.0f;
  rim.raycastTarget = false;
  // The knob is a sibling of the base, not its child: it moves on its own and is drawn above both
  // base and rim.
  Image& knob = CreateImage(o, "Knob", glm::vec4(1.0f, 1.0f, 1.0f, 0.9f), {124.0f, 124.0f});
  knob.cornerRadius = 62.0f;
  knob.raycastTarget = false;
  knob.rectTransform().anchorMin = knob.rectTransform().anchorMax = glm::vec2(0.0f);
  s.base = &base.gameObject();
  s.knob = &knob.gameObject();
  return s;
}

// The dimmer catches a press but handles nothing. PointerDown then looks for a handler among its
// ancestors and stops if there is none, so widgets beneath get nothing.
Image& CreateModalLayer(GameObject& parent, const std::string& name) {
  GameObject& o = parent.AddChild(name);
  o.AddComponent<RectTransform>().Stretch();
  Image& dimmer = o.AddComponent<Image>();
  dimmer.color = theme::kDimmer;
  return dimmer;
}

}  // namespace kt::ui
