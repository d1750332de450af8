/*
 * Lays out the settings panel as tabs with one page each, and the rows on those pages. AddPage
 * comes first: it appends the tab and page to the setting's list, and the page it returns is the
 * parent for the row builders. Rows are placed by number through RowTop, so a label and a control
 * given the same row line up. The controls are only built and placed here; Switch hands its parts
 * back through its out parameters for the caller to bind and move.
 */
#include "ui/SettingsPages.h"

#include "platform/scene/GameObject.h"
#include "skater/ButtonUD.h"
#include "ui/ScreenWidgets.h"
#include "ui/UISetting.h"

namespace settings_pages {

namespace {
// Canvas units: the tabs sit under the panel's title, the pages under the tabs.
constexpr float kTabsTop = -140.0f;
constexpr glm::vec2 kTab{250.0f, kt::theme::kTouchTarget};  // four tabs across the panel
constexpr float kTabGap = kt::theme::kTouchGap;
// Everything is measured downwards from the panel's top, so this is negative: the tabs' top, less
// a tab's height and one gap.
constexpr float kPageTop = kTabsTop - kTab.y - kt::theme::kTouchGap;
const glm::vec2 kTrack{260.0f, kt::theme::kTouchTarget};
const glm::vec2 kKnob{90.0f, 104.0f};
}  // namespace

float RowTop(int row) { return -static_cast<float>(row) * kRow; }

kt::GameObject& AddPage(UISetting& setting, const std::string& tabName, const std::string& pageName, const std::string& label) {
  kt::GameObject& panel = *setting.goSetting;
  // Taken before the page is added, so tabs run left to right in the order of the calls: the third
  // starts at 70 + 2 * (250 + kTabGap).
  const float index = static_cast<float>(setting.pages.size());
  kt::Button& tab = screen_widgets::MenuButton(panel, tabName, label, kTab);
  tab.rectTransform().Anchor({0.0f, 1.0f}, {70.0f + index * (kTab.x + kTabGap), kTabsTop}, kTab);
  kt::GameObject& page = kt::ui::CreateGroup(panel, pageName);
  kt::RectTransform& r = kt::ui::RectOf(page);
  r.anchorMin = {0.0f, 0.0f};
  r.anchorMax = {1.0f, 1.0f};
  r.pivot = {0.5f, 1.0f};
  r.anchoredPosition = {0.0f, kPageTop};
  // The anchors stretch the page over the whole panel, and the negative height takes off what the
  // tabs use. With a kPageTop of -300, a 1000 high panel would give a 700 high page ending at the
  // panel's bottom.
  r.sizeDelta = {0.0f, kPageTop};
  setting.pages.push_back({&tab, &page});
  page.SetActive(setting.pages.size() == 1);
  return page;
}

kt::Text& RowLabel(kt::GameObject& page, const std::string& name, const std::string& text, int row) {
  kt::Text& t = kt::ui::CreateText(page, name, text, 46.0f);
  t.alignment = kt::TextAlign::MiddleLeft;
  t.color = kt::theme::kTextMuted;
  t.rectTransform().Anchor({0.0f, 1.0f}, {70.0f, RowTop(row)}, {380.0f, kRow});
  return t;
}

kt::Slider& VolumeSlider(kt::GameObject& page, const std::string& name, int row) {
  const glm::vec2 size{560.0f, kt::theme::kTouchTarget};
  kt::Slider& slider = kt::ui::CreateSlider(page, name, size);
  // Half of the row's spare height goes above the slider, which centres it in the row. The label
  // beside it is 380 wide from 70, so it ends 40 units before the slider's 490.
  slider.rectTransform().Anchor({0.0f, 1.0f}, {490.0f, RowTop(row) - (kRow - size.y) * 0.5f}, size);
  return slider;
}

void Switch(kt::GameObject& page, const std::string& name, int row, const std::string& left, const std::string& right,
            const std::string& leftButton, const std::string& rightButton, ButtonUD*& leftOut, ButtonUD*& rightOut,
            kt::RectTransform*& knobOut) {
  kt::Image& track = kt::ui::CreateImage(page, name, kt::theme::kRaised, kTrack);
  track.cornerRadius = kTrack.y * 0.5f;
  track.raycastTarget = false;
  track.rectTransform().Anchor({0.0f, 1.0f}, {640.0f, RowTop(row) - (kRow - kTrack.y) * 0.5f}, kTrack);
  kt::Image& knob = kt::ui::CreateImage(track.gameObject(), name + "Knob", kt::theme::kAccent, kKnob);
  knob.cornerRadius = kKnob.y * 0.5f;
  knob.raycastTarget = false;
  knob.rectTransform().anchorMin = knob.rectTransform().anchorMax = {0.0f, 0.5f};
  // The knob is anchored to the middle of the track's left edge, so its x counts from there; the
  // caller sets it through this pointer.
  knobOut = &knob.rectTransform();
  auto half = [&](const std::string& buttonName, float x) {
    // Each half is an invisible image, 130 of the track's 260 units wide, that gives the button an
    // area to press. Track and knob take no taps, so they cannot cover it.
    kt::Image& face = kt::ui::CreateImage(track.gameObject(), buttonName, glm::vec4(0.0f), {kTrack.x * 0.5f, kTrack.y});
    face.rectTransform().Anchor({x, 0.5f}, {0.0f, 0.0f}, {kTrack.x * 0.5f, kTrack.y});
    ButtonUD& b = face.gameObject().AddComponent<ButtonUD>();
    b.targetGraphic = &face;
    return &b;
  };
  leftOut = half(leftButton, 0.0f);
  rightOut = half(rightButton, 1.0f);
  for (const auto& [text, x] : {std::pair{left, -150.0f}, std::pair{right, kTrack.x + 150.0f}}) {
    kt::Text& t = kt::ui::CreateText(track.gameObject(), name + (x < 0 ? "Left" : "Right"), text, 42.0f);
    t.rectTransform().Anchor({0.0f, 0.5f}, {x, 0.0f}, {260.0f, kTrack.y});
    // Set after Anchor so that x is the label's middle: the left one spans -280 to -20 and the
    // right one 280 to 540, each 20 units clear of the track.
    t.rectTransform().pivot = {0.5f, 0.5f};
  }
}

}  // namespace settings_pages
