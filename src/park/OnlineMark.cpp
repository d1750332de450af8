/*
 * Builds the mark as a text in the header bar and refreshes it each frame from the scene's session
 * link, so nothing has to tell it when a session appears, goes away or changes state.
 */
#include "park/OnlineMark.h"

#include "park/OnlineSession.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/ScreenLinks.h"

namespace {
const glm::vec4 kOnline{0.45f, 0.95f, 0.55f, 1.0f};
const glm::vec4 kOffline{0.75f, 0.75f, 0.78f, 1.0f};
}  // namespace

void OnlineMark::Update() {
  OnlineSession* online = scene().System<OnlineLink>().session;
  if (!txOnline) return;
  txOnline->gameObject().SetActive(online != nullptr);
  if (!online) return;
  const char* mark = online->Online() ? "ONLINE" : "OFFLINE";
  if (txOnline->text != mark) {
    txOnline->text = mark;
    txOnline->color = online->Online() ? kOnline : kOffline;
  }
  if (const std::string notice = online->TakeNotice(); !notice.empty() && uiController)
    uiController->PutDialogOk(notice, nullptr);
}

OnlineMark& AddOnlineMark(kt::GameObject& header, ParkScreens& screens) {
  kt::Text& text = kt::ui::CreateText(header, "txOnline", "", 28.0f);
  text.alignment = kt::TextAlign::MiddleLeft;
  text.rectTransform().Anchor({0.0f, 0.0f}, {60.0f, 6.0f}, {300.0f, 36.0f});
  // Hidden until Update finds a session. The text starts as neither of the two marks, so the first
  // Update with a session sets both text and colour.
  text.gameObject().SetActive(false);
  OnlineMark& mark = header.AddComponent<OnlineMark>();
  mark.txOnline = &text;
  mark.uiController = &screens;
  return mark;
}
