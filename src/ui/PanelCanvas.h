#pragma once

namespace kt {
class GameObject;
}
class UIController;
class UIHeader;

// The menu's panels, each hidden until its button opens it: the settings "goSetting" (UISetting: "txId",
// the switches "btnLangEn"/"btnLangJa", "btnSoundOn"/"btnSoundOff", "btnBotOn"/"btnBotOff" with their
// knobs, "btnPolicy" and the policy page "goPolicy" with "btnPolicyDetail"), the EX panel "goEx" (UIEx:
// "txEx", "btnExSta", "btnExCoin", "btnExX"), the class ladder "goClass" (UIClass: "txClassName",
// "goLine", "txNum") and the rank panel "goRank". The controller's references to them are set.
void AddMenuPanels(kt::GameObject& canvas, UIController& controller);

// The header's top-up choices "AddPanel": "btnShowAddCoin", "btnShowAddX", "btnShowAddSta", "btnCloseAdd".
void AddTopUpChoices(kt::GameObject& canvas, UIHeader& header);
