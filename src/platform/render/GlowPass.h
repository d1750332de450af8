#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace kt {

class GlowEffect;
class MeshRenderer;
class Lighting;

// The renderer's bloom: the glowing objects' light is drawn at half resolution with every other opaque
// object hiding it, shrunk to a quarter, blurred, and added over the frame already drawn. Needs a current
// GL context for its whole life; meshes must already be uploaded (the scene pass does that).
class GlowPass {
 public:
  struct Item {
    const MeshRenderer* renderer;
    const glm::mat4* model;
    bool glows;  // on the effect's layers; otherwise it only hides what is behind it
  };

  GlowPass();
  ~GlowPass();
  GlowPass(const GlowPass&) = delete;
  GlowPass& operator=(const GlowPass&) = delete;

  // Adds the halo of the glowing items among `items` to `framebuffer` of `width` x `height`.
  void Draw(const std::vector<Item>& items, const glm::mat4& viewProjection, const glm::vec3& eye,
            const Lighting& light, const GlowEffect& effect, unsigned framebuffer, int width, int height);

 private:
  struct Target {
    unsigned framebuffer = 0, texture = 0, depth = 0;
  };
  void Resize(int width, int height);
  void MakeTarget(Target& t, int w, int h, bool withDepth);
  void FreeTarget(Target& t);
  void Blur(const Target& from, const Target& to, const glm::vec2& step);

  unsigned maskProgram_ = 0, downProgram_ = 0, blurProgram_ = 0, addProgram_ = 0, emptyVao_ = 0;
  int width_ = 0, height_ = 0;
  Target mask_, blurA_, blurB_;
};

}  // namespace kt
