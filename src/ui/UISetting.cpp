/*
 * Fills the settings panel from the profile and the saved volumes, and stores the player's changes
 * as they are made. Show calls SetInfo, which sets the knobs, sliders and policy text and binds
 * the controls the first time. From then on a released switch or a moved slider goes to one of the
 * setters, which store the value, and the switch setters also move the knob. The Act callbacks
 * pass bot, volume and how-to-play events on to whoever set them.
 */
#include "ui/UISetting.h"
#include "core/ProfileLink.h"

#include "core/DB.h"
#include "platform/scene/GameObject.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTheme.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "skater/ButtonUD.h"
#include "ui/ControlsPage.h"
#include "ui/QualitySetting.h"
#include "ui/ShowHide.h"

namespace {
// Runs `onRelease` with the horizontal drag of each press of `button`.
void OnRelease(ButtonUD* button, std::function<void(float)> onRelease) {
  if (!button) return;
  // The drag is read at release, when the distance is final. This is an assignment, so a second
  // call for the same button replaces the first action.
  button->ActBtnUp = [button, onRelease = std::move(onRelease)] { onRelease(button->DistanceDrag.x); };
}
}  // namespace

void UISetting::placeKnob(kt::RectTransform* knob, float x) {
  if (knob) knob->anchoredPosition.x = x;
}

void UISetting::Show(bool isShow) {
  if (isShow) {
    SetInfo();
    ShowPage(0);
  }
  show_hide::Show(goSetting ? goSetting : &gameObject(), isShow);
}

bool UISetting::IsShown() const { return goSetting ? goSetting->activeSelf() : gameObject().activeSelf(); }

void UISetting::SetInfo() {
  const DB& db = ProfileOf(*this);
  txId->text = db.UserID.substr(0, kIdLength);
  // Any language other than "ja" puts the knob on the left. Sound and bots are the other way
  // round: left is on.
  placeKnob(rectLang, db.Lang == "ja" ? kKnobRight : kKnobLeft);
  placeKnob(rectSound, db.IsSound ? kKnobLeft : kKnobRight);
  // The bot knob follows the stored setting too, so that the panel never shows the other side.
  placeKnob(rectBot, db.IsBot ? kKnobLeft : kKnobRight);
  graphics->Refresh();
  controlsPage->Refresh();
  const SoundVolumes volumes = SoundVolumes::Load();
  // Set without notifying, because on later openings the listeners are already bound: a
  // notification would save and announce the volumes while the effects slider still held its old
  // value.
  sliderMusic->SetValueWithoutNotify(volumes.music);
  sliderEffects->SetValueWithoutNotify(volumes.effects);
  resetPolicyText();
  bind();
}

void UISetting::bind() {
  if (bound_) return;
  bound_ = true;
  for (size_t i = 0; i < pages.size(); ++i) pages[i].first->onClick.AddListener([this, i] { ShowPage(i); });
  btnPolicy->onClick.AddListener([this] { show_hide::Show(goPolicy, true); });
  btnHowToPlay->onClick.AddListener([this] {
    if (ActHowToPlay) ActHowToPlay();
  });
  if (btnPolicyDetail)
    btnPolicyDetail->onClick.AddListener([this] { kt::ShellOf(*this).web.Open(policyAddress); });
  // Right is Japanese. A tap has drag 0 and picks the pressed side, while a drag past the
  // threshold towards the other side picks that one.
  OnRelease(btnLangJa, [this](float d) { setLang(!(d < -kDragSwitch)); });
  OnRelease(btnLangEn, [this](float d) { setLang(d > kDragSwitch); });
  // A tap sets the pressed side; a long drag towards the other side leaves the setting as it is.
  // The bot switch works alike.
  OnRelease(btnSoundOff, [this](float d) {
    if (!(d < -kDragSwitch)) setSound(false);
  });
  OnRelease(btnSoundOn, [this](float d) {
    if (!(d > kDragSwitch)) setSound(true);
  });
  OnRelease(btnBotOff, [this](float d) {
    if (!(d < -kDragSwitch)) setBot(false);
  });
  OnRelease(btnBotOn, [this](float d) {
    if (!(d > kDragSwitch)) setBot(true);
  });
  for (kt::Slider* slider : {sliderMusic, sliderEffects})
    if (slider) slider->onValueChanged.AddListener([this](float) { setVolumes(); });
}

void UISetting::setLang(bool japanese) {
  ProfileOf(*this).SetLanguage(japanese ? "ja" : "en");
  placeKnob(rectLang, japanese ? kKnobRight : kKnobLeft);
  resetPolicyText();
}

void UISetting::setSound(bool on) {
  ProfileOf(*this).SetSound(on);
  placeKnob(rectSound, on ? kKnobLeft : kKnobRight);
}

void UISetting::setBot(bool on) {
  DB& db = ProfileOf(*this);
  // Must be read before SetBots stores the new value. Pressing the side already chosen then does
  // not run ActSwitchBots again.
  const bool changed = db.IsBot != on;
  db.SetBots(on);
  placeKnob(rectBot, on ? kKnobLeft : kKnobRight);
  if (changed && ActSwitchBots) ActSwitchBots(on);
}

void UISetting::setVolumes() {
  // Both values are saved together, whichever slider moved.
  const SoundVolumes volumes{sliderMusic->value(), sliderEffects->value()};
  volumes.Save();
  if (ActVolumes) ActVolumes(volumes);
}

void UISetting::resetPolicyText() {
  const std::string& lang = ProfileOf(*this).Lang;
  // Reads the stored language, so setLang calls this after SetLanguage. A language other than
  // these two hides both texts.
  show_hide::Show(goTxPolicyJa, lang == "ja");
  show_hide::Show(goTxPolicyEn, lang == "en");
}

void UISetting::ShowPage(size_t index) {
  for (size_t i = 0; i < pages.size(); ++i) {
    pages[i].second->SetActive(i == index);
    if (auto* face = pages[i].first->GetComponent<kt::Image>()) face->color = i == index ? kt::theme::kAccent : kt::theme::kRaised;
  }
}

// Acts as well as asks: one call undoes at most one thing, first a wait on the controls page, then
// the open policy. False means there was nothing to undo here.
bool UISetting::IsPolicyBack() {
  if (controlsPage && controlsPage->CancelWait()) return true;
  if (!goPolicy || !goPolicy->activeSelf()) return false;
  goPolicy->SetActive(false);
  return true;
}

void UISetting::SoundOn() { setSound(true); }
void UISetting::SoundOff() { setSound(false); }
void UISetting::AIOn() { setBot(true); }
void UISetting::AIOff() { setBot(false); }
