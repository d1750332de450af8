#pragma once
#include <string>

#include "platform/ui/UiTheme.h"

namespace kt {
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace kt
class ButtonUD;
class UISetting;

// The settings panel's pages: a row of tabs under its title, each tab showing one page of rows (a label on
// the left, its control on the right). A new option is a row on a page; a new group of options is a page.
namespace settings_pages {

// Canvas units a row takes: a finger-sized control and the gap to the next row's.
inline constexpr float kRow = kt::theme::kTouchTarget + kt::theme::kTouchGap;
// The top of row `row` (0 first), from the page's top.
float RowTop(int row);

// Adds a page to the settings with its tab `tabName` labelled `label`; returns the page, a group filling the
// panel below the tabs. The first page added shows when the panel opens.
kt::GameObject& AddPage(UISetting& setting, const std::string& tabName, const std::string& pageName, const std::string& label);
// A row's label on the left.
kt::Text& RowLabel(kt::GameObject& page, const std::string& name, const std::string& text, int row);
// A slider over the right of a row, 0 … 1.
kt::Slider& VolumeSlider(kt::GameObject& page, const std::string& name, int row);
// A two-sided switch on the right of a row: the side labels around a track whose halves are the buttons, and
// the knob.
void Switch(kt::GameObject& page, const std::string& name, int row, const std::string& left, const std::string& right,
            const std::string& leftButton, const std::string& rightButton, ButtonUD*& leftOut, ButtonUD*& rightOut,
            kt::RectTransform*& knobOut);

}  // namespace settings_pages
