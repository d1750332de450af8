#pragma once

namespace kt {
class Scene;
}
class ParkEditor;
class UIEditPark;

// The park editor's screen "goCanvasEditPark" (hidden until the editor opens), wired to `editor` both ways:
// "btnEnd", "btnUndo", "btnRedo", the coin box "txCoinHeaderNum" with "btnCoinHeader"; the tool column
// "RightBoard" with "btnAdd", "btnReserve" (save) and, by selection, "onSelectBoard" ("btnMove", "btnRot",
// "btnScale", "btnCopy", "btnRemove", "btnTexEach") or "onNoSelectBoard" ("btnTexAll"); the add board
// "AddBoard" with the thumbnails "thmObject_0" … "thmObject_99"; the popup "addPop" ("btnAddPopYes",
// "btnAddPopNo"); the texture board "TextureBoard" with the tabs "btnTabTex_0" … "btnTabTex_4" and the ground
// thumbnails "thmTex_0" … "thmTex_11". The jibs' thumbnails are drawn when the screen first opens.
UIEditPark& BuildEditParkCanvas(kt::Scene& scene, ParkEditor& editor);
