#include "HudFixture.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/VirtualStick.h"
#include "skater/BranchCenterDragger.h"
#include "skater/ButtonUD.h"
#include "skater/GameButton.h"
#include "skater/SkaterRun.h"
#include "support/TestProfile.h"

// The push stick reaches the rider every step; the ollie stick only once the ollie button is down, and
// the press on the button also starts the ollie stick under it. (Here the rider steps before the HUD, so
// it steers by the HUD's command a step later.)
TEST_F(HudTest, SticksDriveTheRiderAndTheOllieStickWaitsForTheButton) {
  input.SetAxis("Vertical", 1.0f);
  input.SetAxis("Horizontal", -0.5f);
  input.SetAxis("VerticalOllie", 1.0f);
  Frame(2);
  EXPECT_EQ(rider->VecPush, glm::vec2(-0.5f, 1.0f));
  EXPECT_EQ(rider->VecOllie, glm::vec2(0.0f));
  Frame(30);
  EXPECT_GT(speed(), 1.0f);  // pushing

  ASSERT_TRUE(Press("btnOllie"));
  Frame();
  EXPECT_GT(rider->TimeOllieBtn, 0.0f);
  EXPECT_TRUE(kt::ui::Find<kt::VirtualStick>(scene, "stickOllie")->held());
  input.SetAxis("HorizontalOllie", 0.3f);
  input.SetAxis("VerticalOllie", -1.0f);
  Frame(2);
  EXPECT_EQ(rider->VecOllie, glm::vec2(0.3f, -1.0f));
}

// The HUD hands the rider the sticks and whether the ollie button is down once a step, and each button as
// it goes.
TEST_F(HudTest, TheRiderGetsTheSticksEachStepAndTheButtonsAsTheyGo) {
  using Button = RiderCommand::Button;
  std::vector<RiderCommand> taken;
  rider->OnCommand = [&](const RiderCommand& c) { taken.push_back(c); };
  auto pressed = [&](Button b) {
    return std::count_if(taken.begin(), taken.end(), [&](const RiderCommand& c) {
      return c.edgeCount == 1 && c.edges[0].button == b && c.edges[0].charge == 0.0f;
    });
  };
  auto steered = [&](bool held) {
    return std::count_if(taken.begin(), taken.end(), [&](const RiderCommand& c) {
      return c.edgeCount == 0 && c.ollieHeld == held && c.push == glm::vec2(0.0f, 1.0f);
    });
  };
  input.SetAxis("Vertical", 1.0f);
  input.OnKey(kt::Key::F, true);
  Frame(3);
  EXPECT_EQ(pressed(Button::OllieDown), 1);
  EXPECT_GE(steered(true), 2);
  taken.clear();
  input.OnKey(kt::Key::F, false);
  Frame(3);
  EXPECT_EQ(pressed(Button::OllieUp), 1);
  EXPECT_EQ(pressed(Button::OllieDown), 0);
  EXPECT_GE(steered(false), 2);
}

// Lying down swaps the riding buttons for the one that gets back on; getting back on swaps them again.
// Walking does the same.
TEST_F(HudTest, RidingButtonsSwapBetweenTheirTwoSets) {
  EXPECT_TRUE(Shown("btnRun") && Shown("btnCoffin"));
  EXPECT_FALSE(Shown("btnSkateBack"));
  Tap("btnCoffin");
  EXPECT_EQ(state(), State::COFFIN);
  EXPECT_FALSE(Shown("btnRun") || Shown("btnCoffin"));
  ASSERT_TRUE(Shown("btnSkateBack"));
  Tap("btnSkateBack");
  EXPECT_EQ(state(), State::COFFINRETURN);
  EXPECT_TRUE(Shown("btnRun") && Shown("btnCoffin"));
  EXPECT_FALSE(Shown("btnSkateBack"));

  ASSERT_TRUE(StepUntil([&] { return state() == State::IDLE; }, 200));
  Tap("btnRun");
  EXPECT_TRUE(rider->skrun->OnRun);
  EXPECT_TRUE(Shown("btnSkateBack"));
  Tap("btnSkateBack");
  EXPECT_FALSE(rider->skrun->OnRun);
  EXPECT_TRUE(Shown("btnRun"));
}

TEST_F(HudTest, ReturnButtonTakesTheRiderToAStartPoint) {
  Tap("btnReturn");
  EXPECT_GT(position().y, 1.0f);  // start points are in the air above the park
}

// Keyboard play on a desktop: F is the ollie button, G, C and V jump into a spin when let go, Z lies
// down and gets up.
TEST_F(HudTest, KeyboardShortcuts) {
  input.OnKey(kt::Key::F, true);
  Frame();
  EXPECT_GT(rider->TimeOllieBtn, 0.0f);
  Frame(5);
  input.OnKey(kt::Key::F, false);
  Frame(2);
  EXPECT_EQ(state(), State::OLLIE);
  ASSERT_TRUE(StepUntil([&] { return state() == State::IDLE; }, 300));

  input.OnKey(kt::Key::G, true);
  Frame(5);
  input.OnKey(kt::Key::G, false);
  Frame(2);
  EXPECT_EQ(rider->spinType, Skater::SpinType::RIGHT);
  ASSERT_TRUE(StepUntil([&] { return state() == State::IDLE || state() == State::FALLOVER; }, 400));
  ASSERT_TRUE(StepUntil([&] { return state() == State::IDLE; }, 400));

  input.OnKey(kt::Key::Z, true);
  Frame();
  EXPECT_EQ(state(), State::COFFIN);
  input.OnKey(kt::Key::Z, false);
  Frame();
  EXPECT_EQ(state(), State::COFFINRETURN);
}

// On a screen twice as wide as high the riding buttons come in by half the margin and the labels move
// out of the corner by the margin and 20 more; the OLLIE button keeps its place. A HUD made on a wide
// screen stands where one made narrow is moved to, and a screen turning narrow again puts every control
// back exactly where it was laid out.
TEST_F(HudTest, WideScreenShiftsTheEdgeElements) {
  auto x = [](kt::GameObject& o) { return o.GetComponent<kt::RectTransform>()->anchoredPosition.x; };
  const auto controls = [](UISkate& h) {
    return std::vector<std::pair<kt::GameObject*, float>>{
        {&h.btnReturn->gameObject(), -50.0f}, {&h.btnSkateBack->gameObject(), -50.0f}, {h.goScore, 120.0f},
        {h.goSmooth, 120.0f}, {h.goEx, 120.0f}, {&h.btnOllie->gameObject(), 0.0f}};
  };
  std::vector<float> narrow;
  for (const auto& [o, shift] : controls(*hud)) narrow.push_back(x(*o));

  DB& db = kt::test::TestProfile();
  db.IsWide = true;
  db.WideMargin = 100.0f;
  kt::GameObject& wide = BuildCanvasSkate(scene);
  wide.SetActive(true);
  Frame();
  for (UISkate* h : {hud, wide.GetComponent<UISkate>()}) {
    const auto list = controls(*h);
    for (size_t i = 0; i < list.size(); ++i) EXPECT_FLOAT_EQ(x(*list[i].first), narrow[i] + list[i].second) << i;
  }
  db.IsWide = false;
  Frame();
  for (UISkate* h : {hud, wide.GetComponent<UISkate>()}) {
    const auto list = controls(*h);
    for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(x(*list[i].first), narrow[i]) << i;
  }
}

// The press-and-release button: each press and its release are heard once, with the travel between them;
// a second finger neither presses nor releases it; hiding it mid-press still reports the release.
TEST_F(HudTest, ButtonUDReportsPressReleaseAndTravel) {
  kt::GameObject& canvas = *scene.Find("goCanvasSkate");
  kt::Image& face = kt::ui::CreateImage(canvas, "btnTest", glm::vec4(1.0f), {200.0f, 200.0f});
  face.rectTransform().Anchor({0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 200.0f});
  ButtonUD& button = face.gameObject().AddComponent<ButtonUD>();
  int downs = 0, ups = 0;
  button.ActBtnDown = [&] { ++downs; };
  button.ActBtnUp = [&] { ++ups; };
  Frame();
  const glm::vec2 centre(640.0f, 360.0f);  // pixels; 1.5 canvas units each at 1280 x 720
  input.OnPointerDown(1, centre);
  Frame();
  input.OnPointerDown(2, centre + glm::vec2(10.0f, 0.0f));
  Frame();
  input.OnPointerUp(2, centre);
  Frame();
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 0);
  input.OnPointerMove(1, centre + glm::vec2(30.0f, -60.0f));
  input.OnPointerUp(1, centre + glm::vec2(30.0f, -60.0f));
  Frame();
  EXPECT_EQ(ups, 1);
  EXPECT_NEAR(button.DistanceDrag.x, 45.0f, 0.01f);
  EXPECT_NEAR(button.DistanceDrag.y, -90.0f, 0.01f);

  input.OnPointerDown(1, centre);
  Frame();
  face.gameObject().SetActive(false);
  Frame();
  EXPECT_EQ(downs, 2);
  EXPECT_EQ(ups, 2);
}

TEST(GameButton, RelaysPressReleaseAndEnter) {
  GameButton button;
  std::string heard;
  button.onPointerDown.AddListener([&] { heard += "d"; });
  button.onPointerUp.AddListener([&] { heard += "u"; });
  button.onPointerEnter.AddListener([&] { heard += "e"; });
  kt::PointerEventData e;
  button.OnPointerEnter(e);
  button.OnPointerDown(e);
  button.OnPointerUp(e);
  EXPECT_EQ(heard, "edu");
}

// The knob's throws: their length must lie strictly between 90 and 270, their direction from straight up
// chooses the action; left and right alike.
TEST(BranchCenterDragger, ThrowDirectionChoosesTheAction) {
  BranchCenterDragger knob;
  std::string chosen;
  knob.ActDragUpReturn = [&] { chosen = "return"; };
  knob.ActDragUpNose = [&] { chosen = "nose"; };
  knob.ActDragUpRun = [&] { chosen = "run"; };
  knob.ActDragUpManual = [&] { chosen = "manual"; };
  knob.ActDragUpCoffin = [&] { chosen = "coffin"; };
  struct Case {
    glm::vec2 offset;
    const char* action;
  };
  const Case cases[] = {
      {{0, 150}, "return"},   {{40, 150}, "return"},  {{150, 150}, "nose"},   {{-150, 150}, "nose"},
      {{200, 0}, "run"},      {{-200, 0}, "run"},     {{150, -150}, "manual"}, {{0, -200}, "coffin"},
      {{0, 90}, ""},          {{0, 270}, ""},         {{0, 269}, "return"},    {{0, 91}, "return"},
  };
  for (const Case& c : cases) {
    chosen.clear();
    const auto* action = knob.ActionFor(c.offset);
    if (action && *action) (*action)();
    EXPECT_EQ(chosen, c.action) << c.offset.x << "," << c.offset.y;
  }
}

// Dragged and let go, the knob springs back to its place and runs the chosen action.
TEST_F(HudTest, BranchCenterDraggerSpringsBack) {
  kt::GameObject& canvas = *scene.Find("goCanvasSkate");
  kt::Image& face = kt::ui::CreateImage(canvas, "knob", glm::vec4(1.0f), {120.0f, 120.0f});
  face.rectTransform().Anchor({0.5f, 0.5f}, {20.0f, 10.0f}, {120.0f, 120.0f});
  BranchCenterDragger& knob = face.gameObject().AddComponent<BranchCenterDragger>();
  int runs = 0;
  knob.ActDragUpRun = [&] { ++runs; };
  Frame();
  const glm::vec2 at = *ui.ScreenPositionOf(face.gameObject());
  input.OnPointerDown(1, at);
  Frame();
  input.OnPointerMove(1, at + glm::vec2(200.0f, 0.0f));  // 300 canvas units: too far
  Frame();
  EXPECT_NEAR(face.rectTransform().anchoredPosition.x, 320.0f, 0.01f);
  input.OnPointerUp(1, at + glm::vec2(200.0f, 0.0f));
  Frame();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(face.rectTransform().anchoredPosition, glm::vec2(20.0f, 10.0f));

  input.OnPointerDown(1, at);
  Frame();
  input.OnPointerMove(1, at + glm::vec2(-100.0f, 0.0f));  // 150 units to the left
  Frame();
  input.OnPointerUp(1, at + glm::vec2(-100.0f, 0.0f));
  Frame();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(face.rectTransform().anchoredPosition, glm::vec2(20.0f, 10.0f));
}
