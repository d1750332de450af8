#include "skater/UISkateCanvas.h"

#include "platform/scene/Scene.h"
#include "core/BilingualText.h"
#include "platform/ui/UiFactory.h"
#include "skater/ButtonUD.h"
#include "skater/HudLayout.h"
#include "skater/UIGuide.h"
#include "skater/UISkate.h"

namespace {

// The riding screen's labels in both languages.
constexpr BilingualLabel kLabels[] = {
    {"btnMenu", "MENU", "メニュー"},
    {"btnReturn", "RETURN", "スタートへ"},
    {"btnRun", "WALK", "歩く"},
    {"btnCoffin", "LIE DOWN", "寝そべる"},
    {"btnSkateBack", "SKATE", "滑る"},
    {"btnOllie", "OLLIE", "オーリー"},
    {"txSmooth", "SMOOTH!", "スムーズ!"},
    {"txComboLabel", "COMBO", "コンボ"},
    {"txBonusLabel", "BONUS", "ボーナス"},
    {"txBail", "BAIL", "転倒"},
    {"txGuideTitle", "HOW TO PLAY", "遊び方"},
    {"txGuideNote", "STA: stamina for riding   EX: experience\nX and COIN: new tricks and wear",
     "STA：滑るためのスタミナ　EX：経験値\nX と COIN：新しいトリックと服"},
    {"btnGuideSkip", "SKIP", "閉じる"},
};


// Canvas units. The clusters keep clear of the screen's edges; the sticks stay in the lower 55 %.
constexpr float kEdge = 60.0f;
constexpr float kStickAreaWidth = 960.0f;
constexpr float kStickAreaHeight = 0.55f;  // share of the screen's height
const glm::vec2 kStickRest{330.0f, 300.0f};  // from the outer lower corner of each stick area
constexpr float kOllieSize = 250.0f;
const glm::vec2 kRideButtonSize{300.0f, kt::theme::kTouchTarget};
constexpr glm::vec2 kMenuButtonSize{220.0f, kt::theme::kTouchTarget};
// The riding buttons stand one under the other, a finger's gap apart, and the lowest a finger's gap above the
// ollie stick's area (the top 45 % of the screen is free of the sticks); the menu button's top is theirs.
constexpr float kRideButtonTop = 40.0f;
constexpr float kRideButtonStep = kt::theme::kTouchTarget + kt::theme::kTouchGap;
constexpr float kBesideMenu = kMenuButtonSize.x + 30.0f;  // the score starts right of the menu button

const glm::vec4 kTrickColor{1.0f, 0.55f, 0.10f, 0.96f};
const glm::vec4 kSmoothColor{0.10f, 0.70f, 0.92f, 0.96f};
const glm::vec4 kExColor{1.0f, 0.80f, 0.25f, 1.0f};
const glm::vec4 kTrickLiveColor{1.0f, 0.93f, 0.55f, 1.0f};
const glm::vec4 kBailColor{1.0f, 0.35f, 0.30f, 1.0f};

// Pins `rect` to the canvas's top left or top right corner, `y` units down from the top.
void TopCorner(kt::RectTransform& rect, bool left, float y, const glm::vec2& size) {
  const glm::vec2 corner(left ? 0.0f : 1.0f, 1.0f);
  rect.Anchor(corner, {left ? kEdge : -kEdge, -y}, size);
}

// A rounded label at the top left with a text filling it; returns the background.
kt::Image& Label(kt::GameObject& canvas, const char* name, const char* textName, float y, float height,
                 const glm::vec4& color, float fontSize, kt::Text*& text) {
  kt::Image& bg = kt::ui::CreateImage(canvas, name, color, {height * 2.0f, height});
  bg.cornerRadius = height * 0.5f;
  bg.raycastTarget = false;  // labels never stand in the way of a drag
  TopCorner(bg.rectTransform(), true, y, {height * 2.0f, height});
  text = &kt::ui::CreateText(bg.gameObject(), textName, "", fontSize);
  return bg;
}

kt::Button& RideButton(kt::GameObject& canvas, const char* name, const char* label, float y) {
  kt::Button& b = kt::ui::CreateButton(canvas, name, label, kRideButtonSize);
  TopCorner(b.rectTransform(), false, y, kRideButtonSize);
  return b;
}

void AddScoreCluster(kt::GameObject& canvas, UISkate& hud) {
  kt::Image& score = kt::ui::CreatePanel(canvas, "goScore", {240.0f, 150.0f});
  score.raycastTarget = false;
  TopCorner(score.rectTransform(), true, 50.0f, {240.0f, 150.0f});
  score.rectTransform().anchoredPosition.x += kBesideMenu;
  hud.goScore = &score.gameObject();
  hud.txScore = &kt::ui::CreateText(score.gameObject(), "txScore", "0", 112.0f);
  hud.txScore->outlineWidth = 4.0f;

  kt::Text* trick = nullptr;
  hud.goBgTrickName = &Label(canvas, "goBgTrickName", "txTrick", 214.0f, 96.0f, kTrickColor, 64.0f, trick).gameObject();
  hud.txTrick = trick;
  hud.txTrick->outlineWidth = 3.0f;
  kt::Text* smooth = nullptr;
  hud.goSmooth = &Label(canvas, "goSmooth", "txSmooth", 326.0f, 76.0f, kSmoothColor, 46.0f, smooth).gameObject();
  smooth->text = "SMOOTH!";
  kt::ui::RectOf(*hud.goSmooth).SetWidth(300.0f);
  kt::Text* trickNext = nullptr;
  hud.goBgTrickNameNext =
      &Label(canvas, "goBgTrickNameNext", "txTrickNext", 418.0f, 76.0f, kt::theme::kPanel, 44.0f, trickNext)
           .gameObject();
  hud.txTrickNext = trickNext;
  hud.txTrickNext->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.9f);

  kt::Image& ex = kt::ui::CreatePanel(canvas, "goEx", {560.0f, 170.0f});
  ex.raycastTarget = false;
  TopCorner(ex.rectTransform(), true, 520.0f, {560.0f, 170.0f});
  hud.goEx = &ex.gameObject();
  hud.txEx = &kt::ui::CreateText(ex.gameObject(), "txEx", "EX + 0", 80.0f);
  hud.txEx->color = kExColor;
  hud.txEx->rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -12.0f}, {540.0f, 96.0f});
  hud.txExDetail = &kt::ui::CreateText(ex.gameObject(), "txExDetail", "", 38.0f);
  hud.txExDetail->rectTransform().Anchor({0.5f, 0.0f}, {0.0f, 14.0f}, {540.0f, 50.0f});

  // What the score and the multiplier are, right of each.
  auto caption = [](kt::GameObject& owner, const char* name) {
    kt::Text& t = kt::ui::CreateText(owner, name, "", 34.0f);
    t.color = kt::theme::kTextMuted;
    t.alignment = kt::TextAlign::MiddleLeft;
    kt::RectTransform& r = t.rectTransform();
    r.Anchor({1.0f, 0.5f}, {16.0f, 0.0f}, {240.0f, 60.0f});
    r.pivot = {0.0f, 0.5f};
    return &t;
  };
  hud.txComboLabel = caption(score.gameObject(), "txComboLabel");
  hud.txBonusLabel = caption(*hud.goBgTrickName, "txBonusLabel");
  hud.txBonusLabel->gameObject().SetActive(false);

  // The trick being done, large over the rider; a fall's message in the middle.
  hud.txTrickLive = &kt::ui::CreateText(canvas, "txTrickLive", "", 84.0f);
  hud.txTrickLive->outlineWidth = 5.0f;
  hud.txTrickLive->color = kTrickLiveColor;
  hud.txTrickLive->rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -230.0f}, {1100.0f, 120.0f});
  hud.txTrickLive->gameObject().SetActive(false);
  kt::GameObject& bail = kt::ui::CreateGroup(canvas, "goBail");
  kt::ui::RectOf(bail).Anchor({0.5f, 0.5f}, {0.0f, 120.0f}, {900.0f, 240.0f});
  kt::Text& bailWord = kt::ui::CreateText(bail, "txBail", "", 120.0f);
  bailWord.color = kBailColor;
  bailWord.outlineWidth = 6.0f;
  bailWord.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, 0.0f}, {900.0f, 140.0f});
  hud.txBailPoints = &kt::ui::CreateText(bail, "txBailPoints", "", 64.0f);
  hud.txBailPoints->color = kBailColor;
  hud.txBailPoints->outlineWidth = 4.0f;
  hud.txBailPoints->rectTransform().Anchor({0.5f, 0.0f}, {0.0f, 0.0f}, {900.0f, 90.0f});
  hud.goBail = &bail;

  for (kt::GameObject* o : {hud.goScore, hud.goBgTrickName, hud.goSmooth, hud.goBgTrickNameNext, hud.goEx, hud.goBail})
    o->SetActive(false);
}

void AddButtons(kt::GameObject& canvas, UISkate& hud) {
  hud.btnMenu = &kt::ui::CreateButton(canvas, "btnMenu", "MENU", kMenuButtonSize);
  TopCorner(hud.btnMenu->rectTransform(), true, kRideButtonTop, kMenuButtonSize);
  hud.btnReturn = &RideButton(canvas, "btnReturn", "RETURN", kRideButtonTop);
  hud.btnRun = &RideButton(canvas, "btnRun", "WALK", kRideButtonTop + kRideButtonStep);
  hud.btnCoffin = &RideButton(canvas, "btnCoffin", "LIE DOWN", kRideButtonTop + 2 * kRideButtonStep);
  hud.btnSkateBack = &RideButton(canvas, "btnSkateBack", "SKATE", kRideButtonTop + kRideButtonStep);
  hud.btnSkateBack->gameObject().SetActive(false);

  // Round, in the accent colour, over the ollie stick's resting place: the press starts the charge and
  // the same finger then steers the trick with the stick.
  kt::Image& face = kt::ui::CreateImage(canvas, "btnOllie", kt::theme::kAccent, {kOllieSize, kOllieSize});
  face.cornerRadius = kOllieSize * 0.5f;
  kt::RectTransform& r = face.rectTransform();
  r.anchorMin = r.anchorMax = {1.0f, 0.0f};
  r.pivot = {0.5f, 0.5f};
  r.anchoredPosition = {-kStickRest.x, kStickRest.y};
  ButtonUD& ollie = face.gameObject().AddComponent<ButtonUD>();
  ollie.targetGraphic = &face;
  ollie.passThrough = true;
  ollie.announcesClick = false;  // a jump, not a menu choice
  kt::ui::CreateText(face.gameObject(), "Text", "OLLIE", 54.0f).outlineWidth = 3.0f;
  hud.btnOllie = &ollie;
}

// The first ride's guide, low between the sticks: it never stands in the way of a stick, and the rider
// shows above it. Its lines read at 12 CSS pixels on a phone, and its buttons are a finger's size.
void AddGuide(kt::GameObject& canvas, UISkate& hud) {
  constexpr float kFont = 34.0f, kLine = 46.0f, kPad = 16.0f;
  const float target = kt::theme::kTouchTarget, gap = kt::theme::kTouchGap;
  const float goalsTop = kPad + target + 10.0f;
  const float railTop = goalsTop + kLine * static_cast<float>(UIGuide::kGoals);
  const glm::vec2 size{900.0f, railTop + kLine + 2 * 42.0f + kPad};
  kt::Image& panel = kt::ui::CreatePanel(canvas, "goGuide", size);
  panel.raycastTarget = false;
  panel.color.a *= 0.8f;
  panel.rectTransform().Anchor({0.5f, 0.0f}, {0.0f, 16.0f}, size);
  UIGuide& guide = canvas.AddComponent<UIGuide>();
  guide.goGuide = &panel.gameObject();
  guide.btnMenu = hud.btnMenu;
  auto line = [&](const std::string& name, float top, float height, float font) {
    kt::Text& t = kt::ui::CreateText(panel.gameObject(), name, "", font);
    t.alignment = kt::TextAlign::MiddleLeft;
    t.rectTransform().Anchor({0.5f, 1.0f}, {0.0f, -top}, {size.x - 60.0f, height});
    return &t;
  };
  line("txGuideTitle", kPad, target, 42.0f)->color = kt::theme::kAccent;
  for (int g = 0; g < UIGuide::kGoals; ++g)
    guide.txGoals[static_cast<size_t>(g)] = line("txGoal" + std::to_string(g), goalsTop + kLine * static_cast<float>(g), kLine, kFont);
  guide.txGuideRail = line("txGuideRail", railTop, kLine, kFont);
  kt::Text& note = *line("txGuideNote", railTop + kLine, 2 * 42.0f, kFont);
  note.color = kt::theme::kTextMuted;
  // SKIP, then the language, changed at once (each button names its language in that language), along the
  // top right, a finger's gap apart.
  const glm::vec2 skipSize{200.0f, target}, jaSize{170.0f, target}, enSize{target, target};
  kt::Button& skip = kt::ui::CreateButton(panel.gameObject(), "btnGuideSkip", "SKIP", skipSize);
  skip.rectTransform().Anchor({1.0f, 1.0f}, {-kPad, -kPad}, skipSize);
  guide.btnGuideSkip = &skip;
  const float jaRight = kPad + skipSize.x + gap;
  guide.btnGuideLangJa = &kt::ui::CreateButton(panel.gameObject(), "btnGuideLangJa", "日本語", jaSize);
  guide.btnGuideLangJa->rectTransform().Anchor({1.0f, 1.0f}, {-jaRight, -kPad}, jaSize);
  guide.btnGuideLangEn = &kt::ui::CreateButton(panel.gameObject(), "btnGuideLangEn", "EN", enSize);
  guide.btnGuideLangEn->rectTransform().Anchor({1.0f, 1.0f}, {-(jaRight + jaSize.x + gap), -kPad}, enSize);
  for (kt::Button* b : {guide.btnGuideLangEn, guide.btnGuideLangJa})
    b->gameObject().FindChild("Text")->SetName(b->gameObject().name() == "btnGuideLangEn" ? "txGuideLangEn" : "txGuideLangJa");
  panel.gameObject().SetActive(false);
}

}  // namespace

kt::GameObject& BuildCanvasSkate(kt::Scene& scene) {
  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "goCanvasSkate", 1);
  UISkate& hud = canvas.AddComponent<UISkate>();
  AddScoreCluster(canvas, hud);
  AddButtons(canvas, hud);
  AddGuide(canvas, hud);
  HudLayout& layout = canvas.AddComponent<HudLayout>();
  layout.sized = {&hud.btnOllie->gameObject(), &hud.btnReturn->gameObject(), &hud.btnRun->gameObject(),
                  &hud.btnCoffin->gameObject(), &hud.btnSkateBack->gameObject()};
  layout.guide = canvas.FindChild("goGuide");
  canvas.GetComponent<UIGuide>()->layout = &layout;
  LabelBothLanguages(canvas, kLabels);
  canvas.SetActive(false);
  return canvas;
}

kt::GameObject& BuildCanvasJoy(kt::Scene& scene) {
  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "goCanvasJoy", 0);
  for (bool left : {true, false}) {
    kt::VirtualStick& stick =
        kt::ui::CreateVirtualStick(canvas, left ? "stickPush" : "stickOllie", left ? kt::Stick::Push : kt::Stick::Ollie,
                                   {0.0f, 0.0f}, {0.0f, 0.0f}, kStickRest);
    // A fixed width from the screen's side, so the ollie stick rests under the ollie button on any screen.
    kt::RectTransform& r = stick.rectTransform();
    r.anchorMin = {left ? 0.0f : 1.0f, 0.0f};
    r.anchorMax = {left ? 0.0f : 1.0f, kStickAreaHeight};
    r.pivot = {left ? 0.0f : 1.0f, 0.0f};
    r.sizeDelta = {kStickAreaWidth, 0.0f};
    if (!left) stick.restPosition.x = kStickAreaWidth - kStickRest.x;
  }
  canvas.SetActive(false);
  return canvas;
}
