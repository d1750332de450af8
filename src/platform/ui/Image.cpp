/*
 * Adds its rectangle to the batch, or nothing when its colour is fully transparent.
 */
#include "platform/ui/Image.h"

#include "platform/ui/UiBatch.h"

namespace kt {

void Image::Draw(UiBatch& batch) {
  const glm::vec4 c = drawColor();
  if (c.a <= 0.0f) return;
  batch.AddRect(rect(), c, cornerRadius, outlineWidth, sprite.get());
}

}  // namespace kt
