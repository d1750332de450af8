// Design mode and the touch colliders by which the editor picks jibs.
#include <algorithm>
#include <cmath>
#include <vector>

#include "park/JibFootShade.h"
#include "park/JibName.h"
#include "park/ParkEditor.h"
#include "platform/physics/Collider.h"
#include "platform/render/Lighting.h"
#include "platform/scene/Scene.h"

namespace {

// From the design camera high above, the riding haze would veil the whole park: the air is clear out to the
// neighbourhood while designing.
constexpr float kDesignFogStart = 420.0f;
constexpr float kDesignFogEnd = 1200.0f;

// Switches a park between riding and designing by turning the jibs' pick colliders on or off and
// retiling the ground. InitDesign and End mirror each other and reach the colliders through
// SetAllTouchColliders, which visits active jibs only, so a jib that becomes active later needs
// its own SetTouchColliders call.
void SetColliders(const kt::GameObject& object, bool enabled) {
  for (const auto& component : object.components())
    if (auto* collider = dynamic_cast<kt::Collider*>(component.get())) collider->SetEnabled(enabled);
}

}  // namespace

void ParkEditor::SetTouchColliders(kt::GameObject& jib, bool enabled) {
  for (const auto& child : jib.children())
    if (child->name() == "touchCol") SetColliders(*child, enabled);
  const int32_t idp = TypeIdOfJibName(jib.name());
  if (idp >= kFirstSectionId || idp == kWarpId) SetColliders(jib, enabled);
}

void ParkEditor::SetAllTouchColliders(bool enabled) {
  ForEachJib([&](kt::GameObject& jib) { SetTouchColliders(jib, enabled); });
}

void ParkEditor::InitDesign() {
  SetAllTouchColliders(true);
  OnDesign = true;
  changeGroundTilling(kDesignTiling);
  clearTheAir(true);
  if (footShade) footShade->Hide();  // the jibs move while designing; the shade follows when it ends
}

void ParkEditor::End() {
  SetAllTouchColliders(false);
  OnDesign = false;
  changeGroundTilling(kRideTiling);
  clearTheAir(false);
  reshadeGround();
}

void ParkEditor::clearTheAir(bool design) {
  kt::Lighting& light = scene().System<kt::Lighting>();
  if (design && !ridingHaze_) {
    ridingHaze_ = Haze{light.fogStart, light.fogEnd};
    light.fogStart = kDesignFogStart;
    light.fogEnd = kDesignFogEnd;
  } else if (!design && ridingHaze_) {
    light.fogStart = ridingHaze_->start;
    light.fogEnd = ridingHaze_->end;
    ridingHaze_.reset();
  }
}

float ParkEditor::GetDistancePark() {
  float distance = 0.0f;
  ForEachJib([&](kt::GameObject& jib) {
    const glm::vec3 p = jib.transform().position();
    // The axes are compared separately, so a jib at (-12, 3, 7) gives 12, not its straight-line
    // distance.
    distance = std::max({distance, std::abs(p.x), std::abs(p.z)});
    SetTouchColliders(jib, true);
  });
  return distance;
}
