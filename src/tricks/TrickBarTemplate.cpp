/*
 * Builds the trick row that lists copy, and serves it through the resource store.
 * LoadTrickBarTemplate registers BuildTrickBar under kTrickBarPath on its first call and then
 * loads by that path, so callers need no set-up of their own. The builder fills a UITrickBar with
 * pointers to the row's texts, marks and button; the row's own texts start empty and the button
 * has no listener, both being left to whoever uses a copy.
 */
#include "tricks/TrickBarTemplate.h"

#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "tricks/UITrickBar.h"

namespace {

constexpr glm::vec4 kRow{0.13f, 0.16f, 0.22f, 0.94f};
constexpr glm::vec4 kBadge{0.20f, 0.45f, 0.85f, 1.0f};
constexpr glm::vec4 kStar{1.0f, 0.80f, 0.22f, 1.0f};
constexpr glm::vec4 kOn{0.20f, 0.72f, 0.36f, 1.0f};
constexpr glm::vec4 kOff{0.32f, 0.34f, 0.40f, 1.0f};
constexpr float kTopMargin = 10.0f;  // the first row's gap below the top of its list

// `at` runs from the row's left edge and mid-height, for right-aligned texts too.
kt::Text& RowText(kt::GameObject& row, const char* name, float fontSize, kt::TextAlign align, const glm::vec2& at,
                  const glm::vec2& size) {
  kt::Text& text = kt::ui::CreateText(row, name, "", fontSize);
  text.alignment = align;
  text.rectTransform().Anchor({0.0f, 0.5f}, at, size);
  return text;
}

// An on or off mark at the right end of the row.
kt::GameObject& Mark(kt::GameObject& row, const char* name, const char* label, const glm::vec4& color) {
  kt::Image& mark = kt::ui::CreateImage(row, name, color, {100.0f, 60.0f});
  mark.cornerRadius = 30.0f;
  mark.raycastTarget = false;
  // Both marks take this same place, so showing both would draw one over the other; neither is
  // hidden here.
  mark.rectTransform().Anchor({1.0f, 0.5f}, {-16.0f, 0.0f}, {100.0f, 60.0f});
  kt::ui::CreateText(mark.gameObject(), "Text", label, 32.0f);
  return mark.gameObject();
}

std::shared_ptr<kt::GameObject> BuildTrickBar(const std::string&) {
  auto root = std::make_shared<kt::GameObject>("TrickBar");
  kt::GameObject& row = *root;
  kt::Image& face = row.AddComponent<kt::Image>();
  face.color = kRow;
  face.cornerRadius = 22.0f;
  // Pinned to the top of the list content; MakeList moves each row down by its place.
  face.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -kTopMargin}, kTrickBarSize);

  UITrickBar& bar = row.AddComponent<UITrickBar>();
  kt::Button& button = row.AddComponent<kt::Button>();
  button.targetGraphic = &face;
  bar.button = &button;

  kt::Image& badge = kt::ui::CreateImage(row, "badge", kBadge, {84.0f, 84.0f});
  badge.cornerRadius = 18.0f;
  // The badge must not catch taps meant for the row's button.
  badge.raycastTarget = false;
  badge.rectTransform().Anchor({0.0f, 0.5f}, {16.0f, 0.0f}, {84.0f, 84.0f});
  bar.txIconType = &kt::ui::CreateText(badge.gameObject(), "txIconType", "", 44.0f);

  using kt::TextAlign;
  // The small texts are the smallest a phone's text is read at: 12 CSS pixels on a screen 390 high.
  constexpr float kSmallText = 34.0f;
  bar.txStar = &RowText(row, "txStar", kSmallText, TextAlign::MiddleLeft, {120.0f, 28.0f}, {300.0f, 36.0f});
  bar.txStar->color = kStar;
  // The name's box runs from 120 to 540, where the added score's box begins; a wider one would
  // overlap it.
  bar.txTrickName =
      &RowText(row, "txTrickName", UITrickBar::kNameSize, TextAlign::MiddleLeft, {120.0f, -14.0f}, {420.0f, 56.0f});
  bar.txScoreAdd = &RowText(row, "txScoreAdd", kSmallText, TextAlign::MiddleRight, {540.0f, 0.0f}, {150.0f, 44.0f});
  bar.txScore = &RowText(row, "txScore", 48.0f, TextAlign::MiddleRight, {700.0f, 0.0f}, {126.0f, 64.0f});
  bar.goTutaOn = &Mark(row, "goTutaOn", "ON", kOn);
  bar.goTutaOff = &Mark(row, "goTutaOff", "OFF", kOff);
  return root;
}

}  // namespace

std::shared_ptr<kt::GameObject> LoadTrickBarTemplate() {
  // A static initialiser runs once, so the builder is registered a single time and before the
  // first Load; the comma expression only supplies the value.
  static const bool registered = (kt::Resources::Register<kt::GameObject>(kTrickBarPath, BuildTrickBar), true);
  (void)registered;
  return kt::Resources::Load<kt::GameObject>(kTrickBarPath);
}
