#pragma once

namespace kt {
class GameObject;
}
class UIEditTrick;

// The trick editor's widgets on the menu canvas `canvas`, which gets the UIEditTrick. The panel "goTrick"
// (hidden until the editor opens) stands at the right of the screen, beside the rider:
// - a column with the tabs "btnTabAir" and "btnTabGrind" (their dimming overlays "imgTabAir",
//   "imgTabGrind"), the odds button "btnGachaList" and the draw buttons "btnNewTrick1", "btnNewTrick11";
// - the two lists "goListAir" and "goListGrind" with their row contents "goListContentAir" and
//   "goListContentGrind" (rows "TrickBar" + trick id);
// - the hint "goExplain" ("txExplainJa", "txExplainEn") under the panel;
// - the odds list "goGachaList" over the lists, with its text "txGachaList" and "btnGachaListClose".
UIEditTrick& BuildTrickEditor(kt::GameObject& canvas);
