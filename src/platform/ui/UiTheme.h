#pragma once
#include <glm/glm.hpp>

// The look every screen shares: flat, rounded, dark translucent panels, white text with a thin outline, one
// accent colour, touch targets of at least 120 canvas units.
namespace kt::theme {

inline const glm::vec4 kPanel{0.05f, 0.07f, 0.10f, 0.78f};
inline const glm::vec4 kRaised{0.17f, 0.20f, 0.26f, 0.92f};  // buttons, tracks, fields on a panel
inline const glm::vec4 kAccent{1.0f, 0.62f, 0.13f, 1.0f};
inline const glm::vec4 kText{1.0f, 1.0f, 1.0f, 1.0f};
inline const glm::vec4 kTextMuted{1.0f, 1.0f, 1.0f, 0.55f};
inline const glm::vec4 kTextOutline{0.0f, 0.0f, 0.0f, 0.85f};
inline const glm::vec4 kDimmer{0.0f, 0.0f, 0.0f, 0.55f};  // behind a dialog

inline constexpr float kCornerRadius = 28.0f;
// A finger's size: on a phone 390 CSS pixels high (a canvas 1080 units high) 44 pixels are 122 units, and
// 8 pixels between two targets are 22.
inline constexpr float kTouchTarget = 124.0f;
inline constexpr float kTouchGap = 24.0f;
inline constexpr float kFontSize = 44.0f;
inline constexpr float kTitleSize = 64.0f;
inline constexpr float kOutlineWidth = 2.5f;

}  // namespace kt::theme
