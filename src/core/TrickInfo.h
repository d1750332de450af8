#pragma once
#include <cstdint>
#include <string_view>

// One row of the trick catalogue. The catalogue is fixed program data, so the names are views of string
// literals and a row can be built at compile time.
struct TrickInfo {
  enum class TrickType : int32_t { FLIP = 0, GRAB = 1, ONEFOOT = 2, NOLLIE = 3, GRIND = 4, OTHER = 5 };

  constexpr TrickInfo(int32_t id, int32_t star, TrickType type, int32_t score, std::string_view name,
                      std::string_view motion)
      : ID(id), Star(star), Type(type), Score(score), Name(name), MotionName(motion) {}

  int32_t ID;
  int32_t Star;  // rarity, 1 (common) to 5 (rarest)
  TrickType Type;
  int32_t Score;  // base points
  std::string_view Name;        // shown when the interface language is Chinese
  std::string_view MotionName;  // the clip the skater plays, and the name shown in every other language

  // The badge of the trick list: "F", "G", "O", "N" or "GS".
  std::string_view GetTypeText() const;
  // Air tricks are everything performed off an ollie: not grinds, not the coffin moves.
  constexpr bool IsAir() const { return Type != TrickType::GRIND && Type != TrickType::OTHER; }
  std::string_view DisplayName(bool isChinese) const { return isChinese ? Name : MotionName; }
};

// The points of a trick whose base is `baseScore` after `steps` steps of 10 % up (down for a negative
// count), rounded to the nearest whole point: the profile's score of a trick and the trick list's figure.
int32_t TrickScore(int32_t baseScore, int32_t steps);
