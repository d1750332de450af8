/*
 * Builds the page that rebinds controls and tunes the riding settings, then keeps its widgets in
 * step with what is stored. A tap on a binding button goes through wait, which records what is
 * awaited, to Update, which polls for a press, and on to take, which binds it or keeps a conflict
 * for swap. Edits start from a fresh copy of the settings and are stored whole through controls.
 * All but the sliders' edits then end in Refresh, which redraws the widgets and resets wait_,
 * conflict_ and the note.
 */
#include "ui/ControlsPage.h"

#include "core/BilingualText.h"
#include "core/DB.h"
#include "core/ProfileLink.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "skater/ButtonUD.h"
#include "ui/ScreenWidgets.h"
#include "ui/SettingsPages.h"
#include "ui/TextFit.h"
#include "ui/UISetting.h"

using kt::Action;
using kt::Control;

namespace {

// The actions as the page names them, in the order of kt::Action.
struct ActionText {
  const char* english;
  const char* japanese;
};
// Indexed by the value of kt::Action, so a new action needs its text at the same position here.
constexpr ActionText kActionTexts[] = {
    {"STEER LEFT", "左に曲がる"},
    {"STEER RIGHT", "右に曲がる"},
    {"PUSH", "プッシュ"},
    {"BRAKE", "ブレーキ"},
    {"TRICK LEFT", "トリック左"},
    {"TRICK RIGHT", "トリック右"},
    {"TRICK UP", "トリック上"},
    {"TRICK DOWN", "トリック下"},
    {"OLLIE", "オーリー"},
    {"SPIN RIGHT", "右スピン"},
    {"SPIN BACK", "バックスピン"},
    {"SPIN BACK RIGHT", "右バックスピン"},
    {"WALK", "歩く"},
    {"LIE DOWN", "寝そべる"},
    {"RETURN", "スタートへ"},
    {"MENU", "メニュー"},
    {"BACK", "戻る"},
    {"LOOK LEFT", "左を見る"},
    {"LOOK RIGHT", "右を見る"},
    {"LOOK UP", "上を見る"},
    {"LOOK DOWN", "下を見る"},
};
// Checks the count only: two entries in the wrong order would still compile and swap their names
// on the page.
static_assert(std::size(kActionTexts) == kt::kActions);

// The rows' order: the jump and its tricks first, the sticks, then the screen's buttons and the look.
constexpr Action kRowOrder[] = {
    Action::Ollie,     Action::SpinRight,  Action::SpinBack, Action::SpinBackRight, Action::Push,
    Action::Brake,     Action::SteerLeft,  Action::SteerRight, Action::TrickLeft,   Action::TrickRight,
    Action::TrickUp,   Action::TrickDown,  Action::Walk,     Action::LieDown,       Action::Return,
    Action::Menu,      Action::Back,       Action::LookLeft, Action::LookRight,     Action::LookUp,
    Action::LookDown,
};
// Also a count check only. An action listed twice would leave another without a row, and its
// button pointers would stay null.
static_assert(std::size(kRowOrder) == kt::kActions);

// The page's fixed labels in both languages (ON and OFF are the game's words in both).
constexpr BilingualLabel kLabels[] = {
    {"btnPageControls", "CONTROLS", "操作"},
    {"txControlsKeyHead", "KEY", "キー"},
    {"txControlsPadHead", "PAD", "パッド"},
    {"btnControlsDefaults", "RESTORE DEFAULTS", "初期設定に戻す"},
    {"btnControlsSwap", "SWAP", "入れ替える"},
    {"txVibrationLabel", "VIBRATION", "振動"},
    {"txLeftHandedLabel", "LEFT-HANDED", "左利き"},
    {"txControlSizeLabel", "BUTTON SIZE", "ボタンの大きさ"},
    {"txCameraDistanceLabel", "CAMERA DISTANCE", "カメラの距離"},
    {"txCameraHeightLabel", "CAMERA HEIGHT", "カメラの高さ"},
    {"txFieldOfViewLabel", "FIELD OF VIEW", "視野角"},
    {"txDeadZoneLabel", "DEAD ZONE", "デッドゾーン"},
    {"txSensitivityLabel", "SENSITIVITY", "感度"},
    {"txInvertLookLabel", "INVERT LOOK", "視点の上下反転"},
};

constexpr const char* kReadyEnglish = "TAP A KEY OR PAD BUTTON, THEN PRESS THE NEW ONE";
constexpr const char* kReadyJapanese = "キーかボタンをタップして、新しいものを押す";

// Canvas units on the page (its top at 0).
constexpr float kNoteHeight = 60.0f;
constexpr float kNoteFont = 32.0f;  // or smaller, to keep a long refusal on its one line
constexpr float kHeadTop = -55.0f, kHeadHeight = 55.0f;  // KEY and PAD over their columns
// Starts where the column heads end: -55 less their height of 55.
constexpr float kListTop = -110.0f;
constexpr float kListX = 30.0f;
// The list scrolls; it ends where the buttons under it still fit on the panel.
const glm::vec2 kList{1140.0f, 340.0f};
const glm::vec2 kBindButton{260.0f, kt::theme::kTouchTarget};
// Measured from the list's left edge, so the heads, which sit on the page itself, add kListX. The
// key column runs from 470 to 730, leaving 20 units before the pad column.
constexpr float kKeyX = 470.0f, kPadX = 750.0f;
constexpr float kLabelFont = 38.0f;  // the rows' labels: the longest ("SPIN BACK RIGHT") fits beside the keys
const glm::vec2 kDefaults{520.0f, kt::theme::kTouchTarget};
const glm::vec2 kSwap{300.0f, kt::theme::kTouchTarget};

// A slider's setting: its field and its range.
struct SlideRange {
  // Has to begin with "slider": Add cuts those six letters off to name the row.
  const char* name;
  const char* label;
  float low, high;
};
constexpr SlideRange kSlideRanges[] = {
    {"sliderControlSize", "txControlSizeLabel", ControlSettings::kMinControlSize, ControlSettings::kMaxControlSize},
    {"sliderCameraDistance", "txCameraDistanceLabel", ChaseView::kMinDistance, ChaseView::kMaxDistance},
    {"sliderCameraHeight", "txCameraHeightLabel", ChaseView::kMinHeight, ChaseView::kMaxHeight},
    {"sliderFieldOfView", "txFieldOfViewLabel", ChaseView::kMinFieldOfView, ChaseView::kMaxFieldOfView},
    {"sliderDeadZone", "txDeadZoneLabel", kt::StickFeel::kMinDeadZone, kt::StickFeel::kMaxDeadZone},
    {"sliderSensitivity", "txSensitivityLabel", kt::StickFeel::kMinSensitivity, kt::StickFeel::kMaxSensitivity},
};
// The order has to follow ControlsPage::Slide too, since one index picks the range here, the field
// in Field and the widget in sliders.
static_assert(std::size(kSlideRanges) == ControlsPage::kSlides);

// Returns a reference so that reading for Refresh and writing from a slider share one mapping.
// Sensitivity is the default case, so a new slide without its own case would land on it.
float& Field(ControlSettings& s, int slide) {
  switch (slide) {
    case ControlsPage::Size: return s.controlSize;
    case ControlsPage::Distance: return s.camera.distance;
    case ControlsPage::Height: return s.camera.height;
    case ControlsPage::FieldOfView: return s.camera.fieldOfView;
    case ControlsPage::DeadZone: return s.sticks.deadZone;
    default: return s.sticks.sensitivity;
  }
}


// Does nothing for a null button or one without a "Text" child, so callers need not check for a
// button that was not built.
void SetLabel(kt::Button* b, const std::string& text) {
  if (auto* label = b ? b->gameObject().FindChild("Text") : nullptr) label->GetComponent<kt::Text>()->text = text;
}

}  // namespace

// Does not set `controls`. Until that is linked, Refresh stops before it reads any settings and
// bind attaches no listeners.
ControlsPage& ControlsPage::Add(UISetting& setting) {
  using namespace settings_pages;
  kt::GameObject& page = AddPage(setting, "btnPageControls", "goPageControls", "CONTROLS");
  ControlsPage& self = page.AddComponent<ControlsPage>();

  self.txNote = &kt::ui::CreateText(page, "txControlsNote", kReadyEnglish, kNoteFont);
  self.txNote->rectTransform().Anchor({0.0f, 1.0f}, {70.0f, 0.0f}, {1060.0f, kNoteHeight});

  kt::ScrollList& list = kt::ui::CreateScrollList(page, "listControls", kList);
  list.rectTransform().Anchor({0.0f, 1.0f}, {kListX, kListTop}, kList);
  auto& rows = *list.content->GetComponent<kt::LayoutGroup>();
  rows.padding = {0.0f, 0.0f, 10.0f, 10.0f};
  rows.cellSize = {0.0f, kRow};
  rows.spacing = {0.0f, 0.0f};
  kt::GameObject& content = *list.content;

  for (const auto& [name, text, x] :
       {std::tuple{"txControlsKeyHead", "KEY", kKeyX}, std::tuple{"txControlsPadHead", "PAD", kPadX}}) {
    kt::Text& t = kt::ui::CreateText(page, name, text, 36.0f);
    t.color = kt::theme::kTextMuted;
    t.rectTransform().Anchor({0.0f, 1.0f}, {kListX + x, kHeadTop}, {kBindButton.x, kHeadHeight});
  }
  for (const Action shown : kRowOrder) {
    // Buttons are stored by action and not by row position, so kRowOrder can be rearranged without
    // touching bind or Refresh.
    const auto a = static_cast<size_t>(shown);
    const std::string action(kt::Bindings::ActionName(shown));
    kt::GameObject& row = kt::ui::CreateGroup(content, "rowBind" + action);
    kt::Text& label = RowLabel(row, "txBind" + action, kActionTexts[a].english, 0);
    label.fontSize = kLabelFont;
    // Action labels get their two languages here from kActionTexts; the fixed labels get theirs
    // from kLabels at the end of Add.
    auto& both = label.gameObject().AddComponent<BilingualText>();
    both.english = kActionTexts[a].english;
    both.japanese = kActionTexts[a].japanese;
    for (const bool pad : {false, true}) {
      kt::Button& b = screen_widgets::MenuButton(row, (pad ? "btnPad" : "btnKey") + action, "", kBindButton);
      // Half of the row's spare height goes above the button, which centres it; y is negative
      // because it counts down from the row's top.
      b.rectTransform().Anchor({0.0f, 1.0f}, {pad ? kPadX : kKeyX, -(kRow - kBindButton.y) * 0.5f}, kBindButton);
      (pad ? self.padButtons : self.keyButtons)[a] = &b;
    }
  }
  const auto switchRow = [&](const char* rowName, const char* labelName, const char* label, const std::string& name,
                             Switch& out) {
    kt::GameObject& row = kt::ui::CreateGroup(content, rowName);
    RowLabel(row, labelName, label, 0).fontSize = kLabelFont;
    // substr(2) drops the "go": "goVibration" gives "btnVibrationOn" and "btnVibrationOff".
    settings_pages::Switch(row, name, 0, "ON", "OFF", "btn" + name.substr(2) + "On", "btn" + name.substr(2) + "Off",
                           out.on, out.off, out.knob);
  };
  switchRow("rowVibration", "txVibrationLabel", "VIBRATION", "goVibration", self.vibration);
  switchRow("rowLeftHanded", "txLeftHandedLabel", "LEFT-HANDED", "goLeftHanded", self.leftHanded);
  for (int i = 0; i < kSlides; ++i) {
    // Skips the word "slider", so "sliderDeadZone" gives "rowDeadZone".
    kt::GameObject& row = kt::ui::CreateGroup(content, std::string("row") + (kSlideRanges[i].name + 6));
    RowLabel(row, kSlideRanges[i].label, kSlideRanges[i].label, 0).fontSize = kLabelFont;
    self.sliders[static_cast<size_t>(i)] = &VolumeSlider(row, kSlideRanges[i].name, 0);
  }
  switchRow("rowInvertLook", "txInvertLookLabel", "INVERT LOOK", "goInvertLook", self.invertLook);

  self.btnDefaults = &screen_widgets::MenuButton(page, "btnControlsDefaults", "RESTORE DEFAULTS", kDefaults);
  // 15 units under the list: -110 - 340 - 15 = -465.
  self.btnDefaults->rectTransform().Anchor({0.0f, 1.0f}, {70.0f, kListTop - kList.y - 15.0f}, kDefaults);
  self.btnSwap = &screen_widgets::MenuButton(page, "btnControlsSwap", "SWAP", kSwap, true);
  // To the right of the defaults button with a gap of 30: 70 + 520 + 30 = 620.
  self.btnSwap->rectTransform().Anchor({0.0f, 1.0f}, {70.0f + kDefaults.x + 30.0f, kListTop - kList.y - 15.0f}, kSwap);
  // Stays hidden until take has recorded a conflict that a swap can settle.
  self.btnSwap->gameObject().SetActive(false);
  // Has to come after the rows and buttons are built, since it looks the labels up by name.
  LabelBothLanguages(*setting.goSetting, kLabels);  // the tab sits on the panel
  return self;
}

void ControlsPage::placeKnob(const Switch& s, bool on) {
  if (s.knob) s.knob->anchoredPosition.x = on ? UISetting::kKnobLeft : UISetting::kKnobRight;
}

// Brings the page back to its resting state. It overwrites the note and drops the conflict, so a
// caller with something else to show has to set it after this call.
void ControlsPage::Refresh() {
  // Tried on each Refresh because `controls` may not be linked at the first one; after it has
  // succeeded once it returns at once.
  bind();
  wait_.reset();
  conflict_.reset();
  if (btnSwap) btnSwap->gameObject().SetActive(false);
  note(kReadyEnglish, kReadyJapanese);
  if (!controls) return;
  const ControlSettings& s = controls->settings();
  for (size_t a = 0; a < kt::kActions; ++a) {
    const kt::Bindings::Slots& slots = s.bindings.of(static_cast<Action>(a));
    std::string keys = kt::ControlLabel(slots.keys[0]);
    // The second key is shown only if its slot is filled; the pad has a single slot.
    if (!slots.keys[1].none()) keys += " / " + kt::ControlLabel(slots.keys[1]);
    SetLabel(keyButtons[a], keys);
    SetLabel(padButtons[a], kt::ControlLabel(slots.pad));
  }
  placeKnob(vibration, s.vibration);
  placeKnob(leftHanded, s.leftHanded);
  placeKnob(invertLook, s.sticks.invertLook);
  // Field needs a settings object it may change, so it reads from a copy and the stored one stays
  // untouched.
  ControlSettings copy = s;
  for (int i = 0; i < kSlides; ++i) {
    const SlideRange& range = kSlideRanges[i];
    // Maps the setting to the slider's 0 to 1: in a range of 2 to 6, a setting of 3 shows at 0.25.
    // It is set without notifying, or the listener from bind would store the value again.
    if (kt::Slider* slider = sliders[static_cast<size_t>(i)])
      slider->SetValueWithoutNotify((Field(copy, i) - range.low) / (range.high - range.low));
  }
}

// Attaches the listeners once. bound_ is set only when `controls` is there, so an early call does
// not use up the one chance, and later calls cannot add a listener twice.
void ControlsPage::bind() {
  if (bound_ || !controls) return;
  bound_ = true;
  for (size_t a = 0; a < kt::kActions; ++a)
    for (const bool pad : {false, true})
      if (kt::Button* b = (pad ? padButtons : keyButtons)[a])
        b->onClick.AddListener([this, a, pad] { wait(static_cast<Action>(a), pad); });
  if (btnDefaults) btnDefaults->onClick.AddListener([this] {
    // Starting from the current settings keeps vibration and the left-handed layout as they are.
    // The look inversion is part of the sticks and does go back to its default.
    ControlSettings s = controls ? controls->settings() : ControlSettings{};
    s.bindings = kt::Bindings::Defaults();
    s.sticks = kt::StickFeel{};
    s.camera = ChaseView{};
    s.controlSize = 1.0f;
    change(s);
  });
  if (btnSwap) btnSwap->onClick.AddListener([this] { swap(); });
  // Takes `set` by value, as the handlers outlive this function and each needs its own copy.
  const auto onSwitch = [this](const Switch& sw, auto set) {
    for (ButtonUD* side : {sw.on, sw.off}) {
      if (!side) continue;
      // Each side sets its own value and does not toggle, so a tap on ON while it is already on
      // changes nothing.
      const bool on = side == sw.on;
      side->ActBtnUp = [this, side, on, set] {
        // A drag across the track the wrong way is not a tap on this side.
        const float d = side->DistanceDrag.x;
        // The ON side ignores a release after a drag of more than kDragSwitch towards positive x,
        // the OFF side one towards negative x. Shorter drags, or drags the other way, still count.
        if (on ? d > UISetting::kDragSwitch : d < -UISetting::kDragSwitch) return;
        ControlSettings s = controls->settings();
        set(s, on);
        change(s);
      };
    }
  };
  onSwitch(vibration, [](ControlSettings& s, bool on) { s.vibration = on; });
  onSwitch(leftHanded, [](ControlSettings& s, bool on) { s.leftHanded = on; });
  onSwitch(invertLook, [](ControlSettings& s, bool on) { s.sticks.invertLook = on; });
  for (int i = 0; i < kSlides; ++i)
    if (kt::Slider* slider = sliders[static_cast<size_t>(i)])
      slider->onValueChanged.AddListener([this, i](float v) {
        // Read anew at each move, so that changes made by other widgets since then are not
        // overwritten.
        ControlSettings s = controls->settings();
        // The reverse of the mapping in Refresh: 0.25 in a range of 2 to 6 gives 3.
        Field(s, i) = kSlideRanges[i].low + v * (kSlideRanges[i].high - kSlideRanges[i].low);
        controls->Change(s);  // the slider stays where the finger is: no Refresh under it
      });
}

// Only records what is awaited and shows it; Update does the listening. An open conflict is
// dropped first, because SWAP would otherwise act on the earlier press.
void ControlsPage::wait(Action action, bool pad) {
  conflict_.reset();
  if (btnSwap) btnSwap->gameObject().SetActive(false);
  wait_ = Wait{action, pad};
  SetLabel((pad ? padButtons : keyButtons)[static_cast<size_t>(action)], "...");
  const ActionText& t = kActionTexts[static_cast<size_t>(action)];
  if (pad)
    note(std::string("PRESS A PAD BUTTON OR PUSH A STICK FOR ") + t.english,
         std::string("「") + t.japanese + "」のボタンを押すかスティックを倒す");
  else
    note(std::string("PRESS A KEY FOR ") + t.english, std::string("「") + t.japanese + "」のキーを押す");
}

// Refresh clears wait_ and puts the stored label back over the "...".
bool ControlsPage::CancelWait() {
  if (!wait_) return false;
  Refresh();
  return true;
}

void ControlsPage::Update() {
  if (!wait_ || !controls) return;
  kt::Input& input = scene().System<kt::UiSystem>().input();
  const std::optional<Control> pressed = input.PressedControl();
  // A press on the other device is ignored and the wait goes on. This comes before the check for
  // Back, so a keyboard back during a pad wait is not handled here.
  if (!pressed || pressed->onKeyboard() == wait_->pad) return;
  // The back control stops the wait (and does not close the panel), unless Back itself is being rebound.
  if (wait_->action != Action::Back && controls->settings().bindings.Has(Action::Back, *pressed)) {
    input.ConsumeBack();
    CancelWait();
    return;
  }
  take(*pressed);
}

void ControlsPage::take(Control control) {
  // A copy, because the Refresh below resets wait_ while the action and device are still needed
  // for the messages.
  const Wait w = *wait_;
  ControlSettings s = controls->settings();
  // Bind works on the local copy, so after a refusal nothing reaches the stored settings.
  const auto refusal = s.bindings.Bind(w.action, control);
  if (!refusal) {
    change(s);
    return;
  }
  // Has to come before the notes and the conflict below, which it would otherwise wipe out; it
  // also replaces the "..." with the stored label.
  Refresh();
  const std::string name = kt::ControlLabel(control);
  const std::string english = (w.pad ? "PAD " : "") + name, japanese = (w.pad ? "パッドの " : "") + name;
  // No other action holds the control, so there is nothing to swap with and SWAP stays hidden.
  if (!refusal->heldBy) {
    note(english + " IS KEPT FOR FULLSCREEN", japanese + " は全画面の切り替え用です");
    return;
  }
  const ActionText& holder = kActionTexts[static_cast<size_t>(*refusal->heldBy)];
  const ActionText& mine = kActionTexts[static_cast<size_t>(w.action)];
  note(english + " IS USED FOR " + holder.english + ": SWAP GIVES IT TO " + mine.english,
       japanese + " は「" + holder.japanese + "」で使用中。「入れ替える」で「" + mine.japanese +
           "」へ");
  // Keeps the refused press so that SWAP can apply it later without a second press.
  conflict_ = Conflict{w.action, control};
  if (btnSwap) btnSwap->gameObject().SetActive(true);
}

void ControlsPage::swap() {
  if (!conflict_ || !controls) return;
  ControlSettings s = controls->settings();
  // If Swap fails, the copy is dropped and the page stays as it is. On success the Refresh in
  // change clears the conflict, so a second tap does nothing.
  if (s.bindings.Swap(conflict_->action, conflict_->control)) change(s);
}

// Stores first and redraws afterwards, so the page shows what `controls` now holds. The sliders
// bypass this and store directly.
void ControlsPage::change(const ControlSettings& settings) {
  if (controls) controls->Change(settings);
  Refresh();
}

void ControlsPage::note(const std::string& english, const std::string& japanese) {
  if (!txNote) return;
  // The language is picked when the note is written; any setting other than "ja" gets English. The
  // fitting has to follow, since it depends on the new text.
  txNote->text = ProfileOf(*this).Lang == "ja" ? japanese : english;
  FitToWidth(*txNote, kNoteFont);
}
