#pragma once

namespace kt {
class Lighting;
}

// Grades a scene's light by the hour of the player's day (0 … 24, local time): a cool pale dawn, a warm
// morning, the clear noon the park is made for, a golden late afternoon and a blue dusk that keeps the
// park readable through the night. The sun keeps its direction, so shadows fall where they always do.
void GradeDaylight(kt::Lighting& light, float hour);
