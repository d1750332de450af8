#pragma once
#include <gtest/gtest.h>

#include <string>

#include "bots/SkaterAI.h"
#include "support/LiveRiderFixture.h"

// A flat park (a 400 × 400 floor tagged "Ground", top at height 0) with jibs made as the park places them
// (a root tagged "Jib" named "<deploy id>_<catalogue number>"), and bots from the game's rider template
// carrying the bot driver.
class BotTest : public LiveRiderTest {
 protected:
  void SetUp() override;

  // A rail of catalogue number `catalogue` whose grind body "col" runs `length` along heading `heading`
  // (degrees) through `middle` (the top of the rail).
  kt::GameObject& Rail(int catalogue, const glm::vec3& middle, float heading, float length);
  // A kicker-like jib of catalogue number `catalogue` at `at`, rising towards heading `heading`.
  kt::GameObject& Ramp(int catalogue, const glm::vec3& at, float heading);
  // A bot at `at` facing +z, riding; its driver collected the park's jibs as they stand.
  Skater& AddBot(const glm::vec3& at);
  SkaterAI& ai() const { return *rider->GetComponent<SkaterAI>(); }
  // Puts the bot at `at`, heading `heading`, moving at `velocity`.
  void Place(const glm::vec3& at, float heading, const glm::vec3& velocity);
  // The bot's driver alone, `steps` times, with the world standing still.
  void Drive(int steps = 1);

 private:
  int deployed_ = 0;
};
