#include "ui/UIEx.h"

#include "core/DB.h"
#include "platform/scene/GameObject.h"
#include "platform/shell/AdShow.h"
#include "platform/shell/ClientIdeSystem.h"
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
    txEx->text = std::to_string(DB::instance().CurrentEx) + " EX";
  }
  (goEx ? goEx : &gameObject())->SetActive(isShow);
}

bool UIEx::IsShown() const { return (goEx ? goEx : &gameObject())->activeSelf(); }

void UIEx::playVideo(const char* placement, void (*reward)()) {
  kt::ClientIdeSystem::Instance().Control(kt::ClientIdeSystem::kShowVideo, placement, 1, [this, reward](bool watched) {
    if (!watched) {
      // The shell picks Chinese or English; a Japanese player reads Japanese either way.
      const std::string japanese = "動画を最後まで見るとごほうびがもらえます！";
      kt::AdShow::Instance().AdAlert(screen_text::ByLang(japanese, "观看完整视频才能获得奖励!"),
                                     screen_text::ByLang(japanese, "Watch the full video to get rewarded!"));
      return;
    }
    reward();
    uiController->ResetHeaderInfo();
  });
}

void UIEx::toChangeSta() {
  if (DB::instance().CurrentSta >= 100) {
    uiController->PutDialogOk(screen_text::ByLang("スタミナは満タンです", screen_text::ByInterface("体力已将是满的了", "Vitality is full.")), nullptr);
    return;
  }
  playVideo("FreeSta", [] { DB::instance().FluctStamina(100); });
}

void UIEx::toChangeCoin() {
  playVideo("FreeCoin", [] { DB::instance().FluctCoin(kCoinReward); });
}

void UIEx::toChangeX() {
  playVideo("FreeCoin", [] { DB::instance().AddX(kXReward, true); });
}
