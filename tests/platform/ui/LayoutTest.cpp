/*
 * Checks where rectangles end up for given anchors, pivots and window sizes. Each test builds
 * objects under a canvas, calls Resize() to set the window and lay everything out, and then reads
 * rectangles in canvas units, with the origin at the bottom left and y pointing up. The
 * parameterized test repeats one set of widgets over several window shapes. The others cover
 * matching one canvas axis, size helpers, hidden objects, stacked rows and the order of canvases.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace kt {
namespace {

using test::UiTest;

// One window and the canvas it should give. The scale is the smaller of width / 1920 and height /
// 1080, and the canvas is the window divided by it: 1024x768 gives min(0.533, 0.711) = 0.533, so
// 1920x1440.
struct Window {
  const char* name;
  glm::ivec2 pixels;
  // Window pixels per canvas unit.
  float scale;
  glm::vec2 canvas;  // canvas units
};

class LayoutAcrossWindows : public UiTest, public ::testing::WithParamInterface<Window> {};

// A corner badge, a centred dialog, a bar stretched along the bottom and a half-screen area.
TEST_P(LayoutAcrossWindows, AnchorsFollowTheCanvasWhichAlwaysHoldsTheReferenceArea) {
  const Window& w = GetParam();
  RectTransform& badge = ui::CreateImage(canvas, "badge", glm::vec4(1), {200, 100}).rectTransform();
  badge.Anchor({1, 1}, {-20, -20}, {200, 100});
  RectTransform& dialog = ui::CreatePanel(canvas, "dialog", {800, 500}).rectTransform();
  RectTransform& bar = ui::CreateImage(canvas, "bar", glm::vec4(1), {0, 0}).rectTransform();
  bar.StretchBetween({0, 0}, {1, 0});
  bar.pivot = {0.5f, 0};
  // Size is added to the span between the anchors: the canvas width less 40, and 0 + 120 high.
  // With the pivot at the middle of the bottom edge, the 40 splits into 20 on each side.
  bar.sizeDelta = {-40, 120};
  bar.anchoredPosition = {0, 10};
  RectTransform& half = ui::CreateGroup(canvas, "half").GetComponent<RectTransform>()->StretchBetween({0.5f, 0}, {1, 1});
  Resize(w.pixels);

  const Canvas& c = *canvas.GetComponent<Canvas>();
  EXPECT_NEAR(c.scaleFactor(), w.scale, 1e-4f);
  EXPECT_NEAR(c.size().x, w.canvas.x, 0.01f);
  EXPECT_NEAR(c.size().y, w.canvas.y, 0.01f);
  // Taking the smaller scale means neither side drops below the 1920x1080 reference; the hundredth
  // allows for rounding.
  EXPECT_GE(c.size().x, 1919.99f);
  EXPECT_GE(c.size().y, 1079.99f);

  EXPECT_NEAR(badge.rect().max.x, w.canvas.x - 20, 0.01f);
  EXPECT_NEAR(badge.rect().max.y, w.canvas.y - 20, 0.01f);
  EXPECT_NEAR(badge.width(), 200, 0.01f);
  EXPECT_NEAR(dialog.rect().center().x, w.canvas.x / 2, 0.01f);
  EXPECT_NEAR(dialog.rect().center().y, w.canvas.y / 2, 0.01f);
  EXPECT_NEAR(bar.rect().min.x, 20, 0.01f);
  EXPECT_NEAR(bar.width(), w.canvas.x - 40, 0.01f);
  EXPECT_NEAR(bar.rect().min.y, 10, 0.01f);
  EXPECT_NEAR(bar.height(), 120, 0.01f);
  EXPECT_NEAR(half.rect().min.x, w.canvas.x / 2, 0.01f);

  // In window pixels the badge keeps its 20-unit margin from the window's top-right corner.
  const auto centre = ui.ScreenPositionOf(badge.gameObject());
  ASSERT_TRUE(centre);
  // The badge's centre lies 20 + 200 / 2 = 120 units from the right edge and 20 + 100 / 2 = 70
  // from the top. In the 1280-pixel window, x is 1280 - 120 * 2 / 3 = 1200.
  EXPECT_NEAR(centre->x, static_cast<float>(w.pixels.x) - 120 * w.scale, 0.01f);
  EXPECT_NEAR(centre->y, static_cast<float>(w.pixels.y) - 70 * w.scale, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutAcrossWindows,
                         ::testing::Values(Window{"reference", {1920, 1080}, 1.0f, {1920, 1080}},
                                           Window{"hd", {1280, 720}, 2.0f / 3.0f, {1920, 1080}},
                                           Window{"tablet4x3", {1024, 768}, 1024.0f / 1920.0f, {1920, 1440}},
                                           Window{"phone21x9", {2520, 1080}, 1.0f, {2520, 1080}},
                                           Window{"phone21x9small", {1680, 720}, 2.0f / 3.0f, {2520, 1080}}),
                         [](const auto& window) { return std::string(window.param.name); });

TEST_F(UiTest, MatchingHeightKeepsTheCanvasHeightFixed) {
  Canvas& c = *canvas.GetComponent<Canvas>();
  c.match = Canvas::Match::WidthOrHeight;
  // At 1 only the height sets the scale: 768 / 1080 = 0.711, so the width is 1024 / 0.711 = 1440.
  // At 0 only the width does, and the canvas is 1920 wide in any window.
  c.matchWidthOrHeight = 1.0f;
  Resize({1024, 768});
  EXPECT_NEAR(c.size().y, 1080, 0.01f);
  EXPECT_NEAR(c.size().x, 1440, 0.01f);
  EXPECT_NEAR(c.aspect(), 4.0f / 3.0f, 1e-5f);
  c.matchWidthOrHeight = 0.0f;
  Resize({2520, 1080});
  EXPECT_NEAR(c.size().x, 1920, 0.01f);
}

TEST_F(UiTest, PivotAndSizeHelpersWorkAgainstTheParent) {
  RectTransform& panel = ui::CreatePanel(canvas, "panel", {600, 400}).rectTransform();
  RectTransform& label = ui::CreateImage(panel.gameObject(), "label", glm::vec4(1), {0, 0}).rectTransform();
  // Both anchors sit at half height, so the width follows the panel while the height comes from
  // sizeDelta.y alone.
  label.StretchBetween({0, 0.5f}, {1, 0.5f});
  label.sizeDelta.y = 80;
  label.pivot = {0, 0.5f};
  Resize({1920, 1080});
  EXPECT_NEAR(label.width(), 600, 0.01f);
  label.SetWidth(250);  // keeps the stretch anchors: 250 wide whatever the parent
  // Brings this rectangle up to date after the change without another Resize().
  label.Refresh();
  EXPECT_NEAR(label.width(), 250, 0.01f);
  EXPECT_NEAR(label.rect().min.x, panel.rect().min.x, 0.01f);  // grown from the pivot at the left
  EXPECT_NEAR(label.rect().center().y, 540, 0.01f);
}

TEST_F(UiTest, HiddenObjectsAreNotLaidOutDrawnOrFound) {
  Image& panel = ui::CreatePanel(canvas, "panel", {600, 400});
  panel.gameObject().SetActive(false);
  // At this size one pixel is one canvas unit, so (960, 540) is the middle of both the window and
  // the panel.
  Resize({1920, 1080});
  EXPECT_FALSE(ui.ScreenPositionOf(panel.gameObject()));
  EXPECT_FALSE(ui.IsPointerOverUI(glm::vec2(960, 540)));
  panel.gameObject().SetActive(true);
  // The panel was skipped by the earlier layout, so it is laid out again before it is looked up.
  Resize({1920, 1080});
  EXPECT_TRUE(ui.IsPointerOverUI(glm::vec2(960, 540)));
}

TEST_F(UiTest, LayoutGroupStacksActiveRowsAndFitsItsHeight) {
  GameObject& list = ui::CreateGroup(canvas, "list");
  RectTransform& r = *list.GetComponent<RectTransform>();
  r.StretchBetween({0, 1}, {1, 1});
  // With the pivot on the top edge, the list grows downwards when its height is fitted, and the
  // first row stays in place.
  r.pivot = {0.5f, 1};
  LayoutGroup& rows = list.AddComponent<LayoutGroup>();
  rows.padding = {10, 10, 20, 20};
  rows.spacing = {0, 5};
  // A cell width of 0 lets rows fill the list: 1920 less 10 of padding on each side is 1900.
  rows.cellSize = {0, 100};
  for (const char* name : {"a", "b", "c"}) ui::CreateImage(list, name, glm::vec4(1), {1, 1});
  list.FindChild("b")->SetActive(false);
  Resize({1920, 1080});
  const UiRect a = list.FindChild("a")->GetComponent<RectTransform>()->rect();
  const UiRect c = list.FindChild("c")->GetComponent<RectTransform>()->rect();
  // Two visible rows with one gap between them, plus the padding above and below: 245.
  EXPECT_NEAR(r.height(), 20 + 100 + 5 + 100 + 20, 0.01f);
  EXPECT_NEAR(a.max.y, 1080 - 20, 0.01f);
  EXPECT_NEAR(a.min.x, 10, 0.01f);
  EXPECT_NEAR(a.width(), 1900, 0.01f);
  EXPECT_NEAR(c.max.y, 1080 - 20 - 105, 0.01f);  // the hidden row takes no cell
}

TEST_F(UiTest, CanvasesDrawAndTakePointersBySortOrder) {
  GameObject& dialogs = ui::CreateCanvas(scene, "Dialogs", 10);
  GameObject& later = ui::CreateCanvas(scene, "Later", 0);
  ui::CreateImage(dialogs, "top", glm::vec4(1), {300, 300});
  ui::CreateImage(later, "below", glm::vec4(1), {300, 300});
  Resize({1920, 1080});
  ASSERT_TRUE(ui.Raycast({960, 540}));
  // Both images cover the centre and "Later" was created last, so only the sort order of 10
  // against 0 can put "top" in front.
  EXPECT_EQ(ui.Raycast({960, 540})->name(), "top");
}

}  // namespace
}  // namespace kt
