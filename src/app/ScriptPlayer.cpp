/*
 * Feeds a timed script into the input and UI, one Apply call per frame. Apply first lets go of the
 * button tapped in the frame before, then runs the commands in order until one is not yet due or a
 * sync holds. Time spent in syncs gathers in shift_, which delays the commands that follow by the
 * same amount.
 */
#include "app/ScriptPlayer.h"

#include "park/OnlineSession.h"
#include "platform/input/Input.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/UiSystem.h"

void ScriptPlayer::Apply(kt::Scene& scene, kt::Input& input, double gameTime, FrameOutputs& outputs) {
  // A name the game does not have ends the run as a failure, so a script never passes by doing nothing; a
  // button that exists but is hidden right then is only noted, as a player's tap there would go nowhere.
  auto fail = [this](const PlayScript::Command& c, const std::string& what) {
    // Only the first failure is kept, since later ones may merely follow from it.
    if (error_.empty()) error_ = "script line " + std::to_string(c.line) + ": " + what;
    kt::Application::Quit();
  };
  auto missed = [&](const PlayScript::Command& c) {
    if (scene.HasObjectNamed(c.name))
      kt::Log("script line " + std::to_string(c.line) + ": the button \"" + c.name + "\" is not on screen");
    else
      fail(c, "there is no button \"" + c.name + "\"");
  };
  if (!tapped_.empty()) {
    kt::ui::ReleaseAt(scene, tapped_, input);
    tapped_.clear();
  }
  // The small tolerance absorbs rounding in summed frame times: ten steps of 0.1 add up to
  // 0.9999999999999999, which still counts as 1.0.
  while (next_ < script_.commands.size() && script_.commands[next_].time + shift_ <= gameTime + 1e-9) {
    // Checked before next_ moves on, so a holding sync remains the current command and is asked
    // again next frame.
    if (script_.commands[next_].kind == PlayScript::Kind::Sync && holding(scene, gameTime)) break;
    const PlayScript::Command& c = script_.commands[next_++];
    switch (c.kind) {
      case PlayScript::Kind::Axis:
        if (!input.SetAxis(c.name, c.value)) fail(c, "there is no axis \"" + c.name + "\"");
        break;
      case PlayScript::Kind::Key:
        if (const auto key = kt::KeyFromName(c.name)) {
          input.OnKey(*key, c.down);
        } else {
          fail(c, "there is no key \"" + c.name + "\"");
        }
        break;
      case PlayScript::Kind::Press:
      case PlayScript::Kind::Tap:
        if (!kt::ui::PressAt(scene, c.name, input)) {
          missed(c);
        } else if (c.kind == PlayScript::Kind::Tap) {
          tapped_ = c.name;
        }
        break;
      case PlayScript::Kind::Release:
        if (!kt::ui::ReleaseAt(scene, c.name, input)) missed(c);
        break;
      case PlayScript::Kind::Pointer: {
        // Reference canvas units to window pixels, both with y up.
        const glm::vec2 screen = scene.System<kt::UiSystem>().screenSize();
        // On a 1280 by 720 window, the point 960, 270 becomes 0.5 * 1280 = 640 and 0.25 * 720 =
        // 180.
        const glm::vec2 at = glm::vec2(c.x / 1920.0f, c.y / 1080.0f) * screen;
        if (c.pointer == 'd') input.OnPointerDown(kt::Input::kMousePointer, at);
        if (c.pointer == 'm') input.OnPointerMove(kt::Input::kMousePointer, at);
        // The release happens where the pointer already is; the command's own coordinates are not
        // used.
        if (c.pointer == 'u') input.OnPointerUp(kt::Input::kMousePointer, input.pointer(kt::Input::kMousePointer).position);
        break;
      }
      case PlayScript::Kind::Screenshot:
        outputs.screenshot = c.name;
        break;
      case PlayScript::Kind::Ui:
        outputs.ui = c.name;
        break;
      case PlayScript::Kind::Sync:
        break;
      case PlayScript::Kind::Quit:
        kt::Application::Quit();
        break;
    }
  }
}

bool ScriptPlayer::holding(kt::Scene& scene, double gameTime) {
  OnlineSession* online = scene.System<OnlineLink>().session;
  if (!online) return false;
  const auto now = std::chrono::steady_clock::now();
  if (!syncSince_) {
    syncSince_ = gameTime;
    // The deadline runs on real time, not game time, because the answer comes from outside the
    // game.
    syncDeadline_ = now + std::chrono::seconds(60);
    online->Nudge();
    return true;
  }
  if (!online->Settled() && now < syncDeadline_) return true;
  if (!online->Settled()) kt::Log("script: the server did not answer in time; the script goes on");
  // A sync that starts at 5.0 and settles at 7.5 adds 2.5, so a command written for 6.0 runs at
  // 8.5.
  shift_ += gameTime - *syncSince_;
  syncSince_.reset();
  return false;
}
