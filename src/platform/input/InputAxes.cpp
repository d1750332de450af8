/*
 * Combines the on-screen stick, the keyboard and the gamepad into the two riding sticks, and reads
 * or sets their components by axis name. GetAxis looks the name up in kAxes and takes one
 * component of GetStick, which works the sources out anew on each call.
 */
#include <cmath>

#include "platform/input/Input.h"
#include "platform/scene/Log.h"

namespace kt {
namespace {

struct NamedAxis {
  std::string_view name;
  Stick stick;
  int component;  // 0: x, 1: y
};
constexpr NamedAxis kAxes[] = {
    {"Horizontal", Stick::Push, 0},
    {"Vertical", Stick::Push, 1},
    {"HorizontalOllie", Stick::Ollie, 0},
    {"VerticalOllie", Stick::Ollie, 1},
};

// Digital keys give a full deflection; a diagonal is kept on the unit circle like a thumb on a stick.
glm::vec2 OnCircle(const glm::vec2& v) {
  // W and D together give (1, 1), which becomes about (0.71, 0.71). The test also keeps a zero
  // vector from being divided by its length.
  const float length = glm::length(v);
  return length > 1.0f ? v / length : v;
}

}  // namespace

glm::vec2 Input::KeyboardStick(Stick stick) const {
  if (textEntry_) return glm::vec2(0.0f);
  const bool push = stick == Stick::Push;
  const auto down = [this](Key k) { return held_[Index(k)] ? 1.0f : 0.0f; };
  const glm::vec2 v(down(push ? Key::D : Key::Right) - down(push ? Key::A : Key::Left),
                    down(push ? Key::W : Key::Up) - down(push ? Key::S : Key::Down));
  return OnCircle(v);
}

glm::vec2 Input::GamepadStick(Stick stick) const {
  const bool push = stick == Stick::Push;
  const glm::vec2 raw(GetGamepadAxis(push ? GamepadAxis::LeftX : GamepadAxis::RightX),
                      GetGamepadAxis(push ? GamepadAxis::LeftY : GamepadAxis::RightY));
  // Radial dead zone, then the rest of the travel stretched back to the full range.
  const float length = glm::length(raw);
  if (length <= kGamepadDeadZone) return glm::vec2(0.0f);
  // A deflection of 0.575 gives (0.575 - 0.15) / 0.85 = 0.5. The cap matters in the corners, where
  // the raw length can reach 1.41.
  const float scaled = std::min((length - kGamepadDeadZone) / (1.0f - kGamepadDeadZone), 1.0f);
  return raw / length * scaled;
}

glm::vec2 Input::GetStick(Stick stick) const {
  glm::vec2 best = virtualSticks_[Index(stick)];
  // The winner supplies both components, so x and y never come from different sources. On a tie
  // the earlier source stays: on-screen, then keyboard, then gamepad.
  for (const glm::vec2& v : {KeyboardStick(stick), GamepadStick(stick)})
    if (glm::dot(v, v) > glm::dot(best, best)) best = v;
  return best;
}

bool IsAxisName(std::string_view name) {
  for (const NamedAxis& axis : kAxes)
    if (axis.name == name) return true;
  return false;
}

bool Input::SetAxis(std::string_view name, float value) {
  for (const NamedAxis& axis : kAxes)
    if (axis.name == name) {
      virtualSticks_[Index(axis.stick)][axis.component] = glm::clamp(value, -1.0f, 1.0f);
      return true;
    }
  return false;
}

float Input::GetAxis(std::string_view name) const {
  for (const NamedAxis& axis : kAxes)
    if (axis.name == name) return GetStick(axis.stick)[axis.component];
  // Shared by all names and calls, so only the first unknown name is logged, not one per frame.
  static bool warned = false;
  if (!warned) {
    warned = true;
    Log("Input: there is no axis \"" + std::string(name) + "\"");
  }
  return 0.0f;
}

}  // namespace kt
