/*
 * Builds a scene with one canvas that shows the toolkit's widgets side by side, wired to each
 * other rather than to the game. Helper functions fill the canvas with a text panel, a dialog, a
 * scroll list and a group of controls, whose listeners only change texts nearby. GalleryReadout
 * then prints the input axes and the canvas scale each frame, after its Start has pressed the push
 * stick with hand-made pointer events.
 */
#include <cstdio>
#include <string>

#include "app/GalleryStage.h"
#include "app/Scenes.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSystem.h"

// "gallery/ui": every widget of the UI toolkit over a sunny ground, with texts in Japanese, Chinese and
// English, and both sticks; for judging the look and trying the controls by hand.
namespace {

// Shows the canvas scale and the stick axes; holds the push stick over to one side for the first seconds.
class GalleryReadout : public kt::Behaviour<GalleryReadout> {
 public:
  // axes and scale must be set before the first Update, which uses them unchecked; without
  // demoStick only the demonstration is skipped.
  kt::Text* axes = nullptr;
  kt::Text* scale = nullptr;
  kt::VirtualStick* demoStick = nullptr;

  void Start() override {
    if (!demoStick) return;
    kt::PointerEventData e;
    e.pointerId = kDemoPointer;
    // restPosition counts from the stick's lower left corner, so the press lands on the resting
    // centre. The drag then moves 80 right and 60 up, a distance of 100 units along (0.8, 0.6).
    e.position = demoStick->rect().min + demoStick->restPosition;
    demoStick->OnPointerDown(e);
    e.position += glm::vec2(80.0f, 60.0f);
    demoStick->OnDrag(e);
    Invoke("release", 3.0f, [this] {
      kt::PointerEventData up;
      up.pointerId = kDemoPointer;
      demoStick->OnPointerUp(up);
    });
  }

  void Update() override {
    const kt::Input& input = scene().System<kt::UiSystem>().input();
    // With one digit before the point in each number the axis line takes 78 characters; snprintf
    // would cut a longer one at 127.
    char line[128];
    std::snprintf(line, sizeof line, "Horizontal %+.2f  Vertical %+.2f    HorizontalOllie %+.2f  VerticalOllie %+.2f",
                  input.GetAxis("Horizontal"), input.GetAxis("Vertical"), input.GetAxis("HorizontalOllie"),
                  input.GetAxis("VerticalOllie"));
    axes->text = line;
    if (const kt::Canvas* c = scale->canvas()) {
      std::snprintf(line, sizeof line, "canvas %.0f x %.0f  ·  scale %.2f", c->size().x, c->size().y, c->scaleFactor());
      scale->text = line;
    }
  }

 private:
  static constexpr int kDemoPointer = 9;
};

void AddGround(kt::Scene& scene) {
  AddGalleryFloor(scene, "Ground", 200.0f);
  AddGalleryCamera(scene, {0, 2.5f, -10}, {0, 1.5f, 10});
}

void AddTexts(kt::GameObject& canvas) {
  kt::Image& panel = kt::ui::CreatePanel(canvas, "panelTexts", {740, 450});
  panel.rectTransform().Anchor({0, 1}, {40, -120}, {740, 450});
  struct Line {
    const char* name;
    const char* text;
  };
  const Line lines[] = {
      {"txJapanese", "スタミナを全回復しますか？"},
      {"txChinese", "你想要获得50个X现金嘛  ?"},
      {"txEnglish", "Want to get 100 gold coins?"},
  };
  float y = -40;
  for (const Line& l : lines) {
    kt::Text& t = kt::ui::CreateText(panel.gameObject(), l.name, l.text);
    t.alignment = kt::TextAlign::MiddleLeft;
    t.rectTransform().Anchor({0, 1}, {40, y}, {660, 80});
    y -= 90;
  }
  kt::Text& score = kt::ui::CreateText(panel.gameObject(), "txScore", "12345", 110);
  score.color = {0.35f, 0.95f, 1.0f, 1.0f};
  score.outlineWidth = 4;
  score.alignment = kt::TextAlign::MiddleLeft;
  score.rectTransform().Anchor({0, 0}, {40, 30}, {360, 130});
  // A label whose background is sized to its text, as the riding screen's trick labels are.
  kt::Image& label = kt::ui::CreateImage(panel.gameObject(), "bgTrickName", kt::theme::kAccent, {100, 80});
  label.cornerRadius = 40;
  kt::Text& trick = kt::ui::CreateText(label.gameObject(), "txTrick", " + 900 ");
  // The width can only be set once the text exists: it replaces the 100 given above with the
  // measured text plus 50. The height of 80 is twice the corner radius, which makes the ends half
  // circles.
  label.rectTransform().Anchor({1, 0}, {-40, 55}, {trick.preferredWidth() + 50, 80});
}

void AddDialog(kt::GameObject& canvas) {
  kt::Image& box = kt::ui::CreatePanel(canvas, "goDialog", {540, 450});
  // 130 right of the centre puts the box at 820 to 1360 on a canvas 1920 wide, 40 clear of the
  // text panel, which ends at 780, and of the list, which starts at 1400.
  box.rectTransform().Anchor({0.5f, 1}, {130, -120}, {540, 450});
  kt::Text& question = kt::ui::CreateText(box.gameObject(), "txQuestion",
                                          "Please enter less than 30 characters. 30字以内で入力してください", 40);
  question.wrap = true;
  question.alignment = kt::TextAlign::UpperCenter;
  question.rectTransform().StretchBetween({0, 0.35f}, {1, 1}, 36);
  kt::Button& yes = kt::ui::CreateButton(box.gameObject(), "btnYes", "YES", {210, 120}, true);
  yes.rectTransform().Anchor({0, 0}, {36, 36}, {210, 120});
  kt::Button& no = kt::ui::CreateButton(box.gameObject(), "btnNo", "NO", {210, 120});
  no.rectTransform().Anchor({1, 0}, {-36, 36}, {210, 120});
  yes.onClick.AddListener([&question] { question.text = "YES"; });
  no.onClick.AddListener([&question] { question.text = "NO"; });
}

void AddList(kt::GameObject& canvas) {
  kt::ScrollList& list = kt::ui::CreateScrollList(canvas, "listTricks", {480, 450});
  list.rectTransform().Anchor({1, 1}, {-40, -120}, {480, 450});
  const char* names[] = {"Ollie", "Kickflip", "Heelflip", "360 Flip", "ドラゴンフリップ", "龙卷风", "Nose Grind",
                         "Boardslide", "Manual", "Coffin"};
  int index = 0;
  for (const char* name : names) {
    kt::Button& row = kt::ui::CreateButton(*list.content, "row" + std::to_string(index++), name);
    row.gameObject().GetComponentInChildren<kt::Text>()->alignment = kt::TextAlign::MiddleLeft;
    // The label stretches with its row, and the negative width takes 60 units off, so left-aligned
    // text keeps clear of the row's edge.
    kt::ui::RectOf(*row.gameObject().FindChild("Text")).sizeDelta = {-60, 0};
  }
}

void AddControls(kt::GameObject& canvas) {
  kt::GameObject& group = kt::ui::CreateGroup(canvas, "controls");
  group.GetComponent<kt::RectTransform>()->Anchor({0.5f, 0}, {0, 40}, {800, 430});
  kt::Slider& slider = kt::ui::CreateSlider(group, "sliderVolume", {520, 120});
  slider.rectTransform().Anchor({0, 1}, {0, 0}, {520, 120});
  // Set before the listener exists and without notifying, so the label keeps its own "70", which
  // must match this 0.7.
  slider.SetValueWithoutNotify(0.7f);
  kt::Text& value = kt::ui::CreateText(group, "txVolume", "70");
  value.rectTransform().Anchor({1, 1}, {0, 0}, {240, 120});
  // Adding 0.5 before the cast rounds to the nearest percent: 0.476 gives 48.1 and shows 48, where
  // the cast alone would show 47.
  slider.onValueChanged.AddListener([&value](float v) { value.text = std::to_string(static_cast<int>(v * 100.0f + 0.5f)); });

  kt::InputField& name = kt::ui::CreateInputField(group, "inputName", "Your name", {800, 120});
  name.rectTransform().Anchor({0.5f, 0.5f}, {0, 10}, {800, 120});
  name.SetText("Skater_01");
  name.characterLimit = 30;

  kt::Button& ok = kt::ui::CreateButton(group, "btnOk", "OK", {250, 120}, true);
  ok.rectTransform().Anchor({0, 0}, {0, 0}, {250, 120});
  kt::ui::CreateButton(group, "btnBack", "BACK", {250, 120}).rectTransform().Anchor({0.5f, 0}, {0, 0}, {250, 120});
  kt::Button& off = kt::ui::CreateButton(group, "btnLocked", "LOCKED", {250, 120});
  off.rectTransform().Anchor({1, 0}, {0, 0}, {250, 120});
  off.interactable = false;
}

void BuildUiGallery(kt::Scene& scene) {
  AddGround(scene);
  kt::GameObject& canvas = kt::ui::CreateCanvas(scene, "CanvasGallery");
  // The sticks first: everything drawn after them takes presses over them.
  kt::VirtualStick& push =
      kt::ui::CreateVirtualStick(canvas, "stickPush", kt::Stick::Push, {0, 0}, {0.5f, 0.55f}, {300, 250});
  kt::VirtualStick& ollie =
      kt::ui::CreateVirtualStick(canvas, "stickOllie", kt::Stick::Ollie, {0.5f, 0}, {1, 0.55f}, {0, 250});
  // The stick's area starts at the middle of the canvas, so 960 - 300 = 660 rests it 300 from the
  // right edge at the reference width of 1920, mirroring the push stick's 300 from the left.
  ollie.restPosition.x = 1920 * 0.5f - 300;

  kt::Image& header = kt::ui::CreateImage(canvas, "goHeader", kt::theme::kPanel, {0, 100});
  header.rectTransform().StretchBetween({0, 1}, {1, 1});
  // With the pivot on its own top edge the header hangs 100 units down from the canvas top instead
  // of straddling it.
  header.rectTransform().pivot = {0.5f, 1};
  header.rectTransform().sizeDelta = {0, 100};
  kt::Text& title = kt::ui::CreateText(header.gameObject(), "txTitle", "Kickturn UI", kt::theme::kTitleSize);
  title.alignment = kt::TextAlign::MiddleLeft;
  title.rectTransform().sizeDelta = {-80, 0};
  kt::Text& scale = kt::ui::CreateText(header.gameObject(), "txScale", "", 32);
  scale.alignment = kt::TextAlign::MiddleRight;
  scale.color = kt::theme::kTextMuted;
  scale.rectTransform().sizeDelta = {-80, 0};

  AddTexts(canvas);
  AddDialog(canvas);
  AddList(canvas);
  AddControls(canvas);

  kt::Text& axes = kt::ui::CreateText(canvas, "txAxes", "", 30);
  // The controls end at 40 + 430 = 470 from the bottom, so the axis line sits right above them.
  axes.rectTransform().Anchor({0.5f, 0}, {0, 470}, {1400, 40});
  auto& readout = canvas.AddComponent<GalleryReadout>();
  readout.axes = &axes;
  readout.scale = &scale;
  readout.demoStick = &push;
}

}  // namespace

void RegisterUiGallery() { kt::Application::RegisterScene(std::string(kGalleryPrefix) + "ui", BuildUiGallery); }
