#pragma once
#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace kt {

// A perspective camera looking along its object's forward axis. The scene is drawn from the camera tagged
// "MainCamera" with the highest depth, or else from the first active camera.
class Camera : public Behaviour<Camera> {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 600.0f;
  int depth = 0;
  unsigned cullingMask = kAllLayers;
  // Set by the renderer (or the headless loop) to the size of the drawn image, in pixels.
  glm::vec2 pixelSize{1280.0f, 720.0f};

  void OnEnable() override;
  void OnDisable() override;

  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix() const;
  // Screen points are in pixels with (0, 0) at the bottom left; z is the distance along forward.
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
  };
  Ray ScreenPointToRay(const glm::vec2& screen) const;

  // The camera the scene is drawn from, or null.
  static Camera* Main(class Scene& scene);
};

}  // namespace kt
