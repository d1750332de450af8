#pragma once
#include <glm/glm.hpp>

#include "platform/scene/SceneSystem.h"

namespace kt {

class Scene;

// The scene's sun, sky and fog. Colours are sRGB; intensities scale them as linear light.
class Lighting : public SceneSystem {
 public:
  explicit Lighting(Scene&) {}

  // Direction the sunlight travels (from the sun towards the ground).
  glm::vec3 sunDirection = glm::normalize(glm::vec3(0.45f, -0.62f, 0.64f));
  glm::vec3 sunColor{1.0f, 0.93f, 0.80f};
  float sunIntensity = 1.6f;
  glm::vec3 skyZenith{0.26f, 0.50f, 0.86f};
  glm::vec3 skyHorizon{0.80f, 0.87f, 0.93f};
  glm::vec3 ambientSky{0.55f, 0.64f, 0.80f};
  glm::vec3 ambientGround{0.42f, 0.38f, 0.33f};
  float ambientIntensity = 0.75f;
  glm::vec3 fogColor{0.80f, 0.86f, 0.92f};
  // The haze: clear over the park, thick over the neighbourhood's far blocks, whole before the far clip.
  float fogStart = 80.0f;   // distance where fog begins
  float fogEnd = 540.0f;    // distance where it hides everything
  // Side length of the square around the view that casts shadows.
  float shadowExtent = 90.0f;
};

}  // namespace kt
