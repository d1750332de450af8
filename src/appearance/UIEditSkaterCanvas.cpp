// The skater editor's canvas: the root menu and the item panel down the right side, the check button at
// the foot beside them, over the player's rider.
#include "appearance/UIEditSkater.h"
#include "core/BilingualText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiFactory.h"
#include "ui/ScreenWidgets.h"

namespace {

// The skater editor's labels in both languages (the categories' are the editor's own, kCategoryLabels).
constexpr BilingualLabel kLabels[] = {
    {"txInnerLabel", "+ SHIRT", "+ シャツ"},
    {"BtnCheck", "BUY", "購入"},
};

constexpr float kEdge = 60.0f;
constexpr float kTop = -200.0f;  // below the header
const glm::vec2 kCategoryButton{500.0f, kt::theme::kTouchTarget};
// A finger's gap between the cells, and colour swatches a finger high.
constexpr float kCell = 136.0f, kGap = kt::theme::kTouchGap, kInset = 22.0f;
constexpr float kPanelWidth = 5 * kCell + 4 * kGap + 2 * kInset;
const glm::vec2 kItemPriceTag{120.0f, 50.0f};  // its price reads at 12 CSS pixels on a phone
const glm::vec4 kMarker{1.0f, 0.85f, 0.2f, 1.0f};
const glm::vec4 kInnerMarker{0.35f, 0.85f, 1.0f, 1.0f};

// Places an object by its top left corner, measured right and down from the parent's top left.
// Anchored positions grow upwards, so y is negated here and callers pass positive distances
// downwards.
kt::RectTransform& At(kt::GameObject& o, const glm::vec2& topLeft, const glm::vec2& size) {
  return kt::ui::RectOf(o).Anchor({0.0f, 1.0f}, {topLeft.x, -topLeft.y}, size);
}

// A frame of buttons in rows of five, `top` below the panel's top; returns the frame's height.
kt::GameObject& Frame(kt::GameObject& panel, const std::string& name, float top, int rows, float cellHeight) {
  kt::GameObject& frame = kt::ui::CreateGroup(panel, name);
  // The last row has no gap after it: two rows of 136 give 2 * 136 + 10 = 282.
  At(frame, {kInset, top}, {kPanelWidth - 2 * kInset, rows * cellHeight + (rows - 1) * kGap});
  return frame;
}

// The index runs along a row first and then down: index 7 with a height of 136 is column 2 of row
// 1, at x = 2 * 146 = 292 and y = 146. The width stays kCell, so only the height differs between
// frames.
kt::Button& Cell(kt::GameObject& frame, const std::string& name, int index, float cellHeight) {
  kt::Button& b = kt::ui::CreateButton(frame, name, "", {kCell, cellHeight});
  At(b.gameObject(), {(index % 5) * (kCell + kGap), (index / 5) * (cellHeight + kGap)}, {kCell, cellHeight});
  return b;
}

// A picture filling a button.
kt::Image& Picture(kt::Button& button) {
  kt::Image& picture = kt::ui::CreateImage(button.gameObject(), "thm", glm::vec4(1.0f), {kCell, kCell});
  picture.rectTransform().Stretch(6.0f);
  // The picture covers the button, so it must let touches through for the button to receive them.
  picture.raycastTarget = false;
  return picture;
}

// An outline over the button it stands on.
kt::GameObject& Marker(kt::GameObject& parent, const std::string& name, const glm::vec4& color) {
  kt::Image& m = kt::ui::CreateImage(parent, name, color, {kCell, kCell});
  // The negative margin makes the outline reach 5 units past its parent on every side. Being
  // stretched rather than sized, it fits a square item button and a flat colour swatch alike when
  // it is moved from one to another.
  m.rectTransform().Stretch(-5.0f);
  m.outlineWidth = 7.0f;
  m.cornerRadius = 18.0f;
  m.raycastTarget = false;
  // Hidden until the editor puts it on a button.
  m.gameObject().SetActive(false);
  return m.gameObject();
}

// A coin price on a small dark tag.
kt::GameObject& PriceTag(kt::GameObject& parent, const std::string& tagName, const std::string& textName,
                         kt::Text*& text, const glm::vec2& size) {
  // Sizes the tag but leaves its placing to the caller. The text is handed back through the
  // reference, which lets callers pass the editor's own field and have it filled in the same call.
  kt::Image& tag = kt::ui::CreateImage(parent, tagName, {0.08f, 0.08f, 0.1f, 0.85f}, size);
  tag.cornerRadius = size.y * 0.5f;
  tag.raycastTarget = false;
  text = &kt::ui::CreateText(tag.gameObject(), textName, "0", size.y * 0.7f);
  text->color = {1.0f, 0.85f, 0.3f, 1.0f};
  return tag.gameObject();
}

}  // namespace

UIEditSkater& BuildEditSkater(kt::Scene& scene) {
  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "goCanvasEditSkater", 2);
  UIEditSkater& editor = canvas.AddComponent<UIEditSkater>();

  kt::GameObject& root = screen_widgets::Column(canvas, "goWearRoot", 1.0f, {-kEdge, kTop}, kCategoryButton.x, kt::theme::kTouchGap);
  root.GetComponent<kt::LayoutGroup>()->cellSize.y = kCategoryButton.y;
  for (size_t i = 0; i < UIEditSkater::kCategoryLabels.size(); ++i) {
    const BilingualLabel& category = UIEditSkater::kCategoryLabels[i];
    editor.btnsWearSelect[i] = &screen_widgets::MenuButton(root, category.object, category.english, kCategoryButton);
  }
  LabelBothLanguages(root, UIEditSkater::kCategoryLabels);
  root.SetActive(false);
  editor.goWearRoot = &root;

  // The item panel: items, colours and variants one under the other, the chosen prices at its foot.
  kt::Image& panel = kt::ui::CreatePanel(canvas, "goThms", {kPanelWidth, 880.0f});
  // On the right: the close-ups of the categories frame the rider left of the middle.
  panel.rectTransform().Anchor({1.0f, 1.0f}, {-kEdge, kTop + 30.0f}, {kPanelWidth, 880.0f});
  editor.goThms = &panel.gameObject();
  kt::GameObject& items = Frame(panel.gameObject(), "goWakuBtnsTex", kInset, 2, kCell);
  for (int i = 0; i < UIEditSkater::kButtons; ++i) {
    kt::Button& b = Cell(items, "btnTex" + std::to_string(i), i, kCell);
    editor.btnsTex[i] = &b;
    editor.thmsTex[i] = &Picture(b);
    kt::GameObject& tag = PriceTag(b.gameObject(), "priceTag" + std::to_string(i), "txPrice" + std::to_string(i),
                                   editor.prices[i], kItemPriceTag);
    kt::ui::RectOf(tag).Anchor({0.5f, 0.0f}, {0.0f, 4.0f}, kItemPriceTag);
    editor.priceTags[i] = &tag;
  }
  constexpr float kSwatch = kt::theme::kTouchTarget;
  const float colorsTop = kInset + 2 * kCell + kGap + 24.0f;
  kt::GameObject& colors = Frame(panel.gameObject(), "goWakuBtnsColors", colorsTop, 2, kSwatch);
  for (int i = 0; i < UIEditSkater::kButtons; ++i) editor.btnsColor[i] = &Cell(colors, "btnColor" + std::to_string(i), i, kSwatch);
  const float typesTop = colorsTop + 2 * kSwatch + kGap + 24.0f;
  kt::GameObject& types = Frame(panel.gameObject(), "goWakuBtnsType", typesTop, 1, kCell);
  for (int i = 0; i < UIEditSkater::kTypes; ++i) {
    editor.btnsType[i] = &Cell(types, "btnType" + std::to_string(i), i, kCell);
    editor.thmsType[i] = &Picture(*editor.btnsType[i]);
  }
  editor.goWakuBtnsTex = &items;
  editor.goWakuBtnsColors = &colors;
  editor.goWakuBtnsType = &types;
  editor.eachSelectors = {&Marker(items, "selTex", kMarker), &Marker(colors, "selColor", kMarker),
                          &Marker(types, "selType", kMarker)};

  // The inner-shirt marker is a button: it wears the shirt it stands on.
  kt::Button& inner = kt::ui::CreateButton(items, "btnInnerSelector", "", {kCell, kCell});
  inner.rectTransform().Stretch(-5.0f);
  if (auto* look = inner.gameObject().GetComponent<kt::Image>()) {
    look->color = kInnerMarker;
    look->outlineWidth = 7.0f;
  }
  inner.gameObject().SetActive(false);
  editor.btnInnerSelector = &inner;
  editor.innerSelector = &inner.gameObject();

  const float footTop = 880.0f - kInset - 56.0f;
  kt::Text* price = nullptr;
  kt::Text* priceInner = nullptr;
  editor.priceTagSelect = &PriceTag(panel.gameObject(), "priceTagSelect", "txPriceSelect", price, {300.0f, 56.0f});
  editor.priceSelect = price;
  At(*editor.priceTagSelect, {kInset, footTop}, {300.0f, 56.0f});
  editor.priceTagSelectInner =
      &PriceTag(panel.gameObject(), "priceTagSelectInner", "txPriceSelectInner", priceInner, {300.0f, 56.0f});
  editor.priceSelectInner = priceInner;
  At(*editor.priceTagSelectInner, {kPanelWidth - kInset - 300.0f, footTop}, {300.0f, 56.0f});
  kt::ui::CreateText(*editor.priceTagSelectInner, "txInnerLabel", "+ SHIRT", 34.0f)
      .rectTransform().Anchor({0.0f, 0.5f}, {-110.0f, 0.0f}, {110.0f, 40.0f});
  editor.priceTagSelect->SetActive(false);
  editor.priceTagSelectInner->SetActive(false);
  panel.gameObject().SetActive(false);

  // The check button: buys everything tried on, its total beside the word.
  kt::Button& buy = screen_widgets::MenuButton(canvas, "BtnCheck", "BUY", {460.0f, 130.0f}, true);
  buy.rectTransform().Anchor({1.0f, 0.0f}, {-(2 * kEdge + kPanelWidth), 60.0f}, {460.0f, 130.0f});
  if (kt::GameObject* label = buy.gameObject().FindChild("Text")) kt::ui::RectOf(*label).Anchor({0.0f, 0.5f}, {20.0f, 0.0f}, {180.0f, 100.0f});
  editor.txCheckNum = &kt::ui::CreateText(buy.gameObject(), "txCheckNum", "0", 56.0f);
  editor.txCheckNum->rectTransform().Anchor({1.0f, 0.5f}, {-24.0f, 0.0f}, {250.0f, 100.0f});
  buy.gameObject().SetActive(false);
  LabelBothLanguages(canvas, kLabels);
  editor.BtnCheck = &buy;
  return editor;
}
