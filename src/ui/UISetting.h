#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "core/SoundVolumes.h"
#include "platform/scene/Link.h"
#include "ui/ScreenLinks.h"

namespace kt {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
}  // namespace kt
class ButtonUD;
class ControlsPage;
class QualitySetting;
class UIController;

// The settings panel, in pages: the player id, the language, sound and bot switches (a knob that sits left or
// right; tap a side or drag the knob across), the GRAPHICS choice, the volumes, the controls (ControlsPage),
// how to play and the privacy policy page.
class UISetting : public kt::Behaviour<UISetting>, public MenuPanel {
 public:
  // Knob positions, canvas units from the switch's left edge, and the drag that counts as a swipe.
  static constexpr float kKnobLeft = 45.0f;
  static constexpr float kKnobRight = 215.0f;
  static constexpr float kDragSwitch = 20.0f;
  static constexpr int kIdLength = 10;

  kt::Link<UIController> uiController{this, "uiController"};
  kt::GameObject* goSetting = nullptr;  // the panel
  kt::Link<kt::Text> txId{this, "txId"};
  ButtonUD* btnLangJa = nullptr;
  ButtonUD* btnLangEn = nullptr;
  ButtonUD* btnSoundOn = nullptr;
  ButtonUD* btnSoundOff = nullptr;
  ButtonUD* btnBotOn = nullptr;
  ButtonUD* btnBotOff = nullptr;
  kt::RectTransform* rectLang = nullptr;
  kt::RectTransform* rectSound = nullptr;
  kt::RectTransform* rectBot = nullptr;
  kt::Link<kt::Button> btnPolicy{this, "btnPolicy"};
  kt::GameObject* goPolicy = nullptr;
  kt::GameObject* goTxPolicyJa = nullptr;
  kt::GameObject* goTxPolicyEn = nullptr;
  kt::Button* btnPolicyDetail = nullptr;
  kt::Link<QualitySetting> graphics{this, "graphics"};  // the GRAPHICS choice
  kt::Link<ControlsPage> controlsPage{this, "controlsPage"};  // CONTROLS
  // The pages' tabs and their pages, in order (settings_pages::AddPage); the first shows when the panel opens.
  std::vector<std::pair<kt::Button*, kt::GameObject*>> pages;
  // Where the policy detail button sends the player's browser.
  const char* policyAddress = "https://policies.google.com/privacy";
  // Told when the player switches bots off or on (the scene takes them out of the park or brings a draw).
  std::function<void(bool on)> ActSwitchBots;
  // The music and effects volumes' sliders (0 … 1), and who is told of a new value (the game's sound).
  kt::Link<kt::Slider> sliderMusic{this, "sliderMusic"};
  kt::Link<kt::Slider> sliderEffects{this, "sliderEffects"};
  std::function<void(const SoundVolumes&)> ActVolumes;
  // HOW TO PLAY: the first ride's guide again, on the riding screen (the scene opens it).
  kt::Link<kt::Button> btnHowToPlay{this, "btnHowToPlay"};
  std::function<void()> ActHowToPlay;

  // Fills the panel and binds its switches; runs when the panel is first shown.
  void SetInfo();
  void resetPolicyText();
  // Shows page `index` alone and marks its tab.
  void ShowPage(size_t index);
  // Whether the back goes to the panel's inner step: closing the policy page, or stopping a control's wait
  // for its press.
  bool IsPolicyBack();
  void SoundOn();
  void SoundOff();
  void AIOn();
  void AIOff();

  // MenuPanel.
  void Show(bool isShow) override;
  bool IsShown() const override;

 private:
  void bind();
  void setLang(bool japanese);
  void setSound(bool on);
  void setBot(bool on);
  // A volume slider moved: the sound follows at once, the store keeps it.
  void setVolumes();
  static void placeKnob(kt::RectTransform* knob, float x);

  bool bound_ = false;
};
