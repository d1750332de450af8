#include <string>

#include "content/ClipBaker.h"
#include "content/Content.h"
#include "content/RiderModel.h"
#include "content/RiderMotions.h"
#include "platform/resources/Resources.h"

void RegisterClips() {
  // "Anim/rider/" + clip name: baked from its motion on first use.
  kt::Resources::RegisterPrefix<kt::AnimationClip>(kRiderClipPath, [](const std::string& path) {
    const auto spec = rider::MotionSpec(path.substr(std::string(kRiderClipPath).size()));
    return spec ? rider::Bake(*spec) : nullptr;
  });
}
