/*
 * Plays the tricks of a bought draw one by one on the rider, then offers an OK button for a single
 * trick or a result list for eleven. Update follows the rider's pose: on the ground he readies the
 * next trick, far enough into the crouch the tap button appears, and tapStart launches the jump
 * and shows the card. tapCount is both the number of taps made and the index of the next id in
 * GachaResults. endGacha resets this state before handing control back to the screen controller.
 */
#include "tricks/UIGacha.h"
#include "core/ProfileLink.h"

#include <algorithm>

#include "core/DB.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "skater/SkaterLinks.h"
#include "tricks/DrawAura.h"
#include "tricks/TrickScreenLinks.h"
#include "tricks/TrickText.h"
#include "tricks/UITrickBar.h"

namespace {
bool Shown(const kt::GameObject* o) { return o && o->activeSelf(); }
}  // namespace

void UIGacha::Start() {
  btnTap->onClick.AddListener([this] { tapStart(); });
  btnOkSingle->onClick.AddListener([this] { endGacha(); });
  btnOkResult->onClick.AddListener([this] { endGacha(); });
}

const TrickInfo& UIGacha::drawnTrick() const {
  const DBTrick& tricks = ProfileOf(*this).dbTrick;
  const std::vector<int32_t>& drawn = tricks.GachaResults;
  // Keeps the index inside the results even after the last tap: with 11 results, a count of 11
  // still gives slot 10. At least one result is needed, as the upper bound is the size less one.
  const int32_t slot = std::clamp<int32_t>(tapCount, 0, static_cast<int32_t>(drawn.size()) - 1);
  const int32_t id = drawn[static_cast<size_t>(slot)];
  return *tricks.GetTrickInfo(id);
}

void UIGacha::Update() {
  if (!skater) skater = uiController->GetSkater();
  if (!skater || !skater->HasPose() || !stage || !stage->IsShotReady()) return;
  if (!skater->IsInJump()) {
    // Reached only out of a jump, so the last trick is played to its end before the OK button or
    // the results come up. In a draw of eleven this happens once tapCount is 11.
    if (tapCount >= LengthGacha) {
      if (LengthGacha == 1) {
        if (!Shown(&btnOkSingle->gameObject())) btnOkSingle->gameObject().SetActive(true);
      } else if (!Shown(goResult)) {
        setResults();
      }
      return;
    }
    // The rider gets ready for the next trick of the draw; the aura alone tells how rare it is.
    const TrickInfo& next = drawnTrick();
    showCard(false);
    skater->OllieBtnDown(&next);
    setSkaterEffects(next.Star);
  } else if (skater->IsCrouchedPast(kTapAfterCrouch) && !Shown(&btnTap->gameObject())) {
    btnTap->gameObject().SetActive(true);
    // The card is filled while still hidden, and tapStart shows it. Hiding the tap button again
    // there lets this branch run for the next trick.
    trickInfo = &drawnTrick();
    setCardInfo(*trickInfo);
  }
  slowMotion();
}

void UIGacha::slowMotion() {
  // Slows the whole scene while the rider pops. Update's early returns skip this step, so endGacha
  // puts the scale back to 1 itself.
  scene().time().timeScale = skater->IsPoppingBetween(kSlowFrom, kSlowTo) ? kSlowScale : 1.0f;
}

void UIGacha::tapStart() {
  if (!trickInfo || !skater) return;
  // Counted before the jump, so the next call of drawnTrick moves on; the jump itself uses
  // trickInfo, which still points to the card's trick.
  ++tapCount;
  // The jump plays the card's trick by its clip name (its motion name), in every interface language.
  skater->Ollie(*trickInfo);
  setSkaterEffects(0);
  btnTap->gameObject().SetActive(false);
  showCard(true);
}

void UIGacha::setCardInfo(const TrickInfo& t) {
  txStar->text = StarText(t.Star);
  // The card names a trick as the trick lists and the riding screen do: a nollie by its type mark.
  const std::string mark = t.Type == TrickInfo::TrickType::NOLLIE ? std::string(t.GetTypeText()) + " " : "";
  txTrick->text = mark + std::string(t.DisplayName(IsChineseInterface(kt::ShellOf(*this).language)));
  FitToWidth(*txTrick, kCardTrickSize);
  txScore->text = std::to_string(t.Score);
  // The tap is not counted yet when the card is filled, hence the + 1: the first card reads "1 /
  // 11".
  txCount->text = LengthGacha == 1 ? "" : std::to_string(tapCount + 1) + " / 11";
}

void UIGacha::setSkaterEffects(int32_t larerity) {
  if (!skater) return;
  if (!effects_) effects_ = &AddDrawEffects(skater->RiderObject());
  // The effects object is made on first use and kept. All auras are stopped before the matching
  // ones play, so none is left over from the previous trick; 0 stars switches everything off.
  effects_->SetActive(larerity > 2);
  std::array<DrawAura*, kDrawAuraNames.size()> auras{};
  for (size_t i = 0; i < auras.size(); ++i) {
    auras[i] = effects_->FindChild(kDrawAuraNames[i])->GetComponent<DrawAura>();
    auras[i]->Stop();
  }
  // Three stars: the golden ring; four: with the blue one; five: with the rainbow one.
  if (larerity >= 3 && larerity <= 5) auras[0]->Play();
  if (larerity == 4) auras[1]->Play();
  if (larerity == 5) auras[2]->Play();
}

void UIGacha::setResults() {
  const DBTrick& tricks = ProfileOf(*this).dbTrick;
  // Stops at the shorter of the two lists, so bars beyond the results are left untouched.
  for (size_t i = 0; i < resultBars.size() && i < tricks.GachaResults.size(); ++i) {
    resultBars[i]->SetInfo(1, *tricks.GetTrickInfo(tricks.GachaResults[i]), true);
    resultBars[i]->HideTuta();
  }
  showCard(false);
  goResult->SetActive(true);
}

void UIGacha::showCard(bool isshow) { goCard->SetActive(isshow); }

void UIGacha::endGacha() {
  // Must be back at 0 before the next draw, or Update would take that one as partly played or
  // finished.
  tapCount = 0;
  trickInfo = nullptr;
  showCard(false);
  goResult->SetActive(false);
  btnOkSingle->gameObject().SetActive(false);
  btnTap->gameObject().SetActive(false);
  setSkaterEffects(0);
  scene().time().timeScale = 1.0f;
  uiController->EndGacha();
}
