#pragma once
// The Bullet side of a PhysicsWorld. Only the physics layer includes this.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PresizedSolver.h"
#include "platform/physics/ShapeCasts.h"
#include "platform/physics/TriggerDispatcher.h"
#include "platform/physics/TriggerReports.h"

namespace kt::physics {

struct BodyEntry;

// Times the game's own code that Bullet calls inside its step (the pair filter, the triggers' overlaps, the
// mixing of materials), so that the step's time can be told apart into Bullet's and the game's. The calls
// are many and short: about one in kEvery, drawn at random (a step makes the same calls in the same order,
// which a fixed stride would sample the same way each time), is timed and stands for the others, so the
// clock costs next to nothing.
class CallbackTime {
 public:
  CallbackTime() : timed_(Draw() % kEvery == 0) {
    if (timed_) start_ = std::chrono::steady_clock::now();
  }
  ~CallbackTime() {
    if (!timed_) return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    total += kEvery * std::max(seconds - ClockCost() - leftOut_, 0.0);
  }
  // Runs `work`, Bullet's own (an overlap test the callback asks for), and leaves its time out.
  template <class Work>
  auto Bullets(Work&& work) {
    if (!timed_) return work();
    const auto start = std::chrono::steady_clock::now();
    auto result = work();
    leftOut_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
  }
  CallbackTime(const CallbackTime&) = delete;
  CallbackTime& operator=(const CallbackTime&) = delete;
  // Seconds so far on this thread, which steps one world at a time.
  static inline thread_local double total = 0.0;

 private:
  static constexpr unsigned kEvery = 16;
  // What reading the clock twice takes by itself, which a timed call would otherwise add.
  static double ClockCost() {
    static const double cost = [] {
      double least = 1.0;
      for (int i = 0; i < 200; ++i) {
        const auto a = std::chrono::steady_clock::now();
        least = std::min(least, std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count());
      }
      return least;
    }();
    return cost;
  }
  static inline thread_local uint32_t state_ = 2463534242u;
  static uint32_t Draw() {  // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  bool timed_;
  double leftOut_ = 0.0;
  std::chrono::steady_clock::time_point start_;
};

// What a Bullet collision object stands for (its user index; the user pointer is the entry).
enum class ObjectKind : int { Collider = 1, Body = 2 };

// How an enabled collider is represented.
enum class Role {
  None,      // no volume (an empty mesh): nothing in the simulation
  Static,    // its own fixed collision object; moved only when its object moves
  Follower,  // its own collision object carried along by a body (triggers and meshes under a body)
  Part,      // one shape of its body's collision shape
};

struct ColliderEntry {
  Collider* collider = nullptr;
  Role role = Role::None;
  BodyEntry* body = nullptr;  // the body it belongs to (Follower, Part)
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;  // Static, Follower
  glm::vec3 scale{1.0f};                      // the object scale the shape was built for
  glm::vec3 position{0.0f};                   // Static: world pose mirrored in Bullet
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  btTransform partPose = btTransform::getIdentity();  // Part: pose in the body object's frame
  bool trigger = false;                               // as the collider was when it was built
  bool pending = false;                               // waiting in Simulation::pendingColliders to be (re)built
  btDbvtNode* solidLeaf = nullptr;                    // in Simulation::solids (a solid Static or Follower)
};

struct BodyEntry {
  Rigidbody* rigidbody = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;  // with more than one part
  std::vector<ColliderEntry*> parts;
  std::vector<ColliderEntry*> followers;
  bool childParts = false;                          // some part sits on a descendant object
  btTransform offset = btTransform::getIdentity();  // body frame in the object's frame
  glm::vec3 position{0.0f};                         // object pose the body was last synced with
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
  bool kinematic = false;  // as the body was when it was built
  bool dirty = false;      // waiting in Simulation::dirtyBodies to be rebuilt
  bool inWorld = false;
  btDbvtNode* solidLeaf = nullptr;  // in Simulation::solids while in the world

  bool dynamic() const { return !kinematic; }
  bool solid() const { return !parts.empty(); }
};

// The entry a collision object stands for, or null when it stands for the other kind.
inline const ColliderEntry* EntryOf(const btCollisionObject& object) {
  return object.getUserIndex() == static_cast<int>(ObjectKind::Collider)
             ? static_cast<const ColliderEntry*>(object.getUserPointer())
             : nullptr;
}
inline const BodyEntry* BodyOf(const btCollisionObject& object) {
  return object.getUserIndex() == static_cast<int>(ObjectKind::Body)
             ? static_cast<const BodyEntry*>(object.getUserPointer())
             : nullptr;
}

// Lets only pairs through that can touch or report: not two parts of one body, not two things without
// a body, and among solids only pairs with a dynamic body.
class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

class Simulation {
 public:
  explicit Simulation(const glm::vec3& gravity);
  ~Simulation();

  // Builds what was enabled or changed since, and follows static colliders whose objects moved.
  void Flush();
  // One fixed step of `dt` seconds, trigger reports included.
  void Step(float dt);
  void SetGravity(const glm::vec3& g);

  ColliderEntry& Add(Collider& collider);
  void Remove(ColliderEntry& entry);
  void Queue(ColliderEntry& entry);
  void Queue(BodyEntry& body);
  BodyEntry& Add(Rigidbody& rigidbody);
  void Remove(BodyEntry& body);
  // Colliders in the body object's subtree are re-attached to the right body.
  void RequeueSubtree(const Rigidbody& rigidbody);

  // The collider that a hit or contact on `object` (with Bullet's child or triangle index) belongs to.
  Collider* ColliderAt(const btCollisionObject& object, int index) const;

  btDefaultCollisionConfiguration configuration;
  TriggerDispatcher dispatcher{configuration, *this};
  btDbvtBroadphase broadphase;
  PresizedSolver solver;
  PairFilter pairFilter;
  btSphereShape placeholder{0.05f};  // the shape of a body without colliders; it never touches anything
  glm::vec3 gravity;

  std::vector<std::unique_ptr<ColliderEntry>> colliders;
  std::vector<std::unique_ptr<BodyEntry>> bodies;
  std::vector<ColliderEntry*> statics;
  std::vector<ColliderEntry*> pendingColliders;
  std::vector<BodyEntry*> dirtyBodies;
  std::vector<Collider*> scratch;
  // What queries that skip triggers look through: every solid object, without the many trigger volumes
  // (rider sensors, rail triggers) that fill the broadphase. Leaves hold the objects' broadphase proxies.
  btDbvt solids;
  CastStack castStack;  // the queries' walk through the trees
  std::uint64_t seenRevision = 0;
  std::uint64_t nextSerial = 1;
  double bulletSeconds = 0.0;  // spent inside Bullet's own step so far, less the game's callbacks in it
  float stepLength = 0.02f;  // of the last step; drag is converted with it
  TriggerReports triggers;
  // Declared last so that it goes first: it still talks to the objects and the parts above on the way out.
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

 private:
  void Detach(ColliderEntry& entry);
  void Attach(ColliderEntry& entry);
  void Rebuild(BodyEntry& body);
  // Takes over the body object's pose and its parts' poses, keeping the body, its shapes and its contacts.
  void Repose(BodyEntry& body);
  bool PartShapesServe(const BodyEntry& body) const;
  // Whether a collider's shape built for an object of scale `built` still serves one of `scale`.
  static bool ShapeServes(const Collider& collider, const glm::vec3& built, const glm::vec3& scale);
  // Each part's pose in the body object's frame (`toObject`: world to that frame), with a new shape where
  // the old one no longer serves.
  void PlaceParts(BodyEntry& body, const btTransform& toObject);
  btVector3 InertiaOf(const BodyEntry& body, const btCollisionShape& shape) const;
  void ApplySettings(BodyEntry& body);
  void TakeOut(BodyEntry& body);
  bool PartsMoved(const BodyEntry& body, const glm::vec3& position, const glm::quat& rotation) const;
  void SyncStatics();
  // Keeping `solids` in step with the world: an object in, its box moved, out; the tree is rebuilt whole
  // after many came in (a park built), for short walks.
  void AddSolid(btDbvtNode*& leaf, btCollisionObject& object);
  void MoveSolid(btDbvtNode* leaf, const btCollisionObject& object);
  void RemoveSolid(btDbvtNode*& leaf);
  void FollowSolids();
  int solidsAdded_ = 0;
  // Start of a step: bodies, their parts and followers take over their objects' poses.
  void SyncBodies();
  // End of a step: dynamic bodies move their objects.
  void WriteBack();
  // Trigger pairs that the dispatcher left to Bullet's contacts (those with a mesh) join the step's reports.
  void CollectTriggers();
  void AddObject(ColliderEntry& entry, int flags, const glm::vec3& position, const glm::quat& rotation);
};

}  // namespace kt::physics
