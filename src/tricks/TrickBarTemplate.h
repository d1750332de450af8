#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/ui/UiTheme.h"

namespace kt {
class GameObject;
}

// The row template of the trick lists, "Prefab/ui/TrickBar": a tappable row 960 x 124 canvas units (a finger tall), pinned
// to the top of its list content. From left to right: the type badge "txIconType", the stars "txStar" over
// the name "txTrickName", the base score with its bonus "txScoreAdd" beside the current score "txScore",
// and the marks "goTutaOn" / "goTutaOff"; the whole row is the button. Made on first load.
inline constexpr const char* kTrickBarPath = "Prefab/ui/TrickBar";
inline constexpr glm::vec2 kTrickBarSize{960.0f, kt::theme::kTouchTarget};
inline constexpr float kTrickBarPitch = kTrickBarSize.y + kt::theme::kTouchGap;  // a finger's gap between rows

std::shared_ptr<kt::GameObject> LoadTrickBarTemplate();
