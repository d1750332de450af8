#pragma once
#include <memory>

#include "platform/scene/Component.h"

namespace kt {
class MeshRenderer;
struct Mesh;
}  // namespace kt
class ParkEditor;

// The soft darkening of the ground round the feet of the park's jibs, where ramps and boxes meet it: one
// drawn-only mesh for the whole park (a dark, fading ring round each footprint and a lighter shade under
// it), rebuilt when the park is deployed or its design ends, so a frame only draws it.
class JibFootShade : public kt::Behaviour<JibFootShade> {
 public:
  void Awake() override;
  // Shades the ground under the editor's placed jibs.
  void Rebuild(const ParkEditor& park);
  // Hides the shade while the park is being rearranged.
  void Hide();

 private:
  kt::MeshRenderer* renderer_ = nullptr;
  std::shared_ptr<kt::Mesh> mesh_;
};
