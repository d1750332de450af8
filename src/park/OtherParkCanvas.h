#pragma once

namespace kt {
class Scene;
}
class ParkScreens;
class UIOtherPark;
class UIPopGoPark;
class UIVisitor;

// The screens of the canvas, which the scene hands to the screen controller.
struct OtherParkCanvas {
  UIOtherPark& browser;
  UIVisitor& visitors;
  UIPopGoPark& pop;
};

// "goCanvasOtherPark", over the menu canvas: the other-parks browser "goOther" (UIOtherPark: the tabs
// "btnTabPick" / "btnTabNew", the pages "goPick" / "goNew" with their thumbnails "thmPick0"... and
// "thmNew0"..., "btnShare"), the visitor list "goVisitor" (UIVisitor: "txVisitorNum", the rows
// "barVisitor0"... with "txName", "txTime", "txEx") and the go-to-park popup "goPopGoPark" (UIPopGoPark:
// "txPopName", "imgPark", "imgModel", "btnGoPark", "btnPick", "btnClosePop", "goNotOpen"), all hidden. The browser and the
// popup reach the screen controller through `screens`; the popup's model is the scene's to give.
OtherParkCanvas BuildCanvasOtherPark(kt::Scene& scene, ParkScreens& screens);
