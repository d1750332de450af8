#pragma once
#include <array>
#include <cstdint>

#include "platform/render/Quality.h"
#include "platform/scene/Component.h"

namespace kt {
class Button;
class GameObject;
}  // namespace kt

// The GRAPHICS choice of the settings: LOW, MEDIUM, HIGH or AUTO, kept in the player's preferences ("Quality")
// and taken by the frame loop at once. AUTO, the default, lets the game follow its frame rate.
class QualitySetting : public kt::Behaviour<QualitySetting> {
 public:
  // btnQualityLow, btnQualityMedium, btnQualityHigh and btnQualityAuto, in the order of kt::Quality.
  std::array<kt::Button*, 4> buttons{};

  // A row of the four buttons under a label, on `panel` at `y` canvas units from its top.
  static QualitySetting& Add(kt::GameObject& panel, float y);
  // Lights the stored choice.
  void Refresh();

  // The player's choice, Auto until one is made; Store keeps it and counts the change.
  static kt::Quality Stored();
  static void Store(kt::Quality quality);
  // How many choices were made in this run: the frame loop takes the stored one when it moves.
  static uint64_t Changes();
};
