#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/ui/UiFactory.h"

// Small builders the menu canvases share, in the game's look (kt::ui and kt::theme).
namespace screen_widgets {

// A column of widgets from the top of `parent`'s `anchor` point (x 0 left edge, 1 right edge), placed by a
// layout group: hidden widgets take no room.
kt::GameObject& Column(kt::GameObject& parent, const std::string& name, float anchorX, const glm::vec2& position,
                       float width, float spacing);
// A rounded button with a label, `size` in canvas units.
kt::Button& MenuButton(kt::GameObject& parent, const std::string& name, const std::string& label,
                       const glm::vec2& size, bool accent = false);
// A small round badge at the top right corner of `owner` with a text named `textName`.
kt::Text& Badge(kt::GameObject& owner, const std::string& textName);
// A modal panel of `size` over a dimmer that fills the canvas; the dimmer (named `name`) is returned, the
// panel is its child "Panel".
kt::GameObject& ModalPanel(kt::GameObject& parent, const std::string& name, const glm::vec2& size);
// A title text at the top of `panel`.
kt::Text& Title(kt::GameObject& panel, const std::string& name, const std::string& text);

}  // namespace screen_widgets
