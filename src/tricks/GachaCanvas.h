#pragma once

namespace kt {
class GameObject;
class Scene;
}  // namespace kt
class UIGacha;

// The draw scene's canvas "goCanvasGacha" with its UIGacha, drawn over the riding screen and under the
// dialogs. Everything on it starts hidden:
// - the card "goCard" at the right ("txStar", "txTrick", "txScore", "txCount");
// - "btnTap", the whole screen as the tap target, with its "TAP TO JUMP" label at the foot;
// - "btnOkSingle", the OK of a single draw;
// - the result list "goResult" with the eleven rows "resultBar0" … "resultBar10" and "btnOkResult".
UIGacha& BuildCanvasGacha(kt::Scene& scene);
