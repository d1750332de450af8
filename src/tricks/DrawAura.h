#pragma once
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace kt {
class GameObject;
class MeshRenderer;
struct Mesh;
}  // namespace kt

// A rarity aura around the rider during a trick draw: glowing motes circling the rider as they rise from
// the board to above the head, fading at the top. Like a particle system it is played and stopped; the
// motes move with the rider. One mesh rebuilt per frame while playing; allocates nothing once awake.
class DrawAura : public kt::Behaviour<DrawAura> {
 public:
  struct Style {
    glm::vec4 color;
    float radius;  // of the circle the motes fly on
    float spin;    // degrees per second around the rider
    float rise;    // units per second upwards
  };
  // The three auras of the draw: a golden ring, a wide blue one and a fast rainbow-white one.
  static constexpr Style kGold{{1.0f, 0.82f, 0.25f, 1.0f}, 0.75f, 120.0f, 0.9f};
  static constexpr Style kBlue{{0.35f, 0.7f, 1.0f, 1.0f}, 1.1f, -80.0f, 0.6f};
  static constexpr Style kWhite{{1.0f, 0.55f, 1.0f, 1.0f}, 0.95f, 220.0f, 1.4f};
  static constexpr int kMotes = 28;

  Style style = kGold;

  DrawAura() = default;
  // A copy keeps the style only.
  DrawAura(const DrawAura& other);

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }

  void Awake() override;
  void Update() override;

 private:
  void rebuildMesh();

  bool playing_ = false;
  float time_ = 0.0f;
  std::shared_ptr<kt::Mesh> mesh_;
  kt::MeshRenderer* renderer_ = nullptr;
};

// Names of the rider's draw effects: the group the draw shows for rare tricks, and its three auras.
inline constexpr const char* kDrawEffectsName = "gachaEffects";
inline constexpr std::array<const char*, 3> kDrawAuraNames = {"gachaAura1", "gachaAura2", "gachaAura3"};

// The rider's draw effects under `rider` (the group hidden); the existing group when it has one.
kt::GameObject& AddDrawEffects(kt::GameObject& rider);
