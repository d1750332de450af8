#pragma once
#include <string>
#include <string_view>

#include "platform/input/Input.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

// The chase camera as the player set it: how far behind and how high above its usual place it rides, and
// its vertical field of view. Raised, it tilts down by as much as it rose, so it still aims where it did. The
// ranges keep the rider, board and all, in the picture in every framing the chase camera takes (on the
// ground, along a rail, in the air): closer than the usual distance the board drops out of a narrow view.
struct ChaseView {
  static constexpr float kMinDistance = 1.0f, kMaxDistance = 1.6f;  // times the usual distance
  static constexpr float kMinHeight = -0.3f, kMaxHeight = 0.5f;     // metres added to the usual height
  static constexpr float kMinFieldOfView = 55.0f, kMaxFieldOfView = 75.0f;  // degrees
  float distance = 1.0f;
  float height = 0.0f;
  float fieldOfView = 60.0f;
  // The extra downward pitch, degrees, of a camera raised `height` over the usual one `behind` metres back.
  float Tilt(float behind) const;
  bool operator==(const ChaseView&) const = default;
};

// Everything of the settings' CONTROLS page: the keys and pad controls of each action, the sticks' feel, the
// chase camera, rumble, and the riding screen's layout. Kept in the preference store under one key
// ("Controls") as a text whose first line names its version.
struct ControlSettings {
  static constexpr int kVersion = 1;
  static constexpr float kMinControlSize = 0.8f, kMaxControlSize = 1.3f;  // times the usual size

  kt::Bindings bindings = kt::Bindings::Defaults();
  kt::StickFeel sticks;
  ChaseView camera;
  bool vibration = true;
  bool leftHanded = false;   // the push stick on the right, the ollie stick and its button on the left
  float controlSize = 1.0f;  // the sticks and the riding buttons

  std::string ToText() const;
  // A text of another version, or none, gives the defaults; unknown lines are skipped and numbers put back
  // into their ranges, each told in the log.
  static ControlSettings FromText(std::string_view text);
  static ControlSettings Load();
  void Save() const;
  bool operator==(const ControlSettings&) const = default;
};

// The scene's copy of the player's controls: loaded as the scene is built and given to the input; a change
// is stored, given to the input and told to whoever follows it (the camera reads `settings()` as it goes).
class PlayerControls : public kt::Behaviour<PlayerControls> {
 public:
  kt::Event<> onChange;

  const ControlSettings& settings() const { return settings_; }
  void Change(const ControlSettings& settings);
  void Awake() override;

 private:
  void applyToInput();
  ControlSettings settings_;
};
