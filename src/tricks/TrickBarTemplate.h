#pragma once
#include <memory>

#include <glm/glm.hpp>

namespace kt {
class GameObject;
}

// The row template of the trick lists, "Prefab/ui/TrickBar": a tappable row 960 x 110 canvas units, pinned
// to the top of its list content. From left to right: the type badge "txIconType", the stars "txStar" over
// the name "txTrickName", the base score with its bonus "txScoreAdd" beside the current score "txScore",
// and the marks "goTutaOn" / "goTutaOff"; the whole row is the button. Made on first load.
inline constexpr const char* kTrickBarPath = "Prefab/ui/TrickBar";
inline constexpr float kTrickBarPitch = 120.0f;  // rows of one list stand this far apart
inline constexpr glm::vec2 kTrickBarSize{960.0f, 110.0f};

std::shared_ptr<kt::GameObject> LoadTrickBarTemplate();
