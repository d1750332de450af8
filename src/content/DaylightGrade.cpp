/*
 * Blends a scene's light between key grades set at fixed hours. GradeDaylight wraps the hour into
 * one day, finds the two table rows around it and writes their eased mix into the caller's light,
 * keeping nothing between calls.
 */
#include "content/DaylightGrade.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <iterator>

#include "platform/render/Lighting.h"

namespace {

// Rows must stay in rising order of hour, within 0 to 24, because the search stops at the first
// later one.
struct Grade {
  float hour;
  glm::vec3 sun;
  float sunIntensity;
  glm::vec3 zenith, horizon, ambientSky, ambientGround;
  float ambientIntensity;
};

// Noon is the scene's own light (Lighting's defaults); the rest lean from it. The day wraps round.
constexpr Grade kGrades[] = {
    {2.0f, {0.62f, 0.70f, 0.95f}, 0.9f, {0.10f, 0.16f, 0.36f}, {0.36f, 0.42f, 0.60f}, {0.42f, 0.50f, 0.78f}, {0.26f, 0.27f, 0.34f}, 0.85f},
    {6.0f, {1.00f, 0.80f, 0.66f}, 1.3f, {0.40f, 0.52f, 0.78f}, {0.96f, 0.80f, 0.72f}, {0.60f, 0.62f, 0.78f}, {0.44f, 0.38f, 0.36f}, 0.75f},
    {9.0f, {1.00f, 0.90f, 0.76f}, 1.55f, {0.28f, 0.50f, 0.84f}, {0.86f, 0.87f, 0.90f}, {0.56f, 0.64f, 0.80f}, {0.42f, 0.38f, 0.33f}, 0.75f},
    {13.0f, {1.00f, 0.93f, 0.80f}, 1.6f, {0.26f, 0.50f, 0.86f}, {0.80f, 0.87f, 0.93f}, {0.55f, 0.64f, 0.80f}, {0.42f, 0.38f, 0.33f}, 0.75f},
    {17.0f, {1.00f, 0.82f, 0.58f}, 1.55f, {0.30f, 0.46f, 0.78f}, {0.96f, 0.84f, 0.66f}, {0.62f, 0.60f, 0.70f}, {0.48f, 0.38f, 0.30f}, 0.75f},
    {19.5f, {1.00f, 0.70f, 0.48f}, 1.35f, {0.24f, 0.32f, 0.60f}, {0.96f, 0.68f, 0.54f}, {0.58f, 0.56f, 0.68f}, {0.42f, 0.34f, 0.30f}, 0.8f},
    {22.0f, {0.70f, 0.72f, 0.95f}, 1.0f, {0.12f, 0.18f, 0.40f}, {0.44f, 0.46f, 0.64f}, {0.44f, 0.50f, 0.76f}, {0.28f, 0.28f, 0.34f}, 0.85f},
};

template <class T>
T Mix(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}

}  // namespace

void GradeDaylight(kt::Lighting& light, float hour) {
  // Adding 24 before the second fmod brings negative hours into range: -1 becomes 23, and 25
  // becomes 1.
  hour = std::fmod(std::fmod(hour, 24.0f) + 24.0f, 24.0f);
  constexpr int n = static_cast<int>(std::size(kGrades));
  // The grades either side of the hour, wrapping from the last of the evening to the first of the night.
  int next = 0;
  while (next < n && kGrades[next].hour <= hour) ++next;
  const Grade& a = kGrades[(next + n - 1) % n];
  const Grade& b = kGrades[next % n];
  // At hour 1 the neighbours are 22 and 2: span goes from -20 to 4 and into from -21 to 3, so the
  // blend is 0.75 of the way, about 0.84 once eased.
  float span = b.hour - a.hour, into = hour - a.hour;
  if (span <= 0.0f) span += 24.0f;
  if (into < 0.0f) into += 24.0f;
  const float t = glm::smoothstep(0.0f, 1.0f, into / span);
  light.sunColor = Mix(a.sun, b.sun, t);
  light.sunIntensity = Mix(a.sunIntensity, b.sunIntensity, t);
  light.skyZenith = Mix(a.zenith, b.zenith, t);
  light.skyHorizon = Mix(a.horizon, b.horizon, t);
  // Reads the horizon just blended, so fog and horizon keep one colour.
  light.fogColor = light.skyHorizon;
  light.ambientSky = Mix(a.ambientSky, b.ambientSky, t);
  light.ambientGround = Mix(a.ambientGround, b.ambientGround, t);
  light.ambientIntensity = Mix(a.ambientIntensity, b.ambientIntensity, t);
}
