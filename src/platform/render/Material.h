#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace kt {

// How a surface looks: colour times vertex colour times the main texture (tiled by textureScale), lit by
// the sun and the sky. Emission adds light of its own (glowing jibs).
struct Material {
  std::string name;
  glm::vec4 color{1.0f};
  std::shared_ptr<Texture> mainTexture;
  glm::vec2 textureScale{1.0f};
  glm::vec2 textureOffset{0.0f};
  glm::vec3 emission{0.0f};
  float specular = 0.05f;    // strength of the sun's highlight
  float smoothness = 0.2f;   // 0 broad highlight … 1 tight highlight
  bool unlit = false;        // colour as is, no lighting or shadow (sky props, effects)
  bool transparent = false;  // drawn after opaque surfaces, blended by alpha, no shadow
  bool overlay = false;      // drawn over everything else, after it (editor gizmos); blended like transparent

  static std::shared_ptr<Material> Make(const std::string& name, const glm::vec4& color) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->color = color;
    return m;
  }
};

}  // namespace kt
