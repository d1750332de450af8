#pragma once
#include <string>

#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTheme.h"
#include "platform/ui/VirtualStick.h"

namespace kt {
class Scene;
}

// Builders of the common widgets in the game's look. Each makes a named child object with a RectTransform
// (centred on its parent unless said otherwise; move it with rectTransform().Anchor(...)) and returns its
// main component. Parts a screen may want to reach are named children ("Text", "Fill", "Handle", "Content",
// "Placeholder", "Base", "Knob").
namespace kt::ui {

RectTransform& RectOf(GameObject& object);

// A canvas root on its own (a screen, the HUD; dialogs on a higher sortOrder).
GameObject& CreateCanvas(Scene& scene, const std::string& name, int sortOrder = 0);
// An empty object filling its parent, to group and show/hide widgets together.
GameObject& CreateGroup(GameObject& parent, const std::string& name);
Image& CreateImage(GameObject& parent, const std::string& name, const glm::vec4& color, const glm::vec2& size);
// A dark translucent rounded panel.
Image& CreatePanel(GameObject& parent, const std::string& name, const glm::vec2& size);
// A text filling its parent, centred, white with an outline.
Text& CreateText(GameObject& parent, const std::string& name, std::string text, float fontSize = theme::kFontSize);
// A rounded button with a centred label ("Text"); the accent colour marks the main action of a screen.
Button& CreateButton(GameObject& parent, const std::string& name, std::string label,
                     const glm::vec2& size = {360.0f, theme::kTouchTarget}, bool accent = false);
Slider& CreateSlider(GameObject& parent, const std::string& name, const glm::vec2& size = {600.0f, theme::kTouchTarget});
// A vertical list: rows added under its "Content" child are placed by the content's LayoutGroup.
ScrollList& CreateScrollList(GameObject& parent, const std::string& name, const glm::vec2& size);
InputField& CreateInputField(GameObject& parent, const std::string& name, std::string placeholder,
                             const glm::vec2& size = {640.0f, theme::kTouchTarget});
// A floating stick listening in `area` (fractions of the parent: min and max corners).
VirtualStick& CreateVirtualStick(GameObject& parent, const std::string& name, Stick stick, const glm::vec2& areaMin,
                                 const glm::vec2& areaMax, const glm::vec2& restPosition);
// A full-screen dimmer that catches every pointer: put a dialog under it, show and hide them together.
Image& CreateModalLayer(GameObject& parent, const std::string& name);

}  // namespace kt::ui
