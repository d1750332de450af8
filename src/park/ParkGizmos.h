#pragma once

namespace kt {
class Scene;
}
class ParkEditor;

// The park editor's gizmos, made once with the park scene and hidden until a jib is selected, set on the
// editor's fields: the move arrows (red x, green y, blue z, world-aligned), the three rotation rings and the
// horizontal one (each with its knob), the per-axis and uniform scale handles, the drag cylinders, the warp
// line, the selection's blinking frame with its spinning marker, and the readouts on a canvas of their own.
// Gizmos are modelled for a camera 20 away and scaled with the camera's distance (CursorScaling); they are
// drawn over the jibs so that a handle inside a ramp can still be grabbed.
void BuildParkGizmos(kt::Scene& scene, ParkEditor& editor);
