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
namespace kt {
class GameObject;
}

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

// The player's rider as the screens see it (Skater): the menus pose and stop it, the trick editor shows tricks
// on it, the trick draw makes it jump. Every call is for the screens' own moments, none for the ride's steps.
class SkaterView {
 public:
  // The rider's scene object (where it stands, what an effect hangs on).
  virtual kt::GameObject& RiderObject() = 0;
  virtual void ToMenu() = 0;
  virtual void MenuToSkate() = 0;
  virtual void IdleOnMenu() = 0;
  virtual void PoseOnMenu(bool returnRot) = 0;
  virtual void ChangePark() = 0;
  virtual void SoundStop() = 0;
  // Riding switch: the model mirrored from its regular stance.
  virtual bool IsSwitchStance() const = 0;
  virtual void SwitchStance() = 0;
  // The stamina ran out and the rider stands tired.
  virtual bool IsTired() const = 0;
  // The rider stops sliding, or stands fully still (no slide, no spin).
  virtual void StopSliding() = 0;
  virtual void HoldStill() = 0;
  // The running rider's first step plate again.
  virtual void InitStepPlate() = 0;
  // The rider keeps its pose while the face picture is taken.
  virtual void StopForCapture(bool isStop) = 0;
  // The rider's state component (with the person model) exists; the pose queries below need it.
  virtual bool HasPose() const = 0;
  // Crouching, popping, in the air, landing or falling: a jump is under way.
  virtual bool IsInJump() const = 0;
  // Crouched for longer than `seconds` of the crouch clip.
  virtual bool IsCrouchedPast(float seconds) const = 0;
  // Popping, between `from` and `to` seconds of the ollie clip.
  virtual bool IsPoppingBetween(float from, float to) const = 0;
  virtual void OllieBtnDown(const TrickInfo* trickInfo) = 0;
  virtual void Ollie(const TrickInfo& trickInfo) = 0;
  // The trick editor's preview of a trick, or of a grind, by its clip.
  virtual void ShowTrick(const std::string& name, bool isn) = 0;
  virtual void ShowTrickGrind(const std::string& name) = 0;
  // The appearance builder on the rider object, or null.
  virtual SkaterAppearance* Appearance() const = 0;

 protected:
  ~SkaterView() = default;
};
