/*
 * Follows pointers from the input state to the widgets that hear them. A raycast finds the topmost
 * catching graphic, the press goes to a handler on that object or above it in the hierarchy, and
 * that handler keeps the pointer until release, wherever it travels. Recorder and
 * PressReleaseButton note what arrives, so the tests can check order, cancellation and distances.
 * Positions are given in canvas units, and several tests use a 1280x720 window so that a mix-up
 * with pixels would show. Input changes take effect only when a frame processes them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/UiQuery.h"

namespace kt {
namespace {

using test::UiTest;

// Writes down every pointer event it hears.
class Recorder : public Behaviour<Recorder, UiElement> {
 public:
  std::vector<std::string> log;
  // Sum of all drag steps, so a lost or doubled step changes the total.
  glm::vec2 dragged{0.0f};
  // Without this the recorder would not count as a handler, and the press would go elsewhere.
  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override { log.push_back("down" + std::to_string(e.pointerId)); }
  void OnDrag(const PointerEventData& e) override { dragged += e.delta; }
  void OnPointerUp(const PointerEventData& e) override {
    // A release that the routing forces is logged differently from a real one.
    log.push_back(std::string(e.cancelled ? "cancel" : "up") + std::to_string(e.pointerId));
  }
  void OnPointerEnter(const PointerEventData&) override { log.push_back("enter"); }
  void OnPointerExit(const PointerEventData&) override { log.push_back("exit"); }
};

// The riding screen's ollie button in miniature: press and release separately, and the pointer's travel.
class PressReleaseButton : public Behaviour<PressReleaseButton, Button> {
 public:
  // Where the press began, and how far from there the release was, both in canvas units.
  glm::vec2 posDown{0.0f}, distanceDrag{0.0f};
  int downs = 0, ups = 0;
  void OnPointerDown(const PointerEventData& e) override {
    // The base class keeps the pressed state and the click, so it still has to hear the event; the
    // release does the same.
    Button::OnPointerDown(e);
    posDown = e.position;
    ++downs;
  }
  void OnPointerUp(const PointerEventData& e) override {
    Button::OnPointerUp(e);
    distanceDrag = e.position - posDown;
    ++ups;
  }
};

// The image gives pointers something to hit, and the recorder on the same object handles what hits
// it.
Recorder& PlaceRecorder(GameObject& parent, const std::string& name, const glm::vec2& center, const glm::vec2& size) {
  Image& image = ui::CreateImage(parent, name, glm::vec4(1), size);
  image.rectTransform().Anchor({0, 0}, center, size);
  // Makes center the middle of the rectangle: {400, 400} with size {200, 200} covers 300 to 500 on
  // both axes.
  image.rectTransform().pivot = {0.5f, 0.5f};
  return image.gameObject().AddComponent<Recorder>();
}

TEST_F(UiTest, TheTopmostCatchingObjectIsHitAndCountsAsOverTheUi) {
  Image& back = ui::CreateImage(canvas, "back", glm::vec4(1), {800, 800});
  Image& front = ui::CreateImage(canvas, "front", glm::vec4(1), {200, 200});
  Image& ghost = ui::CreateImage(canvas, "ghost", glm::vec4(1), {100, 100});
  ghost.raycastTarget = false;
  Resize({1920, 1080});
  EXPECT_EQ(ui.Raycast(Px({960, 540})), &front.gameObject());  // the ghost on top lets pointers through
  // x = 1260 lies beyond front, which ends at 960 + 100 = 1060, but within back, which ends at
  // 1360.
  EXPECT_EQ(ui.Raycast(Px({960 + 300, 540})), &back.gameObject());
  EXPECT_TRUE(ui.IsPointerOverUI(Px({960 + 300, 540})));
  EXPECT_FALSE(ui.IsPointerOverUI(Px({100, 100})));
  front.SetEnabled(false);  // a switched-off graphic catches nothing
  EXPECT_EQ(ui.Raycast(Px({960, 540})), &back.gameObject());
}

TEST_F(UiTest, APressStaysWithItsHandlerThroughDragAndRelease) {
  Recorder& r = PlaceRecorder(canvas, "pad", {400, 400}, {200, 200});
  Resize({1280, 720});
  Down(1, {400, 400});
  Move(1, {450, 420});
  Move(1, {900, 900});  // far outside: still its pointer
  Up(1, {900, 900});
  // Leaving the pad is reported once, but it does not end the press: the release still arrives
  // after the exit.
  EXPECT_EQ(r.log, (std::vector<std::string>{"enter", "down1", "exit", "up1"}));
  // The two moves add up to (50, 20) + (450, 480) = (500, 500), although the window has only two
  // thirds as many pixels as canvas units.
  EXPECT_NEAR(r.dragged.x, 500, 0.01f);  // canvas units, whatever the window's scale
  EXPECT_NEAR(r.dragged.y, 500, 0.01f);
}

TEST_F(UiTest, APressThatBeganOnTheUiCountsAsOverItUntilReleased) {
  PlaceRecorder(canvas, "pad", {400, 400}, {200, 200});
  Resize({1920, 1080});
  Down(1, {400, 400});
  input.OnPointerMove(1, Px({1500, 900}));
  ui.ProcessInput(input);
  // A bare position only asks what lies there now, and that spot is empty. Passing the pointer
  // itself also takes into account where its press began.
  EXPECT_FALSE(ui.IsPointerOverUI(input.pointer(1).position));
  EXPECT_TRUE(ui.IsPointerOverUI(input.pointer(1)));  // the camera must not orbit from this drag
  input.BeginFrame();
  input.OnPointerDown(2, Px({1500, 900}));
  ui.ProcessInput(input);
  // Each pointer is judged by its own press: the first is still held by the pad, while this one
  // began on empty canvas.
  EXPECT_FALSE(ui.IsPointerOverUI(input.pointer(2)));
}

TEST_F(UiTest, AClickNeedsPressAndReleaseOnTheButton) {
  int clicks = 0;
  PlaceButton("btnOk", {500, 500}, {300, 120}, &clicks);
  Resize({1920, 1080});
  Tap(0, {500, 500});
  EXPECT_EQ(clicks, 1);
  Down(0, {500, 500});
  Up(0, {900, 500});  // slid off before letting go
  // The button does hear this release, since it holds the press, but a click also needs the
  // pointer to be over it.
  EXPECT_EQ(clicks, 1);
  Down(0, {900, 500});
  Up(0, {500, 500});  // pressed elsewhere
  EXPECT_EQ(clicks, 1);
  // Down and up between two frames still make a click.
  input.OnPointerDown(4, Px({500, 500}));
  input.OnPointerUp(4, Px({510, 500}));
  // Both events are waiting when this single frame runs, so a quick tap is not lost at a low frame
  // rate.
  Frame();
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, ALabelOrIconOnAButtonHandsThePressToTheButton) {
  int clicks = 0;
  Button& b = PlaceButton("btnShop", {500, 500}, {300, 120}, &clicks);
  Image& icon = ui::CreateImage(b.gameObject(), "icon", glm::vec4(1), {60, 60});  // catches, handles nothing
  icon.rectTransform().Anchor({0, 0.5f}, {40, 0}, {60, 60});
  Resize({1920, 1080});
  const glm::vec2 onIcon = icon.rect().center();
  // The raycast reports the icon itself; handing the press up to the button is a later step.
  EXPECT_EQ(ui.Raycast(Px(onIcon)), &icon.gameObject());
  Tap(0, onIcon);
  Tap(0, {500, 500});  // on the label text
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiTest, TwoFingersPressTwoButtonsAtOnce) {
  int left = 0, right = 0;
  Button& a = PlaceButton("a", {300, 300}, {200, 200}, &left);
  Button& b = PlaceButton("b", {1500, 300}, {200, 200}, &right);
  Resize({1920, 1080});
  Down(1, {300, 300});
  Down(2, {1500, 300});
  EXPECT_TRUE(a.isPressed() && b.isPressed());
  Up(2, {1500, 300});
  // Pressed state belongs to the pointer that made it, so lifting the second finger leaves the
  // first button down.
  EXPECT_TRUE(a.isPressed());
  EXPECT_EQ(right, 1);
  Up(1, {300, 300});
  EXPECT_EQ(left, 1);
}

TEST_F(UiTest, PressAndReleaseWithTheDragDistanceBetweenThem) {
  Image& face = ui::CreateImage(canvas, "btnOllie", glm::vec4(1), {240, 240});
  face.rectTransform().Anchor({0, 0}, {1500, 300}, {240, 240});
  auto& ollie = face.gameObject().AddComponent<PressReleaseButton>();
  Resize({1280, 720});
  Down(1, {1500, 300});
  EXPECT_EQ(ollie.downs, 1);
  EXPECT_EQ(ollie.ups, 0);
  EXPECT_TRUE(ollie.isPressed());
  Move(1, {1560, 380});
  Up(1, {1620, 460});  // released well outside the button: still its release
  EXPECT_EQ(ollie.ups, 1);
  // From (1500, 300) to (1620, 460) is (120, 160), in canvas units despite the smaller window.
  EXPECT_NEAR(ollie.distanceDrag.x, 120, 0.01f);
  EXPECT_NEAR(ollie.distanceDrag.y, 160, 0.01f);
  EXPECT_NEAR(ollie.posDown.x, 1500, 0.01f);
}

TEST_F(UiTest, APassThroughButtonSharesItsPressWithTheHandlerBelow) {
  // Covers x from 960 to 1920 and y from 0 to 800, so it lies under the whole ollie button.
  Recorder& area = PlaceRecorder(canvas, "area", {1440, 400}, {960, 800});
  Image& face = ui::CreateImage(canvas, "btnOllie", glm::vec4(1), {240, 240});
  face.rectTransform().Anchor({0, 0}, {1500, 300}, {240, 240});
  auto& ollie = face.gameObject().AddComponent<PressReleaseButton>();
  Resize({1920, 1080});
  Down(3, {1500, 300});
  EXPECT_EQ(ollie.downs, 1);
  EXPECT_TRUE(area.log.empty());  // an ordinary button keeps the press
  Up(3, {1500, 300});
  ollie.passThrough = true;
  Down(3, {1500, 300});
  Move(3, {1600, 300});
  Up(3, {1600, 300});
  EXPECT_EQ(ollie.downs, 2);
  // The area below gets the press, the drag and the release, but no enter or exit: hovering stays
  // with the button on top.
  EXPECT_EQ(area.log, (std::vector<std::string>{"down3", "up3"}));
  EXPECT_NEAR(area.dragged.x, 100, 0.01f);
}

TEST_F(UiTest, AModalLayerBlocksEverythingBelowIt) {
  int behind = 0, ok = 0;
  PlaceButton("btnMenu", {200, 200}, {200, 120}, &behind);
  GameObject& dialogs = ui::CreateCanvas(scene, "CanvasDialog", 100);
  Image& modal = ui::CreateModalLayer(dialogs, "goDialog");
  // The last argument makes this button a child of the modal layer, so it stays reachable while
  // btnMenu does not.
  PlaceButton("btnOk", {960, 400}, {300, 120}, &ok, &modal.gameObject());
  Resize({1920, 1080});
  Tap(0, {200, 200});
  Tap(0, {960, 400});
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(ok, 1);
  modal.gameObject().SetActive(false);
  // The same tap as before now gets through, which shows that the layer alone was blocking it.
  Tap(0, {200, 200});
  EXPECT_EQ(behind, 1);
}

TEST_F(UiTest, AWidgetHiddenMidPressHearsACancelledRelease) {
  int clicks = 0;
  Button& b = PlaceButton("btnRun", {500, 500}, {300, 120}, &clicks);
  Resize({1920, 1080});
  Down(0, {500, 500});
  EXPECT_TRUE(b.isPressed());
  b.gameObject().SetActive(false);
  // The routing notices the hidden widget while processing a frame and then lets go of its press.
  Frame();
  EXPECT_FALSE(b.isPressed());
  b.gameObject().SetActive(true);
  Up(0, {500, 500});
  // The button is visible again and under the pointer, but its press was cancelled, so this
  // release completes nothing.
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, ButtonsArePressedAndReadByNameWithoutAWindow) {
  int clicks = 0;
  Button& b = PlaceButton("btnYes", {500, 500}, {300, 120}, &clicks);
  ui::CreateText(canvas, "txQuestion", "Quit the game?");
  // No Resize() has run, so there is no layout to hit; the click goes to the button by name and
  // bypasses the pointer.
  EXPECT_TRUE(ui::Click(scene, "btnYes"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ui::TextOf(scene, "txQuestion"), "Quit the game?");
  // The text sits on a child object, so the button's own name yields an empty string.
  EXPECT_EQ(ui::TextOf(scene, "btnYes"), "");
  EXPECT_EQ(ui::Find<Text>(scene, "Text")->text, "btnYes");  // the label child
  b.interactable = false;
  EXPECT_FALSE(ui::Click(scene, "btnYes"));
  b.interactable = true;
  b.gameObject().SetActive(false);
  EXPECT_FALSE(ui::Click(scene, "btnYes"));
  EXPECT_FALSE(ui::Click(scene, "btnNowhere"));
  // Disabled, hidden and missing buttons all refuse the click, so the count is still 1.
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ScriptedPressesGoThroughThePointerRouting) {
  Image& face = ui::CreateImage(canvas, "btnOllie", glm::vec4(1), {240, 240});
  face.rectTransform().Anchor({0, 0}, {1500, 300}, {240, 240});
  auto& ollie = face.gameObject().AddComponent<PressReleaseButton>();
  Resize({1280, 720});
  ASSERT_TRUE(ui::PressAt(scene, "btnOllie", input));
  // PressAt() only feeds the input state; the button hears of it when this frame routes the
  // pointer.
  Frame();
  EXPECT_EQ(ollie.downs, 1);
  ASSERT_TRUE(ui::ReleaseAt(scene, "btnOllie", input));
  Frame();
  EXPECT_EQ(ollie.ups, 1);
  EXPECT_FALSE(ui::PressAt(scene, "btnGone", input));
}

TEST_F(UiTest, AListenerMayClearTheListenersWhileTheClickRuns) {
  int runs = 0;
  Button& b = PlaceButton("btnOk", {500, 500}, {300, 120}, nullptr);
  b.onClick.AddListener([&] {
    ++runs;
    // Removes both listeners, including the one now running, so the call in progress has to cope
    // with the list emptying under it.
    b.onClick.RemoveAllListeners();  // a one-shot callback
  });
  b.onClick.AddListener([&] { ++runs; });
  EXPECT_TRUE(b.Click());
  // The second listener no longer runs, even though it was registered when the click began.
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(b.onClick.empty());
}

}  // namespace
}  // namespace kt
