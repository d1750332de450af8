/*
 * Builds the menu canvases' shared widgets from kt::ui pieces and returns the part a caller goes
 * on to fill, place or show. Nothing is remembered between calls, so calling a builder twice adds
 * a second set of objects under the same parent.
 */
#include "ui/ScreenWidgets.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace screen_widgets {

kt::GameObject& Column(kt::GameObject& parent, const std::string& name, float anchorX, const glm::vec2& position,
                       float width, float spacing) {
  kt::GameObject& column = parent.AddChild(name);
  kt::RectTransform& r = column.AddComponent<kt::RectTransform>();
  // Anchor and pivot share anchorX, so a column at 0 grows right from the left edge and one at 1
  // grows left from the right edge.
  r.anchorMin = r.anchorMax = {anchorX, 1.0f};
  r.pivot = {anchorX, 1.0f};
  r.anchoredPosition = position;
  r.sizeDelta = {width, 0.0f};
  auto& layout = column.AddComponent<kt::LayoutGroup>();
  layout.cellSize = {0.0f, kt::theme::kTouchTarget + 10.0f};
  layout.spacing = {0.0f, spacing};
  return column;
}

kt::Button& MenuButton(kt::GameObject& parent, const std::string& name, const std::string& label,
                       const glm::vec2& size, bool accent) {
  kt::Button& b = kt::ui::CreateButton(parent, name, label, size, accent);
  if (auto* text = b.gameObject().FindChild("Text")) text->GetComponent<kt::Text>()->fontSize = 46.0f;
  return b;
}

kt::Text& Badge(kt::GameObject& owner, const std::string& textName) {
  kt::Image& dot = kt::ui::CreateImage(owner, textName + "Badge", kt::theme::kAccent, {96.0f, 64.0f});
  // Half of the 64 height, which rounds the ends fully.
  dot.cornerRadius = 32.0f;
  // The dot takes no taps, so it does not block the corner of the button it sits on.
  dot.raycastTarget = false;
  dot.rectTransform().Anchor({1.0f, 1.0f}, {14.0f, 18.0f}, {96.0f, 64.0f});
  kt::Text& t = kt::ui::CreateText(dot.gameObject(), textName, "", 38.0f);
  return t;
}

kt::GameObject& ModalPanel(kt::GameObject& parent, const std::string& name, const glm::vec2& size) {
  kt::Image& dimmer = kt::ui::CreateModalLayer(parent, name);
  kt::ui::CreatePanel(dimmer.gameObject(), "Panel", size);
  return dimmer.gameObject();
}

kt::Text& Title(kt::GameObject& panel, const std::string& name, const std::string& text) {
  kt::Text& t = kt::ui::CreateText(panel, name, text, kt::theme::kTitleSize);
  // Reads the panel's sizeDelta as its width, so the panel must have a fixed size: 900 wide gives
  // a title of 840.
  t.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -30.0f}, {kt::ui::RectOf(panel).sizeDelta.x - 60.0f, 90.0f});
  return t;
}

}  // namespace screen_widgets
