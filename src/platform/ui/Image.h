#pragma once
#include <memory>

#include "platform/render/Texture.h"
#include "platform/ui/UiElement.h"

namespace kt {

// A rectangle of colour, optionally textured with a sprite, with rounded corners or drawn as an outline only.
class Image : public Behaviour<Image, Graphic> {
 public:
  std::shared_ptr<Texture> sprite;  // null: plain colour
  float cornerRadius = 0.0f;        // canvas units; half the shorter side makes a pill or a circle
  float outlineWidth = 0.0f;        // canvas units; 0 fills the shape

  void Draw(UiBatch& batch) override;
};

}  // namespace kt
