#pragma once

namespace kt {
class GameObject;
class Scene;
}  // namespace kt
class UIController;

// The menu screens' canvases as the park scene holds them.
//
// "goCanvasMenu" carries the UIController and, drawn over the skater on the menu screens: the header
// "goHeader" (UIHeader: "txName", "btnName", "inputName", the boxes "goX", "goCoin", "goSta" with "txX",
// "txCoin", "txSta" and "btnAddX", "btnAddCoin", "btnAddSta"), the main menu "MainMenu" (UIMainMenu:
// "goMainBtns" with "btnEditSkater", "btnEditTrick", "btnEditPark", "btnOtherPark", "btnBattle", "btnGoMy",
// and the column "goSideBtns" with "btnClass", "btnSetting", "btnVisitor", "btnEx"; the visit notice
// "goInfoVisit"), the panels, and the back button "btnBack". The controller's references to these are set;
// the canvas is made inactive, for the scene to activate once it has set the rest.
UIController& BuildCanvasMenu(kt::Scene& scene);

// "goCanvasDialog", drawn over everything: UIDialog with the message box "goDialog" ("txQuestion", "btnYes",
// "btnNo", "btnOk"), the coin exchange "goXtoCoin" and the X packs "goX". Wired to `controller`.
void BuildCanvasDialog(kt::Scene& scene, UIController& controller);
