#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "skater/RiderCommand.h"
#include "skater/SkaterLinks.h"

namespace kt {
class Button;
class GameObject;
class Image;
class Input;
class RectTransform;
class Text;
}  // namespace kt
class ButtonUD;
class Skater;
struct TrickInfo;

// The riding screen's layer for the player's own rider: the two sticks, the ollie button and the keys become
// the rider's command, the riding buttons get off the board, lie down on it and get back on, and the labels
// show the trick being done, the score of a landed run with its multiplier, the next trick of the queue
// and an EX popup. Lives on the HUD canvas; the scene builds its widgets (UISkateCanvas.h).
class UISkate : public kt::Behaviour<UISkate>, public SkaterHud {
 public:
  // Score and trick labels go 2 s after their last change, the EX popup after 5 s.
  static constexpr float kScoreSeconds = 2.0f;
  static constexpr float kExSeconds = 5.0f;
  // Extra width of the labels around their texts, canvas units.
  static constexpr float kTrickPadding = 50.0f;
  static constexpr float kScorePadding = 80.0f;
  // A fall's message stays this long.
  static constexpr float kBailSeconds = 1.6f;
  // A landed score pops out at this size, its panel flashing, and settles back over kPopSeconds.
  static constexpr float kPopScale = 1.3f;
  static constexpr float kPopSeconds = 0.35f;

  Skater* skater = nullptr;
  kt::Button* btnMenu = nullptr;  // the screen controller wires its own menu button
  kt::Button* btnReturn = nullptr;
  kt::Button* btnRun = nullptr;
  kt::Button* btnCoffin = nullptr;
  kt::Button* btnSkateBack = nullptr;
  ButtonUD* btnOllie = nullptr;
  kt::GameObject* goScore = nullptr;
  kt::GameObject* goBgTrickName = nullptr;
  kt::GameObject* goBgTrickNameNext = nullptr;
  kt::GameObject* goSmooth = nullptr;
  kt::GameObject* goEx = nullptr;
  kt::Text* txScore = nullptr;
  kt::Text* txTrick = nullptr;
  kt::Text* txTrickNext = nullptr;
  kt::Text* txEx = nullptr;
  kt::Text* txExDetail = nullptr;
  // The trick being done, by name, from take-off or the rail's start until the landing or the fall.
  kt::Text* txTrickLive = nullptr;
  // What the run's score and multiplier are ("COMBO", "BONUS"): with the score panel, and with the
  // multiplier once landed.
  kt::Text* txComboLabel = nullptr;
  kt::Text* txBonusLabel = nullptr;
  // A fall: "BAIL" (txBail, goBail's label) and the points lost.
  kt::GameObject* goBail = nullptr;
  kt::Text* txBailPoints = nullptr;
  kt::RectTransform* rectScore = nullptr;
  kt::RectTransform* rectTrickName = nullptr;
  kt::RectTransform* rectTrickNameNext = nullptr;

  // SkaterHud.
  void Init(Skater& sk) override;
  void SetTrick(const TrickInfo& trickInfo, float score) override;
  void SetTrickNext(const TrickInfo& trickInfo) override;
  void PutScore(bool isSmoots, float bonus, float score) override;
  void RemoveScore() override;
  void PutBail(float lostScore) override;

  void PutAddEx(int num, int p, int s);
  void RemoveEx();

  // " x 2.12 ": the bonus to the nearest hundredth (exact halves to the even neighbour), shortest form.
  static std::string MultiplierText(float bonus);

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void RemapReferences(const kt::CloneMap& map) override;

 private:
  // The on-board set shows getting off and lying down; the off-board set shows getting back on.
  void setBtns(bool onBoard);
  void toRun();
  void toCoffin();
  void toSkateBack();
  // A button of the rider's command.
  void press(RiderCommand::Button button);
  void keyboardShortcuts(const kt::Input& input);
  void moveForWideScreen();
  void showScoreLabels();
  void popScore();
  void playPop(float dt);
  // The next trick goes right under the trick label, or under the smooth badge while that shows.
  void placeNextTrick();
  // The live trick name goes once the rider is neither in the air nor grinding.
  void endLiveTrick();
  kt::Input& input() const;

  RiderCommand command_;  // the player's command for the next step
  bool wired_ = false;
  kt::Image* scorePanel_ = nullptr;
  glm::vec4 scorePanelColor_{0.0f};  // the panel's resting colour
  float scoreFontSize_ = 0.0f;       // the score's resting size
  float popLeft_ = 0.0f;             // seconds of the pop still to play
  float nextTrickY_ = 0.0f, smoothY_ = 0.0f;  // where the next trick and the smooth badge sit
};
