#pragma once
#include <array>
#include <memory>

#include "content/JibShape.h"
#include "platform/render/Material.h"

// The finish of a jib type: which material each slot gets.
enum class JibLook : int {
  Concrete,     // light poured concrete, yellow coping
  ConcreteRed,  // the same with red coping
  Plywood,      // wooden ramps on a dark frame, steel coping
  GlowCyan,     // dark glossy bodies with glowing edges
  GlowMagenta,
  GlowLime,
  GlowAmber,
  Warp,         // the warp gate's pad and light
  Bus,          // a yellow school bus
  Container,    // a red shipping container
  Street,       // benches and tables: wooden tops, concrete feet
  Boost,        // orange rails that shine a little (not on the glow layer)
  Count
};

using JibMaterials = std::array<std::shared_ptr<kt::Material>, static_cast<int>(JibSlot::Count)>;

// Shared materials of a look, made on first use.
const JibMaterials& MaterialsOf(JibLook look);
// Glowing looks are drawn on the "Glow" layer.
bool IsGlowLook(JibLook look);
