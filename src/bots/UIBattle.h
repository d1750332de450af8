#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace kt {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace kt
class BattleManager;
class SkaterScreens;

// The battle's overlay: the live ranking, the messages, the entry list over the wide shot, the result list,
// and the end and leave buttons.
class UIBattle : public kt::Behaviour<UIBattle> {
 public:
  static constexpr int kRows = 10;
  static constexpr float kMessageSeconds = 3.0f;
  static inline const glm::vec4 kBotColor{1.0f, 1.0f, 1.0f, 1.0f};
  static inline const glm::vec4 kPlayerColor{0.0f, 1.0f, 1.0f, 1.0f};
  static inline const char* kNoEntry = "-----";

  BattleManager* battleManager = nullptr;
  SkaterScreens* uiController = nullptr;  // the dialog box and the riding controls
  std::array<kt::Text*, kRows> txRanks{}, txNames{}, txScores{};
  std::array<kt::Text*, kRows> txNamesR{}, txScoresR{}, txResultClass{};
  std::array<kt::Image*, kRows> imgResultFaces{};
  // The band behind the player's row of the live ranking and of the result list.
  std::array<kt::Image*, kRows> imgMine{}, imgMineR{};
  std::array<kt::Image*, kRows> imgEntryFaces{};
  std::array<kt::Text*, kRows> txEntryNames{}, txEntryClass{};
  std::array<kt::Text*, 3> txAchieves{};
  kt::GameObject* goRankList = nullptr;
  kt::GameObject* goRankListR = nullptr;
  kt::GameObject* goEntryList = nullptr;
  kt::GameObject* goMessage = nullptr;
  kt::Text* txMessage = nullptr;
  kt::Button* btnEnd = nullptr;
  kt::Button* btnLeave = nullptr;

  // Binds the buttons and sets every live row to its place and "-----".
  void Init();
  void SetList(int row, const std::string& name, const std::string& score);
  void SetColor(int row, const glm::vec4& color);
  void ShowMes(const std::string& message, const glm::vec4& color);
  // Fills the entry slots from the first ten riders: pictures, names, classes, and the prizes.
  void LoadEntryThumbnail();
  void ShowEntryList(bool isShow);
  bool IsShowEntryList() const;
  // Live list away, the result list in its place: place i shows the rider rankOrder[i].
  void ShowResult(const std::vector<int32_t>& rankOrder);
  void ShowEndButton();
  // The live list and the leave button go (the battle is over).
  void RemoveList();
  void leaveBattle();
  void endBattle();
  bool IsLeaveShown() const;

  // The device back key leaves the battle while the leave button shows and no dialog is open; the EX dialog
  // at the end, once closed, takes the player home.
  void Update() override;

 private:
  void removeMes();

  bool endDialogOpen_ = false;  // the EX won shows; its closing ends the battle
};
