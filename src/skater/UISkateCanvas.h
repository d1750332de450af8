#pragma once

namespace kt {
class GameObject;
class Scene;
}  // namespace kt

// The riding screen's two canvases as the park scene holds them. Both are made inactive: the scene's
// start-up shows them once the player's rider exists.
//
// "goCanvasSkate" (drawn over the sticks) carries UISkate with its widgets: the menu button "btnMenu" in the
// top left corner (the screen controller wires it), the score cluster beside and below it ("goScore"/"txScore", "goBgTrickName"/"txTrick", "goSmooth", "goBgTrickNameNext"/"txTrickNext",
// "goEx"/"txEx"/"txExDetail"), the riding buttons at the top right ("btnReturn", "btnRun", "btnCoffin",
// "btnSkateBack") and the ollie button "btnOllie" over the ollie stick, which also hears its presses.
kt::GameObject& BuildCanvasSkate(kt::Scene& scene);

// "goCanvasJoy": the floating push stick ("stickPush", axes "Horizontal"/"Vertical") in the lower left and
// the ollie stick ("stickOllie", "HorizontalOllie"/"VerticalOllie") in the lower right. The upper part of
// the screen stays free for dragging the view around.
kt::GameObject& BuildCanvasJoy(kt::Scene& scene);
