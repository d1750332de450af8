#pragma once
#include <cstdint>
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

// A shower of grind sparks: glowing streaks thrown off where the board meets the rail, falling under
// gravity and cooling from white-hot to orange as they burn out. A cheap particle effect: a fixed pool of
// sparks drawn as one mesh (a thin diamond per spark, stretched along its flight) by the MeshRenderer on
// the same object, rebuilt once a frame while sparks fly. Once awake it allocates nothing.
//
// Like an engine's particle system it is started and stopped: Play starts throwing sparks, Stop ends it
// and lets the sparks in flight burn out. Sparks fly in the world, so a moving rider leaves them behind.
class Sparks : public kt::Behaviour<Sparks> {
 public:
  struct Style {
    float rate;      // sparks thrown per second while playing
    float lifetime;  // seconds a spark burns
    float speed;     // how fast a spark leaves the rail
    float size;      // thickness of a streak
    float streak;    // seconds of flight a streak's length shows
  };
  // The three showers of a grind, by the rider's speed. Even the small one is thick and wide enough to
  // read from the chase camera a few metres behind the rider, clear of the board and the rider's legs.
  static constexpr Style kSmall{70.0f, 0.4f, 3.0f, 0.045f, 0.06f};
  static constexpr Style kMedium{130.0f, 0.45f, 4.0f, 0.055f, 0.06f};
  static constexpr Style kLarge{220.0f, 0.5f, 5.2f, 0.065f, 0.06f};

  Style style = kSmall;

  Sparks() = default;
  // A copy keeps the style only: every effect flies and draws its own sparks.
  Sparks(const Sparks& other);

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  // Sparks in flight.
  int aliveCount() const { return alive_; }

  void Awake() override;
  void Update() override;

 private:
  struct Spark {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
  };
  int capacity() const;
  void emit(const glm::vec3& from, const glm::vec3& carried);
  void fly(float dt);
  void rebuildMesh();
  float random(float min, float max);

  std::vector<Spark> sparks_;  // the first alive_ are in flight
  int alive_ = 0;
  bool playing_ = false;
  float owed_ = 0.0f;  // fraction of a spark carried to the next frame
  glm::vec3 lastPosition_{0.0f};
  bool hasLastPosition_ = false;
  std::minstd_rand random_{0x5eed};  // its own generator, so effects never change the game's random draws
  std::shared_ptr<kt::Mesh> mesh_;
  kt::MeshRenderer* renderer_ = nullptr;
};

// Names of a rider's three spark effects, small to large.
inline constexpr const char* kSparkEffectNames[3] = {"sparksSmall", "sparksMedium", "sparksLarge"};

// Adds the three grind spark effects under a rider, at the middle of the board where it meets the rail.
void AddGrindSparks(kt::GameObject& rider);
