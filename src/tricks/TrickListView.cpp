#include "tricks/TrickListView.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiFactory.h"

// Nests content in viewport in view and returns the innermost, so callers reach the view two
// parents up.
kt::GameObject& CreateTrickList(kt::GameObject& parent, const std::string& name, const glm::vec2& size) {
  kt::Image& view = kt::ui::CreateImage(parent, name, glm::vec4(0.0f, 0.0f, 0.0f, 0.18f), size);
  view.cornerRadius = 20.0f;
  kt::GameObject& viewport = kt::ui::CreateGroup(view.gameObject(), "Viewport");
  kt::GameObject& content = viewport.AddChild("Content");
  kt::RectTransform& rect = content.AddComponent<kt::RectTransform>();
  rect.anchorMin = {0.0f, 1.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.pivot = {0.5f, 1.0f};
  // Width 0 means as wide as the viewport, since the anchors span it. With the pivot at the top,
  // added height grows downwards.
  rect.sizeDelta = {0.0f, size.y};
  kt::ScrollList& list = view.gameObject().AddComponent<kt::ScrollList>();
  list.content = &content;
  return content;
}
