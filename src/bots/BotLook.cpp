/*
 * Turns uniform draws into a bot's look: the first draw picks the person, and further draws follow
 * only for what that person varies.
 */
#include "bots/BotLook.h"

#include <cmath>

#include "platform/scene/Random.h"

namespace {
// ⌊u × span⌋ for a fresh uniform u: 0 … span rounded down.
int32_t Pick(kt::Random& random, float span) { return static_cast<int32_t>(std::floor(random.Value() * span)); }
}  // namespace

BotLook BotLook::Draw(kt::Random& random) {
  BotLook look;
  const float u = random.Value();
  if (u < 0.3f) {
    look.person = u < 0.1f ? 2 : u < 0.2f ? 3 : 4;
    look.personColor = Pick(random, 4.999f);
    return look;
  }
  if (u < 0.5f) {
    look.person = u < 0.4f ? 5 : 6;
    return look;
  }
  // Here u is at least 0.5, so 0.75 splits the rest evenly.
  look.person = u < 0.75f ? 0 : 1;
  // The + 1 leaves out colour 0: the result is 1 … 9, or kKeep without the second draw.
  if (random.Value() > 0.8f) look.personColor = Pick(random, 8.999f) + 1;
  look.head = Pick(random, 9.999f);
  look.headColor = Pick(random, 9.999f);
  look.top = Pick(random, 9.999f);
  look.topColor = Pick(random, 9.999f);
  look.pants = Pick(random, 3.999f);
  return look;
}
