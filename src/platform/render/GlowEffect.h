#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace kt {

// A bloom around objects on the "Glow" layer (or the layers of `layerMask`), drawn by the renderer over
// the scene when it sits enabled on the camera the scene is drawn from. The objects' own light (their
// materials' emission, else their colour) spreads into a soft halo that other objects in front hide.
class GlowEffect : public Behaviour<GlowEffect> {
 public:
  GlowEffect() : layerMask(LayerBit(LayerIndex("Glow"))) {}

  unsigned layerMask;
  float intensity = 2.0f;  // strength of the halo
  float spread = 1.5f;     // width of the halo: 1 spreads about 2 % of the screen's height
};

}  // namespace kt
