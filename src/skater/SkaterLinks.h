#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct BotInfo;
class Skater;
struct TrickInfo;

// What a rider asks of the scene's other parts. Each is implemented by the component named in its comment;
// a rider keeps a pointer to it that stays null until that component exists in the scene, and every call
// is skipped while it is null.

// The scene camera (CameraController): the rider only reads its mode.
class SkaterCamera {
 public:
  enum class ModeCamera : int32_t { SKATE = 0, TABPARK = 1, TABTRICK = 2, TABTOP = 3, DESIGN = 4, GACHA = 5, BATTLEPAUSE = 6 };
  ModeCamera mode = ModeCamera::SKATE;

 protected:
  ~SkaterCamera() = default;
};

// The screen controller (UIController), with the scene's one dialog box and the menu header behind it.
class SkaterScreens {
 public:
  using Action = std::function<void()>;
  virtual void OpenMenu() = 0;
  virtual void SetSelector() = 0;
  // A menu screen shows (not riding, not the trick draw, the rider not exhausted).
  virtual bool IsMenu() const = 0;
  virtual void ShowSkateUI(bool isShow) = 0;
  virtual void ShowHeader(bool isShow) = 0;
  // The header's currency boxes after a change of stamina or X.
  virtual void ResetHeaderInfo() = 0;
  virtual bool IsDialogActive() const = 0;
  // The dialog box with one button, or Yes and No; each action runs once, on its button.
  virtual void PutDialogOk(const std::string& text, Action actOk) = 0;
  virtual void PutDialogYesNo(const std::string& text, Action actYes, Action actNo) = 0;

 protected:
  ~SkaterScreens() = default;
};

// The player's skate HUD (UISkate).
class SkaterHud {
 public:
  virtual void Init(Skater& skater) = 0;
  virtual void SetTrick(const TrickInfo& trickInfo, float score) = 0;
  virtual void SetTrickNext(const TrickInfo& trickInfo) = 0;
  virtual void PutScore(bool isSmooth, float bonus, float score) = 0;
  virtual void RemoveScore() = 0;
  // The rider fell: the run's score so far is lost.
  virtual void PutBail(float lostScore) = 0;

 protected:
  ~SkaterHud() = default;
};

// The game sound on "Attach" (GameSound). Only the player's rider calls it.
class SkaterSound {
 public:
  virtual void put(std::string_view clip, float volume) = 0;
  virtual void pushAdjust(float speed) = 0;
  virtual void switchRide(bool isRiding, float level) = 0;
  virtual void switchGrind(float speed) = 0;
  virtual void stop() = 0;

 protected:
  ~SkaterSound() = default;
};

// The bot driver on a bot's rider object (SkaterAI).
class SkaterDriver {
 public:
  std::shared_ptr<BotInfo> botInfo;  // the bot's profile in battles
  virtual void Init() = 0;
  virtual void ToFixedUpdate() = 0;
  virtual void SetAvatar(const std::string& wear) = 0;
  virtual void SetAvatarRandom() = 0;
  virtual void ToPause(bool isStop) = 0;
  virtual void EndPause() = 0;

 protected:
  ~SkaterDriver() = default;
};

// The player's pad (or phone) buzzing with the ride, on "Attach" (RiderRumble). Told of the player's rider
// only, and of the battle's GO and FINISH.
class SkaterRumble {
 public:
  enum class Moment { Pop, Landing, Fall, Go, Finish };
  // `strength` 0 … 1: how hard a landing came down; the other moments ignore it.
  virtual void Felt(Moment moment, float strength) = 0;
  // Every step on a rail or an edge, at the rider's speed in m/s.
  virtual void Grinding(float speed) = 0;

 protected:
  ~SkaterRumble() = default;
};

// The battle on "Attach" (BattleManager).
class SkaterBattle {
 public:
  virtual void ReList() = 0;
  virtual void PrepareBattle() = 0;
  virtual void StartBattle() = 0;

 protected:
  ~SkaterBattle() = default;
};

// The rider's appearance (SkaterEdit), on the rider object: builds and dresses the person model.
class SkaterAppearance {
 public:
  // Builds the person model under the rider (with its SkaterState and EventReceiver).
  virtual void SetSkater() = 0;
  virtual void SetAllTex(const std::unordered_map<std::string, int32_t>& textures) = 0;

 protected:
  ~SkaterAppearance() = default;
};
