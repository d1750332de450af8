/*
 * Keeps the player's graphics choice as a name in the preferences and shows it as a row of four
 * buttons. A press stores the choice, raises a counter and repaints the row from the stored value.
 * Code outside the row compares that counter with the last value it saw to learn of a new choice.
 */
#include "ui/QualitySetting.h"

#include "platform/scene/GameObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTheme.h"
#include "ui/ScreenWidgets.h"
#include "ui/SettingsPages.h"

namespace {
constexpr const char* kKey = "Quality";
// Shared by the whole program and not saved, so it restarts at 0 with each run.
uint64_t changes = 0;
// Both arrays follow the order of kt::Quality, because Add casts the index to it.
constexpr const char* kButtonNames[] = {"btnQualityLow", "btnQualityMedium", "btnQualityHigh", "btnQualityAuto"};
constexpr const char* kLabels[] = {"LOW", "MEDIUM", "HIGH", "AUTO"};
}  // namespace

kt::Quality QualitySetting::Stored() {
  // A missing entry reads as "auto", and a name that does not parse also gives Auto.
  return kt::ParseQuality(kt::PreferenceStore::Player().GetString(kKey, "auto")).value_or(kt::Quality::Auto);
}

void QualitySetting::Store(kt::Quality quality) {
  kt::PreferenceStore::Player().SetString(kKey, kt::QualityName(quality));
  // Counts picking the current choice again too.
  ++changes;
}

uint64_t QualitySetting::Changes() { return changes; }

QualitySetting& QualitySetting::Add(kt::GameObject& panel, float y) {
  using settings_pages::kRow;
  // Four finger-sized buttons a finger's gap apart, in the middle of the row.
  const glm::vec2 size{150.0f, kt::theme::kTouchTarget};
  constexpr float kFirstX = 390.0f;
  constexpr float kFont = 34.0f;  // the smallest a phone's text is read at: 12 CSS pixels on a screen 390 high
  kt::GameObject& row = kt::ui::CreateGroup(panel, "goQuality");
  kt::ui::RectOf(row).Anchor({0.0f, 1.0f}, {70.0f, y}, {1100.0f, kRow});
  kt::Text& label = kt::ui::CreateText(row, "txQualityLabel", "GRAPHICS", 46.0f);
  label.alignment = kt::TextAlign::MiddleLeft;
  label.color = kt::theme::kTextMuted;
  label.rectTransform().Anchor({0.0f, 1.0f}, {0.0f, 0.0f}, {380.0f, kRow});
  QualitySetting& setting = row.AddComponent<QualitySetting>();
  for (int i = 0; i < 4; ++i) {
    kt::Button& b = screen_widgets::MenuButton(row, kButtonNames[i], kLabels[i], size);
    if (auto* text = b.gameObject().FindChild("Text")) text->GetComponent<kt::Text>()->fontSize = kFont;
    b.rectTransform().Anchor({0.0f, 1.0f}, {kFirstX + (size.x + kt::theme::kTouchGap) * static_cast<float>(i), -(kRow - size.y) * 0.5f},
                             size);
    const auto quality = static_cast<kt::Quality>(i);
    // `quality` is copied per button; `setting` is a reference to the component on the row that
    // holds the buttons.
    b.onClick.AddListener([&setting, quality] {
      Store(quality);
      setting.Refresh();
    });
    setting.buttons[static_cast<size_t>(i)] = &b;
  }
  setting.Refresh();
  return setting;
}

void QualitySetting::Refresh() {
  const auto chosen = static_cast<size_t>(Stored());
  for (size_t i = 0; i < buttons.size(); ++i)
    if (auto* face = buttons[i] ? buttons[i]->GetComponent<kt::Image>() : nullptr)
      face->color = i == chosen ? kt::theme::kAccent : kt::theme::kRaised;
}
