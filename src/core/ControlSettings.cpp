/*
 * Turns the player's controls into lines of text and back, and hands them to the input. Reading
 * starts from the defaults and overwrites only what parses, so a damaged line costs just its own
 * setting. PlayerControls loads once in Awake; later changes go through Change, which stores,
 * applies and then announces them.
 */
#include "core/ControlSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include <glm/glm.hpp>

#include "core/ProfileKeys.h"
#include "platform/scene/FloatChars.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/UiSystem.h"

namespace {
constexpr std::string_view kHeader = "kickturn-controls";

// A number of the stored text, put back into [low, high]; nothing for one that does not parse.
std::optional<float> Number(const std::string& word, float low, float high, const std::string& line) {
  float value = 0.0f;
  const auto [end, error] = kt::FloatFromChars(word.data(), word.data() + word.size(), value);
  // The whole word must be a number: "1.2x" stops before its end and is refused. Non-finite values
  // are refused here because a NaN would pass through the clamp below.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  if (value < low || value > high) kt::Log("Controls: \"" + line + "\" is out of its range; kept within it");
  return std::clamp(value, low, high);
}

// Two decimals are kept, so a value such as 1.234 reads back as 1.23 and no longer equals the one
// saved.
std::string Fixed(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}
}  // namespace

float ChaseView::Tilt(float behind) const {
  // Raised 0.5 m at 4 m behind and distance 1, the camera tilts atan(0.5 / 4), about 7.1 degrees.
  // A lowered camera gets no tilt.
  return height > 0.0f ? glm::degrees(std::atan2(height, behind * distance)) : 0.0f;
}

std::string ControlSettings::ToText() const {
  std::string text = std::string(kHeader) + " " + std::to_string(kVersion) + "\n";
  text += bindings.ToText();
  const auto flag = [](bool on) { return on ? "on" : "off"; };
  text += "dead-zone " + Fixed(sticks.deadZone) + "\n";
  text += "sensitivity " + Fixed(sticks.sensitivity) + "\n";
  text += std::string("invert-look ") + flag(sticks.invertLook) + "\n";
  text += "camera-distance " + Fixed(camera.distance) + "\n";
  text += "camera-height " + Fixed(camera.height) + "\n";
  text += "field-of-view " + Fixed(camera.fieldOfView) + "\n";
  text += std::string("vibration ") + flag(vibration) + "\n";
  text += std::string("left-handed ") + flag(leftHanded) + "\n";
  text += "control-size " + Fixed(controlSize) + "\n";
  return text;
}

ControlSettings ControlSettings::FromText(std::string_view text) {
  ControlSettings s;
  std::istringstream lines{std::string(text)};
  std::string line;
  std::getline(lines, line);
  // The first line must match exactly, "kickturn-controls 1" for version 1; raising kVersion
  // therefore drops settings stored under the old number.
  if (line != std::string(kHeader) + " " + std::to_string(kVersion)) {
    kt::Log("Controls: the stored controls are of no version this game reads; the defaults are used");
    return s;
  }
  std::vector<std::string> problems;
  s.bindings = kt::Bindings::Read(text, &problems);
  for (const std::string& problem : problems) kt::Log("Controls: " + problem + "; skipped");
  struct Range {
    std::string_view name;
    float* value;
    float low, high;
  };
  // The names must match those ToText writes. The pointers lead into `s`, so a match writes
  // straight into the result.
  const Range ranges[] = {
      {"dead-zone", &s.sticks.deadZone, kt::StickFeel::kMinDeadZone, kt::StickFeel::kMaxDeadZone},
      {"sensitivity", &s.sticks.sensitivity, kt::StickFeel::kMinSensitivity, kt::StickFeel::kMaxSensitivity},
      {"camera-distance", &s.camera.distance, ChaseView::kMinDistance, ChaseView::kMaxDistance},
      {"camera-height", &s.camera.height, ChaseView::kMinHeight, ChaseView::kMaxHeight},
      {"field-of-view", &s.camera.fieldOfView, ChaseView::kMinFieldOfView, ChaseView::kMaxFieldOfView},
      {"control-size", &s.controlSize, kMinControlSize, kMaxControlSize},
  };
  const std::pair<std::string_view, bool*> flags[] = {
      {"invert-look", &s.sticks.invertLook}, {"vibration", &s.vibration}, {"left-handed", &s.leftHanded}};
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string name, value, extra;
    words >> name >> value;
    // Lines starting with "bind" belong to the bindings, read above from the whole text, and must
    // not be reported as unknown here.
    if (name == "bind" || name.empty()) continue;
    bool used = false;
    // A third word disqualifies the line. If a setting appears twice, the later valid line wins.
    if (!(words >> extra)) {
      for (const Range& r : ranges)
        if (name == r.name)
          if (const auto v = Number(value, r.low, r.high, line)) {
            *r.value = *v;
            // A number out of range counts as used: Number has already logged and clamped it, so
            // it isn't reported again below.
            used = true;
          }
      for (const auto& [flagName, flag] : flags)
        if (name == flagName && (value == "on" || value == "off")) {
          *flag = value == "on";
          used = true;
        }
    }
    if (!used) kt::Log("Controls: \"" + line + "\" is not a setting this game reads; skipped");
  }
  return s;
}

ControlSettings ControlSettings::Load() {
  const std::string text = kt::PreferenceStore::Player().GetString(profile_keys::kControls);
  // Nothing stored gives the defaults without the version message FromText would log.
  return text.empty() ? ControlSettings{} : FromText(text);
}

void ControlSettings::Save() const { kt::PreferenceStore::Player().SetString(profile_keys::kControls, ToText()); }

void PlayerControls::Awake() {
  settings_ = ControlSettings::Load();
  applyToInput();
}

void PlayerControls::Change(const ControlSettings& settings) {
  settings_ = settings;
  settings_.Save();
  applyToInput();
  // Comes last, so listeners that read settings() find the new values, already stored and given to
  // the input.
  onChange.Invoke();
}

void PlayerControls::applyToInput() {
  kt::Input& input = scene().System<kt::UiSystem>().input();
  input.SetBindings(settings_.bindings);
  input.SetStickFeel(settings_.sticks);
}
