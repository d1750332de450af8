#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace kt {

// The sun's shadow map in two layers. The still one holds the park's casters that do not move and is drawn
// again only when they or the light's square change (its key). The frame's map is the still layer with the
// moving casters (riders, a rolling board) drawn over it: each frame puts back the still texels only where
// the moving ones were drawn the frame before, a few small squares instead of the whole map. Needs a current
// GL context for its whole life.
class ShadowMap {
 public:
  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Texels on a side of both layers; a new size forgets the still layer.
  void Resize(int size);
  int size() const { return size_; }

  // Binds the still layer, cleared, and returns true when what it was drawn for differs from `key`; false
  // when it holds that already.
  bool BeginStill(uint64_t key);
  // Binds the frame's map holding a copy of the still layer, for the moving casters to be drawn over it,
  // each inside the square given to DrawingInside first.
  void BeginMoving();
  // Confines what is drawn next into the frame's map to `texels` (x, y, width, height), which is put back
  // from the still layer before the next frame's moving casters. Scissoring stays on until EndMoving.
  void DrawingInside(const glm::ivec4& texels);
  void EndMoving();
  // Binds the frame's map, cleared, for a picture that draws every caster itself (a shot from elsewhere).
  void BeginAll();
  // The depth texture for the lit pass to sample: the still layer as it is when no BeginMoving followed
  // BeginStill.
  unsigned texture() const { return sampleFrame_ ? frame_.texture : still_.texture; }

 private:
  struct Layer {
    unsigned framebuffer = 0, texture = 0;
  };
  void Make(Layer& layer);
  static void Free(Layer& layer);

  Layer still_, frame_;
  int size_ = 0;
  uint64_t stillKey_ = 0;
  bool stillValid_ = false, sampleFrame_ = true;
  bool frameCopied_ = false;            // the frame's map is the still layer outside `drawn_`
  std::vector<glm::ivec4> drawn_;       // where moving casters were drawn into the frame's map
};

}  // namespace kt
