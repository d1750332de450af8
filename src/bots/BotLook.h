#pragma once
#include <cstdint>

namespace kt {
class Random;
}

// The looks of a bot in the player's park, drawn at random. Persons: 0 man, 1 woman, 2 robot, 3 skeleton,
// 4 bear, 5 and 6 the low-detail man and woman. Parts are -1 where the person keeps its own.
struct BotLook {
  static constexpr int32_t kKeep = -1;
  int32_t person = 0;
  int32_t personColor = kKeep;
  int32_t head = kKeep, headColor = kKeep;
  int32_t top = kKeep, topColor = kKeep;
  int32_t pants = kKeep;

  // One look from fresh uniform draws: a tenth each robot, skeleton, bear (in one of five colours) and
  // each low-detail body; otherwise a quarter men and a quarter women, dressed in random parts, a fifth of
  // them in another skin colour.
  static BotLook Draw(kt::Random& random);
};
