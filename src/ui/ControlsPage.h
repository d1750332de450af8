#pragma once
#include <array>
#include <optional>

#include "core/ControlSettings.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Link.h"

namespace kt {
class Button;
class RectTransform;
class Slider;
class Text;
}  // namespace kt
class ButtonUD;
class UISetting;

// The settings' CONTROLS page: a list with a row per action (its key and its pad control, each a button that
// waits for the next press and takes it), then the switches and sliders of rumble, the riding screen's
// layout, the sticks and the chase camera; above the list what the page waits for or why a press was
// refused, and below it RESTORE DEFAULTS (and SWAP after a refusal: the press is taken and the other action
// gets the control it gives up). Every change is kept at once through PlayerControls.
class ControlsPage : public kt::Behaviour<ControlsPage> {
 public:
  // A switch's two sides and its knob.
  struct Switch {
    ButtonUD* on = nullptr;
    ButtonUD* off = nullptr;
    kt::RectTransform* knob = nullptr;
  };
  enum Slide { Size, Distance, Height, FieldOfView, DeadZone, Sensitivity, kSlides };

  kt::Link<PlayerControls> controls{this, "controls"};
  kt::Link<kt::Text> txNote{this, "txNote"};
  kt::Link<kt::Button> btnDefaults{this, "btnDefaults"};
  kt::Link<kt::Button> btnSwap{this, "btnSwap"};
  std::array<kt::Button*, kt::kActions> keyButtons{}, padButtons{};
  Switch vibration, leftHanded, invertLook;
  std::array<kt::Slider*, kSlides> sliders{};

  // Builds the page with its tab on the settings panel.
  static ControlsPage& Add(UISetting& setting);
  // Shows the stored settings and forgets a wait or a refusal.
  void Refresh();
  // A back while a control waits for its press stops the wait (true) instead of closing the panel.
  bool CancelWait();

  // Each time the page shows (its tab, or the panel opening on it): the settings as stored, in the language
  // chosen now.
  void OnEnable() override { Refresh(); }
  void Update() override;

 private:
  struct Wait {
    kt::Action action;
    bool pad;
  };
  struct Conflict {
    kt::Action action;
    kt::Control control;
  };
  void bind();
  void wait(kt::Action action, bool pad);
  void take(kt::Control control);
  void swap();
  void change(const ControlSettings& settings);
  void note(const std::string& english, const std::string& japanese);
  static void placeKnob(const Switch& s, bool on);

  bool bound_ = false;
  std::optional<Wait> wait_;
  std::optional<Conflict> conflict_;
};
