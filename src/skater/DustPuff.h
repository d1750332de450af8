#pragma once
#include <memory>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace kt {
class GameObject;
class MeshRenderer;
struct Mesh;
}  // namespace kt
class Skater;

// The dust a landing kicks up from under the board, and the bigger burst of a bail: soft grey-brown puffs
// that roll outwards low over the ground, swell and fade. The harder the landing, the more puffs and the
// further they roll. It watches its rider's state (the Skater on its parent) and adds nothing to the ride.
// A fixed pool of puffs drawn as one mesh of camera-facing hexagons by the MeshRenderer on the same object,
// rebuilt once a frame while puffs are out; once awake it allocates nothing.
class DustPuff : public kt::Behaviour<DustPuff> {
 public:
  static constexpr int kCapacity = 48;

  DustPuff() = default;
  // A copy watches its own rider and throws its own puffs.
  DustPuff(const DustPuff& other) : Behaviour(other) {}

  // Throws a puff at `where` (world space); `impact` is the speed of the landing, metres per second down,
  // and `bail` makes it the wider burst of a fall.
  void Throw(const glm::vec3& where, float impact, bool bail);
  int aliveCount() const { return alive_; }

  void Awake() override;
  void Update() override;

 private:
  struct Puff {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.3f;
  };
  void watchRider();
  void drift(float dt);
  void rebuildMesh();
  float random(float min, float max);

  Skater* skater_ = nullptr;
  int lastState_ = -1;
  float lastY_ = 0.0f, fallSpeed_ = 0.0f;
  bool hasLastY_ = false;
  std::vector<Puff> puffs_;  // the first alive_ are out
  int alive_ = 0;
  std::minstd_rand random_{0xd057};  // its own generator, so effects never change the game's random draws
  std::shared_ptr<kt::Mesh> mesh_;
  kt::MeshRenderer* renderer_ = nullptr;
};

// Adds the landing dust under a rider's board.
void AddLandingDust(kt::GameObject& rider);
