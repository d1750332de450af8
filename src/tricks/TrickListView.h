#pragma once
#include <string>

#include <glm/glm.hpp>

namespace kt {
class GameObject;
}

// A scrolled list of trick rows: the scroll view `name` of `size` holds a viewport "Viewport" that holds
// the content "Content" the rows go into. The rows place themselves (120 apart from the top, see
// TrickBarTemplate.h) and the owner sets the content's height. Returns the content.
kt::GameObject& CreateTrickList(kt::GameObject& parent, const std::string& name, const glm::vec2& size);
