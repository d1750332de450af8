#pragma once

namespace kt {
class Scene;
}
class UIController;
class UIPopGoPark;

// "goCanvasOtherPark", over the menu canvas: the other-parks browser "goOther" (UIOtherPark: the tabs
// "btnTabPick" / "btnTabNew", the pages "goPick" / "goNew" with their thumbnails "thmPick0"... and
// "thmNew0"..., "btnShare"), the visitor list "goVisitor" (UIVisitor: "txVisitorNum", the rows
// "barVisitor0"... with "txName", "txTime", "txEx") and the go-to-park popup "goPopGoPark" (UIPopGoPark:
// "txPopName", "imgPark", "imgModel", "btnGoPark", "btnPick", "btnClosePop", "goNotOpen"), all hidden. The controller's
// uiOtherPark and uiVisitor are set. Answers the popup, whose model the scene gives it.
UIPopGoPark& BuildCanvasOtherPark(kt::Scene& scene, UIController& controller);
