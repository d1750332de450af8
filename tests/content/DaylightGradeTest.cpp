#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "content/DaylightGrade.h"
#include "platform/render/Lighting.h"
#include "platform/scene/Scene.h"

namespace {

kt::Lighting At(float hour) {
  kt::Scene scene("light");
  kt::Lighting light(scene);
  GradeDaylight(light, hour);
  return light;
}
float Warmth(const glm::vec3& c) { return c.r - c.b; }

// Early afternoon is the park's own light; the evening is warmer and its sky darker; the night stays lit
// enough to ride; the grade runs on without a jump round midnight and takes any hour.
TEST(DaylightGrade, FollowsTheHourRoundTheClock) {
  kt::Scene scene("light");
  const kt::Lighting plain(scene), noon = At(13.0f);
  EXPECT_LT(glm::distance(noon.sunColor, plain.sunColor), 0.01f);
  EXPECT_LT(glm::distance(noon.skyZenith, plain.skyZenith), 0.01f);
  EXPECT_NEAR(noon.sunIntensity, plain.sunIntensity, 0.01f);

  const kt::Lighting evening = At(19.5f), night = At(2.0f);
  EXPECT_GT(Warmth(evening.sunColor), Warmth(noon.sunColor) + 0.2f);
  EXPECT_LT(glm::length(night.skyZenith), glm::length(noon.skyZenith));
  EXPECT_GT(night.sunIntensity * night.ambientIntensity, 0.5f);
  EXPECT_EQ(evening.fogColor, evening.skyHorizon);  // the haze meets the sky at the horizon

  EXPECT_LT(glm::distance(At(23.99f).skyZenith, At(0.01f).skyZenith), 0.01f);
  EXPECT_EQ(At(24.0f).sunColor, At(0.0f).sunColor);
  EXPECT_EQ(At(-1.0f).sunColor, At(23.0f).sunColor);
}

}  // namespace
