/*
 * Exercises the scroll list, slider, input field, text measuring and draw batch, the widgets
 * mostly through the pointer, key and text events a device would send. The two widget fixtures
 * build their widget first and then run the base SetUp, whose layout covers it. The helpers play
 * whole frames; a test that must see the input before BeginFrame clears it calls ProcessInput
 * itself. Positions are in canvas units with y growing upwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Font.h"
#include "platform/ui/UiBatch.h"

namespace kt {
namespace {

using test::UiTest;

// A list 400 high of ten 120-high rows (with 16 between them and 24 of padding), each a counting button.
class ScrollListTest : public UiTest {
 protected:
  ScrollList* list = nullptr;
  std::vector<int> clicks = std::vector<int>(10, 0);

  void SetUp() override {
    list = &ui::CreateScrollList(canvas, "list", {600, 400});
    list->rectTransform().Anchor({0, 0}, {100, 100}, {600, 400});  // spans y 100 ... 500
    for (int i = 0; i < 10; ++i) {
      Button& row = ui::CreateButton(*list->content, "row" + std::to_string(i), "Row " + std::to_string(i));
      row.onClick.AddListener([this, i] { ++clicks[i]; });
    }
    UiTest::SetUp();
  }
  // Unscrolled, row i has its top at 476 - 136 * i: row 1 spans 340 to 220, row 2 204 to 84 and
  // row 3 68 to -52.
  UiRect RowRect(int i) { return list->content->FindChild("row" + std::to_string(i))->GetComponent<RectTransform>()->rect(); }
  float ContentTop() { return list->content->GetComponent<RectTransform>()->rect().max.y; }
};

TEST_F(ScrollListTest, RowsOutsideTheWindowAreNeitherDrawnNorHit) {
  EXPECT_NEAR(RowRect(0).max.y, 500 - 24, 0.01f);
  // Row 3 starts below the window: a press there reaches the list, not the row.
  ASSERT_LT(RowRect(3).max.y, 100.0f);
  // The point lies within row 3 but below the list's edge at 100, so the clipping has to stop the
  // hit.
  EXPECT_EQ(ui.Raycast(Px({400, 60})), nullptr);
  // Row 2 is cut by the lower edge, yet its centre at 144 is inside and can still be pressed.
  EXPECT_EQ(ui.Raycast(Px(RowRect(2).center())), list->content->FindChild("row2"));

  UiBatch batch;
  batch.Begin({1920, 1080});
  ui.BuildDrawList(batch);
  // Every vertex drawn inside the list's window is clipped to it; rows further down make no geometry.
  bool clippedRun = false;
  for (const UiDrawCommand& c : batch.commands())
    if (c.clipped) {
      clippedRun = true;
      // Origin and size in pixels, equal to the canvas units here as the scale is 1. y counts from
      // the bottom; from the top it would be 580.
      EXPECT_EQ(c.scissor, glm::ivec4(100, 100, 600, 400));
    }
  EXPECT_TRUE(clippedRun);
  // Row 2 may hang out below the window, by less than one row. The bound is 100 - 120 = -20, which
  // row 3, reaching down to -52, would break.
  for (const UiVertex& v : batch.vertices()) EXPECT_GT(v.position.y, 100.0f - RowRect(0).height());
}

TEST_F(ScrollListTest, DraggingScrollsWithinTheEndsAndDoesNotClickTheRow) {
  const glm::vec2 onRow1 = RowRect(1).center();
  Down(1, onRow1);
  Move(1, onRow1 + glm::vec2(0, 100));
  Up(1, onRow1 + glm::vec2(0, 100));
  EXPECT_EQ(clicks[1], 0);
  // The content follows the whole drag, with no starting threshold taken off.
  EXPECT_NEAR(ContentTop(), 500 + 100, 0.01f);
  // Far past the end: the last row stops at the bottom of the window.
  Down(1, {400, 300});
  // The content is 10 * 120 + 9 * 16 + 2 * 24 = 1392 high, so in a window of 400 it can travel
  // 992; this drag asks for 3700.
  Move(1, {400, 4000});
  Up(1, {400, 4000});
  // Half a second of frames, so that any motion left from the release has its chance to overrun
  // the end.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NEAR(RowRect(9).min.y, 100 + 24, 0.01f);
  list->ScrollToStart();
  ui.LayOut();
  EXPECT_NEAR(ContentTop(), 500, 0.01f);
  // Before the start nothing moves.
  Down(1, {400, 300});
  Move(1, {400, 100});
  EXPECT_NEAR(ContentTop(), 500, 0.01f);
  Up(1, {400, 100});
  Tap(1, RowRect(1).center());
  // The count is this tap alone: the drag just before also began on row 1 and must not have
  // clicked it.
  EXPECT_EQ(clicks[1], 1);
}

TEST_F(ScrollListTest, AFlickCoastsAndSlowsDown) {
  Down(1, {400, 200});
  // 25 units a frame at 60 frames a second, a steady 1500 units a second up to the release.
  for (int i = 1; i <= 4; ++i) Move(1, {400, 200 + 25.0f * i});
  Up(1, {400, 300});
  const float released = ContentTop();
  Frame();
  const float first = ContentTop() - released;
  for (int i = 0; i < 5; ++i) Frame();
  const float later = ContentTop();
  Frame();
  EXPECT_GT(first, 0.0f);
  // Compares the seventh frame after the release with the first: the list must cover less ground
  // in it.
  EXPECT_LT(ContentTop() - later, first);
}

TEST_F(ScrollListTest, TheWheelScrollsTheListUnderTheMouse) {
  // A scroll event carries no position, so the mouse has to be over the list first.
  input.OnPointerMove(Input::kMousePointer, Px({400, 300}));
  input.OnScroll(-1);  // towards the player: further down the list
  Frame();
  ui.LayOut();
  EXPECT_NEAR(ContentTop(), 500 + list->wheelStep, 0.01f);
}

TEST_F(UiTest, SliderFollowsThePointerAndReportsChanges) {
  Slider& s = ui::CreateSlider(canvas, "sliderH", {600, 120});
  s.rectTransform().Anchor({0, 0}, {100, 100}, {600, 120});
  s.minValue = 0;
  s.maxValue = 10;
  s.wholeNumbers = true;
  std::vector<float> heard;
  s.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  // The slider was made after SetUp had laid out the canvas, so its rectangles need another pass
  // before they are read.
  Resize({1920, 1080});
  // The handle travels between the slider's ends less half a handle.
  const UiRect travel = s.handle->parent()->GetComponent<RectTransform>()->rect();
  EXPECT_GT(travel.min.x, s.rect().min.x);
  // A quarter of the way along 0 to 10 is 2.5.
  Down(0, {travel.min.x + travel.width() * 0.25f, 160});
  Move(0, {100 + 900, 160});  // past the end
  Up(0, {100 + 900, 160});
  // The release repeats the value 10 and is not reported again.
  EXPECT_EQ(heard, (std::vector<float>{3, 10}));  // 2.5 rounds up to a whole number
  s.SetValueWithoutNotify(5);
  ui.LayOut();
  EXPECT_EQ(heard.size(), 2u);
  const UiRect handle = s.handle->GetComponent<RectTransform>()->rect();
  // 5 is the middle of the range, so the silent change must still move the handle to the centre.
  EXPECT_NEAR(handle.center().x, s.rect().center().x, 0.01f);
}

class InputFieldTest : public UiTest {
 protected:
  InputField* field = nullptr;
  std::vector<std::string> ended;
  void SetUp() override {
    field = &ui::CreateInputField(canvas, "inputName", "Your name");
    field->rectTransform().Anchor({0, 0}, {100, 100}, {640, 120});
    field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    UiTest::SetUp();
  }
  // Text and keys reach the input separately: Type sends characters without a key, Press a key
  // without characters.
  void Type(const char* text) {
    input.OnText(text);
    Frame();
  }
  // Down and up get a frame each, so pressing the same key twice in a row counts as two presses.
  void Press(Key key) {
    input.OnKey(key, true);
    Frame();
    input.OnKey(key, false);
    Frame();
  }
};

TEST_F(InputFieldTest, TypingEditsAtTheCaretAndReturnEndsTheEdit) {
  field->SetText("Rider");
  Tap(0, {200, 160});
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(input.textEntry());  // the on-screen keyboard is asked for
  Type("ス");
  Press(Key::Left);
  Press(Key::Left);
  // From the end of "Riderス" two steps left put the caret between "e" and "r".
  Type("_");
  EXPECT_EQ(field->text(), "Ride_rス");
  Press(Key::End);
  Press(Key::Backspace);  // a whole three-byte character
  Press(Key::Home);
  Press(Key::Delete);
  // Backspace took the "ス" from the end and Delete the "R" from the start.
  EXPECT_EQ(field->text(), "ide_r");
  EXPECT_TRUE(ended.empty());
  Press(Key::Return);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(input.textEntry());
  EXPECT_EQ(ended, (std::vector<std::string>{"ide_r"}));
  ui.LayOut();
  EXPECT_EQ(field->textObject->GetComponent<Text>()->text, "ide_r");
}

TEST_F(InputFieldTest, EscapeRestoresTheTextAndTheGameDoesNotSeeTheKeys) {
  field->SetText("Rider");
  field->ActivateInputField();
  Frame();
  input.OnKey(Key::W, true);
  input.OnText("w");
  // Called without the rest of Frame, so the key states can be checked before BeginFrame moves the
  // input on.
  ui.ProcessInput(input);
  EXPECT_FALSE(input.GetKey(Key::W));  // typing does not push the rider
  EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
  input.BeginFrame();
  input.OnKey(Key::Escape, true);
  ui.ProcessInput(input);
  EXPECT_FALSE(input.backPressed());  // the screens do not go back as well
  EXPECT_EQ(field->text(), "Rider");
  // Cancelling also reports the end of the edit, with the restored text and not the typed one.
  EXPECT_EQ(ended, (std::vector<std::string>{"Rider"}));
  input.BeginFrame();
  ui.ProcessInput(input);
  // W was never released, so once the edit is over the held key reaches the game again.
  EXPECT_TRUE(input.GetKey(Key::W));
}

TEST_F(InputFieldTest, ATapElsewhereOrHidingTheFieldEndsTheEdit) {
  Tap(0, {200, 160});
  Type("abc");
  Tap(0, {1500, 900});
  EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
  field->ActivateInputField();
  Frame();
  field->gameObject().SetActive(false);
  Frame();
  EXPECT_EQ(ended.size(), 2u);
  // Hiding the field has to clear the focus as well as report the end, or the UI would go on
  // sending keys to a hidden field.
  EXPECT_EQ(ui.focused(), nullptr);
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndControlsAreDropped) {
  field->characterLimit = 4;
  field->ActivateInputField();
  Type("ab\tc\n日本語");
  // Tab and newline are dropped without using up the limit; of "abc日本語" the first four characters
  // stay, six bytes in all.
  EXPECT_EQ(field->text(), "abc日");
  ui.LayOut();
  EXPECT_FALSE(field->placeholder->activeSelf());
  field->SetText("");
  field->DeactivateInputField();
  ui.LayOut();
  EXPECT_TRUE(field->placeholder->activeSelf());
}

TEST_F(UiTest, PreferredWidthGrowsWithTheTextAndTheFontSize) {
  Text& t = ui::CreateText(canvas, "txTrick", "");
  float previous = t.preferredWidth();
  EXPECT_EQ(previous, 0.0f);
  // Each string adds one character to the one before. The last adds only a space at the end, which
  // must count too.
  for (const char* s : {" + ", " + 9", " + 90", " + 900", " + 900 "}) {
    t.text = s;
    EXPECT_GT(t.preferredWidth(), previous) << s;
    previous = t.preferredWidth();
  }
  for (const char* s : {"スタミナ", "能量已恢复"}) {
    t.text = s;
    EXPECT_GT(t.preferredWidth(), 2 * t.fontSize) << s;  // wide characters, one em or so each
  }
  t.text = "Kickflip";
  const float small = t.preferredWidth();
  t.fontSize *= 2;
  EXPECT_NEAR(t.preferredWidth(), 2 * small, 0.01f);  // the same at every scale: no hinting in the layout
  t.text = "Kickflip\nOllie";
  EXPECT_NEAR(t.preferredWidth(), 2 * small, 0.01f);  // the longest line
  EXPECT_NEAR(t.preferredHeight(), 2 * Font::Default().lineHeight() * t.fontSize, 0.01f);
}

TEST_F(UiTest, WrappedTextBreaksBetweenWordsAndBetweenChineseCharacters) {
  Text& t = ui::CreateText(canvas, "txQuestion", "Want to get 100 gold coins?");
  // At 0.6 of its full width the sentence cannot fit on one line but does fit on two.
  t.rectTransform().Anchor({0, 0}, {0, 0}, {t.preferredWidth() * 0.6f, 400});
  t.wrap = true;
  ui.LayOut();
  EXPECT_NEAR(t.preferredHeight(), 2 * Font::Default().lineHeight() * t.fontSize, 0.01f);
  const float oneLine = t.preferredWidth();
  // There are no spaces here, so a second line is possible only by breaking between characters.
  t.text = "你想要获得50个X现金嘛你想要获得50个X现金嘛";
  ui.LayOut();
  EXPECT_GE(t.preferredHeight(), 2 * Font::Default().lineHeight() * t.fontSize);
  EXPECT_GT(t.preferredWidth(), oneLine * 0.6f);  // preferred width ignores the wrapping
}

TEST_F(UiTest, ShapesShareOneDrawUntilTheTextureOrClipChanges) {
  Texture sprite(2, 2);
  UiBatch batch;
  batch.Begin({1920, 1080});
  batch.AddRect({{0, 0}, {10, 10}}, glm::vec4(1));
  batch.AddGlyph({{0, 0}, {10, 10}}, glm::vec4(0), glm::vec4(1));
  batch.AddRect({{0, 0}, {10, 10}}, glm::vec4(1), 4.0f);
  // Plain shapes and glyphs go into the same draw, as none of them brings a texture of its own.
  EXPECT_EQ(batch.commands().size(), 1u);
  batch.AddRect({{0, 0}, {10, 10}}, glm::vec4(1), 0, 0, &sprite);
  EXPECT_EQ(batch.commands().size(), 2u);
  const UiRect clip{{100, 100}, {200, 200}};
  batch.SetClip(&clip);
  batch.AddRect({{0, 0}, {10, 10}}, glm::vec4(1));  // wholly outside: nothing
  EXPECT_EQ(batch.commands().size(), 2u);
  batch.AddRect({{150, 150}, {250, 250}}, glm::vec4(1));
  ASSERT_EQ(batch.commands().size(), 3u);
  EXPECT_TRUE(batch.commands().back().clipped);
  // Five shapes of four vertices: the first three, the textured one and the one partly inside the
  // clip.
  EXPECT_EQ(batch.vertices().size(), 5u * 4u);
  batch.AddRect({{150, 150}, {250, 250}}, glm::vec4(1, 1, 1, 0));  // invisible
  EXPECT_EQ(batch.vertices().size(), 5u * 4u);
}

}  // namespace
}  // namespace kt
