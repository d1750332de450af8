#pragma once

namespace kt {
class Scene;
}
class BattleClockPanel;
class UIBattle;

// "goCanvasBattle", the battle overlay, shown in battles only: the live ranking "goRankList" (rows "rowN"
// with "txRankN", "txNameN", "txScoreN"), the message "goMessage" ("txMessage"), the entry list
// "goEntryList" (slots "entryN" with "imgEntryFaceN", "txEntryNameN", "txEntryClassN"; prizes
// "txAchieve1" … "txAchieve3"), the result list "goRankListR" (rows "resultN" with "imgResultFaceN",
// "txNameRN", "txResultClassN", "txScoreRN"), the buttons "btnEnd" and "btnLeave", and the battle clock
// (BattleClockPanel: "goTimer" with "txLastSec", and "txCountDown"). N counts from 1.
struct BattleCanvas {
  UIBattle* uiBattle = nullptr;
  BattleClockPanel* clock = nullptr;
};
BattleCanvas BuildCanvasBattle(kt::Scene& scene);
