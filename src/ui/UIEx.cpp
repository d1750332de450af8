/*
 * Shows the EX panel and turns rewarded videos into profile gains. A button handler picks a
 * placement name and a reward function and hands both to playVideo, which starts the video through
 * the shell, pays out in the callback and then has the controller refresh the header totals. The
 * buttons are bound on the first call of Show.
 */
#include "ui/UIEx.h"
#include "core/ProfileLink.h"

#include "core/DB.h"
#include "platform/scene/GameObject.h"
#include "platform/shell/ClientIdeSystem.h"
#include "platform/shell/Shell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/ScreenText.h"
#include "ui/UIController.h"

void UIEx::Show(bool isShow) {
  if (!bound_) {
    bound_ = true;
    btnExSta->onClick.AddListener([this] { toChangeSta(); });
    btnExCoin->onClick.AddListener([this] { toChangeCoin(); });
    btnExX->onClick.AddListener([this] { toChangeX(); });
  }
  if (isShow && !shownOnce_) {
    shownOnce_ = true;
    txEx->text = std::to_string(ProfileOf(*this).CurrentEx) + " EX";
  }
  (goEx ? goEx : &gameObject())->SetActive(isShow);
}

bool UIEx::IsShown() const { return (goEx ? goEx : &gameObject())->activeSelf(); }

// The handlers pass lambdas without captures, since only those convert to a plain function
// pointer. The profile is looked up when the video ends, and an unfinished video changes no total.
void UIEx::playVideo(const char* placement, void (*reward)(DB& profile)) {
  kt::ShellOf(*this).videos.Control(kt::ClientIdeSystem::kShowVideo, placement, 1, [this, reward](bool watched) {
    if (!watched) {
      // The shell picks Chinese or English; a Japanese player reads Japanese either way.
      const std::string japanese = "動画を最後まで見るとごほうびがもらえます！";
      kt::ShellOf(*this).ads.AdAlert(screen_text::ByLang(ProfileOf(*this), japanese, "观看完整视频才能获得奖励!"),
                                     screen_text::ByLang(ProfileOf(*this), japanese, "Watch the full video to get rewarded!"));
      return;
    }
    reward(ProfileOf(*this));
    uiController->ResetHeaderInfo();
  });
}

void UIEx::toChangeSta() {
  // Tested before the video starts: stamina 99 still plays it, 100 gets the message instead.
  if (ProfileOf(*this).CurrentSta >= 100) {
    uiController->PutDialogOk(screen_text::ByLang(ProfileOf(*this), "スタミナは満タンです", screen_text::ByInterface(kt::ShellOf(*this).language, "体力已将是满的了", "Vitality is full.")), nullptr);
    return;
  }
  playVideo("FreeSta", [](DB& profile) { profile.FluctStamina(100); });
}

void UIEx::toChangeCoin() {
  playVideo("FreeCoin", [](DB& profile) { profile.FluctCoin(kCoinReward); });
}

void UIEx::toChangeX() {
  playVideo("FreeCoin", [](DB& profile) { profile.AddX(kXReward, true); });
}
