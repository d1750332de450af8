#pragma once
#include <string>

#include <glm/glm.hpp>

#include "core/WideLayout.h"
#include "platform/scene/Link.h"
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

  kt::Link<Skater> skater{this, "skater", kt::kOptionalLink};  // the player's rider, from Init at the start
  kt::Link<kt::Button> btnMenu{this, "btnMenu"};  // the screen controller wires its own menu button
  kt::Link<kt::Button> btnReturn{this, "btnReturn"};
  kt::Link<kt::Button> btnRun{this, "btnRun"};
  kt::Link<kt::Button> btnCoffin{this, "btnCoffin"};
  kt::Link<kt::Button> btnSkateBack{this, "btnSkateBack"};
  kt::Link<ButtonUD> btnOllie{this, "btnOllie"};
  kt::Link<kt::GameObject> goScore{this, "goScore"};
  kt::Link<kt::GameObject> goBgTrickName{this, "goBgTrickName"};
  kt::Link<kt::GameObject> goBgTrickNameNext{this, "goBgTrickNameNext"};
  kt::Link<kt::GameObject> goSmooth{this, "goSmooth"};
  kt::Link<kt::GameObject> goEx{this, "goEx"};
  kt::Link<kt::Text> txScore{this, "txScore"};
  kt::Link<kt::Text> txTrick{this, "txTrick"};
  kt::Link<kt::Text> txTrickNext{this, "txTrickNext"};
  kt::Link<kt::Text> txEx{this, "txEx"};
  kt::Link<kt::Text> txExDetail{this, "txExDetail"};
  // The trick being done, by name, from take-off or the rail's start until the landing or the fall.
  kt::Link<kt::Text> txTrickLive{this, "txTrickLive"};
  // What the run's score and multiplier are ("COMBO", "BONUS"): with the score panel, and with the
  // multiplier once landed.
  kt::Link<kt::Text> txComboLabel{this, "txComboLabel"};
  kt::Link<kt::Text> txBonusLabel{this, "txBonusLabel"};
  // A fall: "BAIL" (txBail, goBail's label) and the points lost.
  kt::Link<kt::GameObject> goBail{this, "goBail"};
  kt::Link<kt::Text> txBailPoints{this, "txBailPoints"};
  // Found by Init on the panels above.
  kt::Link<kt::RectTransform> rectScore{this, "rectScore", kt::kOptionalLink};
  kt::Link<kt::RectTransform> rectTrickName{this, "rectTrickName", kt::kOptionalLink};
  kt::Link<kt::RectTransform> rectTrickNameNext{this, "rectTrickNameNext", kt::kOptionalLink};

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

  WideLayout wide_;  // the edge buttons and labels
  RiderCommand command_;  // the player's command for the next step
  bool wired_ = false;
  kt::Image* scorePanel_ = nullptr;
  glm::vec4 scorePanelColor_{0.0f};  // the panel's resting colour
  float scoreFontSize_ = 0.0f;       // the score's resting size
  float popLeft_ = 0.0f;             // seconds of the pop still to play
  float nextTrickY_ = 0.0f, smoothY_ = 0.0f;  // where the next trick and the smooth badge sit
};
