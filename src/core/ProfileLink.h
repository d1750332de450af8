#pragma once
#include "platform/scene/Handed.h"

class DB;

// The player's profile as the game hands it to a scene: the game owns the one profile and hands it to every
// scene it loads before building it, so the scene's components are handed it instead of reaching for one of
// their own.
inline DB& ProfileOf(kt::Scene& scene) { return kt::HandedTo<DB>(scene, "the player's profile"); }
inline DB& ProfileOf(const kt::Component& component) { return ProfileOf(component.scene()); }
