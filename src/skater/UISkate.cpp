/*
 * Turns input into the rider's command and the rider's reports into labels. Sticks and the held
 * ollie are polled in FixedUpdate, while presses from buttons and keys go through press, which
 * drives the rider at once with the same command_. In the other direction, SetTrick, SetTrickNext,
 * PutScore and PutBail fill the labels. Named delayed calls hide the score, fall and EX labels
 * again, and Update plays the score's pop and drops the live trick name. Init must come first, as
 * it wires the buttons and records the resting looks that the pop and the label placing return to.
 */
#include "skater/UISkate.h"
#include "core/ProfileLink.h"
#include "platform/shell/Shell.h"
#include "skater/UIGuide.h"

#include <algorithm>
#include <cmath>

#include "core/DB.h"
#include "core/TrickInfo.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/shell/LanguageManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "skater/ButtonUD.h"
#include "skater/Skater.h"
#include "skater/SkaterGrind.h"
#include "skater/SkaterState.h"

namespace {
using Button = RiderCommand::Button;
using State = SkaterState::State;

const glm::vec4 kScoreRunning{1.0f, 1.0f, 1.0f, 1.0f};  // white while the run goes on
const glm::vec4 kScoreLanded{0.25f, 0.92f, 1.0f, 1.0f};  // cyan once it is landed
const glm::vec4 kScoreFlash{0.20f, 0.75f, 1.0f, 0.95f};   // the panel's colour as a landed score pops

// Accepts null, so callers can pass optional widgets unchecked.
void Show(kt::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

// Fits a label's background to its text, keeping its height.
void FitWidth(kt::RectTransform* rect, kt::Text* text, float padding) {
  if (rect && text) rect->SetWidth(text->preferredWidth() + padding);
}

std::string Rounded(float score) { return std::to_string(std::lround(score)); }
}  // namespace

std::string UISkate::MultiplierText(float bonus) {
  // The default rounding mode sends exact halves to the even neighbour: 2.125 -> 2.12, 2.375 -> 2.38.
  // Multipliers are never negative.
  const long long hundredths = std::llrint(std::max(static_cast<double>(bonus), 0.0) * 100.0);
  const long long fraction = hundredths % 100;
  std::string text = " x " + std::to_string(hundredths / 100);
  // A whole multiplier gets no decimals, so 3.0 gives " x 3 ". The tenths digit is written even
  // when it is zero, or 2.05 would read as 2.5; a zero in the hundredths is dropped, so 2.5 stays
  // "2.5".
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text + " ";
}

void UISkate::Init(Skater& sk) {
  skater = &sk;
  // Comes before the early return so that the guide also follows the new rider on a later Init.
  if (auto* guide = GetComponent<UIGuide>()) guide->skater = &sk;
  // The handlers reach the rider through `skater`, so a second start-up only changes the rider.
  if (wired_) return;
  wired_ = true;
  btnOllie->ActBtnDown = [this] { press(Button::OllieDown); };
  btnOllie->ActBtnUp = [this] { press(Button::OllieUp); };
  btnReturn->onClick.AddListener([this] { skater->ToEntry(); });
  btnRun->onClick.AddListener([this] { toRun(); });
  btnCoffin->onClick.AddListener([this] { toCoffin(); });
  btnSkateBack->onClick.AddListener([this] { toSkateBack(); });
  rectScore = goScore->GetComponent<kt::RectTransform>();
  rectTrickName = goBgTrickName->GetComponent<kt::RectTransform>();
  rectTrickNameNext = goBgTrickNameNext->GetComponent<kt::RectTransform>();
  // Resting positions, colour and font size are read once, on the first Init. Read again later,
  // they could pick up a label already moved by placeNextTrick or a score in the middle of its
  // pop.
  if (rectTrickNameNext) nextTrickY_ = rectTrickNameNext->anchoredPosition.y;
  if (auto* r = goSmooth->GetComponent<kt::RectTransform>()) smoothY_ = r->anchoredPosition.y;
  if ((scorePanel_ = goScore->GetComponent<kt::Image>())) scorePanelColor_ = scorePanel_->color;
  scoreFontSize_ = txScore->fontSize;
  setBtns(true);
}

void UISkate::setBtns(bool onBoard) {
  btnRun->gameObject().SetActive(onBoard);
  btnCoffin->gameObject().SetActive(onBoard);
  btnSkateBack->gameObject().SetActive(!onBoard);
}

void UISkate::toRun() {
  press(Button::WalkOff);
  setBtns(false);
}

void UISkate::toCoffin() {
  press(Button::LieDown);
  setBtns(false);
}

void UISkate::toSkateBack() {
  press(Button::BackOnBoard);
  setBtns(true);
}

// Needs skater to be set: the button handlers are wired after Init sets it, and Update checks it
// before reading the keys. The command still carries the stick values of the last FixedUpdate.
void UISkate::press(RiderCommand::Button button) {
  // A button acts as it goes, between steps, as the player sees it: the board crouches at the press.
  command_.Press(button);
  skater->Drive(command_);
  // FixedUpdate drives the rider with this same command, so a press left in it would be sent a
  // second time.
  command_.ClearEdges();
}

kt::Input& UISkate::input() const { return scene().System<kt::UiSystem>().input(); }

void UISkate::Start() { moveForWideScreen(); }

void UISkate::moveForWideScreen() {
  // The buttons on the right come in by half the margin; the labels on the left move out of the rounded
  // corner by the whole margin and a little more.
  for (kt::Button* b : {btnReturn, btnRun, btnCoffin, btnSkateBack})
    if (b) wide_.Add(&b->gameObject(), -0.5f);
  for (kt::GameObject* o : {goScore, goEx, goBgTrickName, goBgTrickNameNext, goSmooth}) wide_.Add(o, 1.0f, 20.0f);
  // Update places them again each frame, so a changed margin takes effect while riding.
  wide_.Place(ProfileOf(*this).CurrentWideMargin());
}

void UISkate::FixedUpdate() {
  if (!skater) return;
  const kt::Input& in = input();
  command_.push = {in.GetAxis("Horizontal"), in.GetAxis("Vertical")};
  command_.ollie = {in.GetAxis("HorizontalOllie"), in.GetAxis("VerticalOllie")};
  // Only the hold is polled here; the moments of pressing and letting go arrive through press.
  command_.ollieHeld = (btnOllie && btnOllie->isPressed()) || in.GetKey(kt::Key::F) || in.GetKey(kt::Key::Space) ||
                       in.GetButton(kt::GamepadButton::A);
  skater->Drive(command_);
}

void UISkate::Update() {
  wide_.Place(ProfileOf(*this).CurrentWideMargin());
  if (skater) keyboardShortcuts(input());
  endLiveTrick();
  if (popLeft_ > 0.0f) playPop(scene().time().deltaTime);
}

void UISkate::playPop(float dt) {
  popLeft_ = std::max(popLeft_ - dt, 0.0f);
  // Eases out: fast at first, settling gently at the resting look.
  const float t = popLeft_ / kPopSeconds;
  if (scoreFontSize_ > 0.0f) txScore->fontSize = scoreFontSize_ * (1.0f + (kPopScale - 1.0f) * t * t);
  if (scorePanel_) scorePanel_->color = glm::mix(scorePanelColor_, kScoreFlash, t * t);
}

void UISkate::keyboardShortcuts(const kt::Input& in) {
  using kt::Action;
  // The ollie's controls (F, Space, the pad's A by default) are the ollie button; the spin keys (G, C, V)
  // press it too and jump straight into their spin on release.
  if (in.GetActionDown(Action::Ollie) || in.GetActionDown(Action::SpinRight) || in.GetActionDown(Action::SpinBack) ||
      in.GetActionDown(Action::SpinBackRight))
    press(Button::OllieDown);
  if (in.GetActionUp(Action::Ollie)) press(Button::OllieUp);
  if (in.GetActionUp(Action::SpinRight)) press(Button::SpinRight);
  if (in.GetActionUp(Action::SpinBack)) press(Button::SpinBack);
  if (in.GetActionUp(Action::SpinBackRight)) press(Button::SpinBackRight);
  if (in.GetActionDown(Action::LieDown)) press(Button::LieDown);
  if (in.GetActionUp(Action::LieDown)) press(Button::LieUp);
  // The screen's own buttons, as if tapped, while they show.
  const auto click = [](kt::Button* b) {
    // A hidden button ignores its key, so the keyboard can do no more than the screen offers at
    // that moment.
    if (b && b->gameObject().activeInHierarchy()) b->onClick.Invoke();
  };
  // One key both gets off and gets back on. The target is chosen before the click swaps the
  // buttons, so a single press cannot do both.
  if (in.GetActionDown(Action::Walk)) click(btnRun && btnRun->gameObject().activeInHierarchy() ? btnRun : btnSkateBack);
  if (in.GetActionDown(Action::Return)) click(btnReturn);
  if (in.GetActionDown(Action::Menu)) click(btnMenu);
}

void UISkate::showScoreLabels() {
  Show(&txTrick->gameObject(), true);
  Show(goBgTrickName, true);
  Show(goScore, true);
  // Restarts the countdown; otherwise the timer of an earlier trick would take the new labels away
  // too soon.
  CancelInvoke("RemoveScore");
  Invoke("RemoveScore", kScoreSeconds, [this] { RemoveScore(); });
}

void UISkate::popScore() {
  popLeft_ = kPopSeconds;
  // Shows the full size and flash at once instead of waiting for the next Update.
  playPop(0.0f);
}

void UISkate::endLiveTrick() {
  if (!txTrickLive->gameObject().activeSelf() || !skater) return;
  const State s = skater->skst ? skater->skst->state : State::DEFAULT;
  const bool grinding = skater->grind && skater->grind->grindType != GrindType::NONE;
  if (!grinding && s != State::OLLIE && s != State::AIR && s != State::COFFINJUMP) txTrickLive->gameObject().SetActive(false);
}

void UISkate::placeNextTrick() {
  // With the badge hidden, the next trick moves into the badge's place. The badge must therefore
  // be shown or hidden before this is called.
  if (rectTrickNameNext) rectTrickNameNext->anchoredPosition.y = goSmooth->activeSelf() ? nextTrickY_ : smoothY_;
}

void UISkate::SetTrick(const TrickInfo& trickInfo, float score) {
  if (goBgTrickNameNext->activeSelf()) goBgTrickNameNext->SetActive(false);
  txTrick->text = " + " + std::to_string(trickInfo.Score);
  FitWidth(rectTrickName, txTrick, kTrickPadding);
  // txTrick now holds the trick's points, not a multiplier, so the bonus caption would be wrong
  // beside it.
  Show(&txBonusLabel->gameObject(), false);
  const bool chinese = kt::ShellOf(*this).language.mLanguage() == kt::LanguageManager::Chinese;
  txTrickLive->text = trickInfo.DisplayName(chinese);
  txTrickLive->gameObject().SetActive(true);
  txScore->color = kScoreRunning;
  txScore->text = Rounded(score);
  // The pop ends before the width is fitted, so the panel is not measured against an enlarged
  // score.
  popLeft_ = 0.0f;
  playPop(0.0f);  // a pop still playing ends at once
  FitWidth(rectScore, txScore, kScorePadding);
  showScoreLabels();
}

void UISkate::SetTrickNext(const TrickInfo& trickInfo) {
  const bool chinese = kt::ShellOf(*this).language.mLanguage() == kt::LanguageManager::Chinese;
  txTrickNext->text = trickInfo.Type == TrickInfo::TrickType::NOLLIE ? ">>  N " : ">>  ";
  txTrickNext->text += trickInfo.DisplayName(chinese);
  FitWidth(rectTrickNameNext, txTrickNext, kTrickPadding);
  placeNextTrick();
  Show(&txTrickNext->gameObject(), true);
  Show(goBgTrickNameNext, true);
}

void UISkate::PutScore(bool isSmoots, float bonus, float score) {
  // Nothing changes for a zero score, nor during a grind, where the run is still going on. A
  // fallen rider gets the labels removed instead of a landed score.
  if (score == 0.0f || !skater) return;
  if (skater->grind && skater->grind->grindType != GrindType::NONE) return;
  if (skater->skst && skater->skst->state == State::FALLOVER) {
    RemoveScore();
    return;
  }
  // Set first because placeNextTrick reads whether the badge is active.
  Show(goSmooth, isSmoots);
  placeNextTrick();
  txTrick->text = MultiplierText(bonus);
  Show(&txBonusLabel->gameObject(), true);
  txScore->color = kScoreLanded;
  txScore->text = Rounded(score);
  if (scoreFontSize_ > 0.0f) txScore->fontSize = scoreFontSize_;  // the panel fits the resting text
  FitWidth(rectScore, txScore, kScorePadding);
  // Starts after the panel has been fitted, since it enlarges the text straight away.
  popScore();
  FitWidth(rectTrickName, txTrick, kTrickPadding);
  showScoreLabels();
}

// Also takes down the next trick's label, for which SetTrickNext starts no countdown of its own.
// The live trick name is left to endLiveTrick and PutBail.
void UISkate::RemoveScore() {
  Show(goScore, false);
  Show(&txTrick->gameObject(), false);
  Show(goBgTrickName, false);
  Show(&txTrickNext->gameObject(), false);
  Show(goBgTrickNameNext, false);
  Show(goSmooth, false);
}

void UISkate::PutBail(float lostScore) {
  txTrickLive->gameObject().SetActive(false);
  // A fall that costs nothing shows no number; a loss of 1234.4 shows "-1234".
  txBailPoints->text = lostScore > 0.0f ? std::string("-").append(Rounded(lostScore)) : "";
  Show(goBail, true);
  CancelInvoke("RemoveBail");
  Invoke("RemoveBail", kBailSeconds, [this] { Show(goBail, false); });
}

void UISkate::PutAddEx(int num, int p, int s) {
  txEx->text = "EX + " + std::to_string(num);
  txExDetail->text = "POINT " + std::to_string(p) + "  SCORE " + std::to_string(s);
  Show(goEx, true);
  // A second popup within the five seconds gets its full time, as the first one's timer is
  // dropped.
  CancelInvoke("RemoveEx");
  Invoke("RemoveEx", kExSeconds, [this] { RemoveEx(); });
}

void UISkate::RemoveEx() {
  txEx->text = "EX + 0";
  Show(goEx, false);
}

