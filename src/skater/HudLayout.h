#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Link.h"

namespace kt {
class GameObject;
class Image;
class RectTransform;
class Text;
class VirtualStick;
}  // namespace kt
class PlayerControls;

// The riding screen as the player set it up: left-handed, everything trades sides (the push stick goes
// right, the ollie stick and the OLLIE button left, the riding buttons follow the OLLIE button and the menu
// and the score go right); the size setting grows or shrinks the sticks, the OLLIE button and the riding
// buttons; the on-screen sticks take the sticks' dead zone and sensitivity. Follows the settings from the
// first frame the riding screen shows, once every screen has placed its widgets. Lives on the HUD canvas.
class HudLayout : public kt::Behaviour<HudLayout> {
 public:
  // The on-screen sticks' dead zone is this share of the pad's (0.08 against the pad's 0.15).
  static constexpr float kOnScreenDeadZone = 0.08f / 0.15f;

  kt::Link<const PlayerControls> controls{this, "controls"};
  kt::Link<kt::GameObject> canvasJoy{this, "canvasJoy"};  // the sticks
  std::vector<kt::GameObject*> sized;             // the OLLIE button and the riding buttons
  kt::Link<kt::GameObject> guide{this, "guide"};  // stays as it is: it sits in the middle

  void Update() override;
  bool mirrored() const { return mirrored_; }

 private:
  // What a sized widget was at size 1.
  struct Original {
    kt::RectTransform* rect;
    glm::vec2 size, position;
    kt::Image* image;
    float corner;
    kt::Text* label;
    float font;
  };
  struct OriginalStick {
    kt::VirtualStick* stick;
    float radius;
  };
  void remember();
  void mirror();
  void mirror(kt::GameObject& object, bool below);
  void resize(float size);

  bool remembered_ = false;
  bool mirrored_ = false;
  float size_ = 1.0f;
  std::vector<Original> originals_;
  std::vector<OriginalStick> sticks_;
};
