// Cost of one fixed physics step of a riding park: ten riders rolling over 150 static colliders, each
// rider casting two probe rays per step (20 in all), once through the engine's physics layer and once
// through Bullet alone, so that the layer's overhead shows as a ratio.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>

#include "ParkLayout.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace {

using namespace bench;

// The park as the game builds it: scene objects with collider and body components.
class LayerPark {
 public:
  // The constructor replays the shared layout piece by piece, choosing the collider from the
  // piece's kind. It must use the same sizes, masses and starting velocities as BulletPark, or the
  // two timings no longer compare.
  LayerPark() : physics_(scene_.System<kt::PhysicsWorld>()) {
    for (const StaticPiece& piece : Statics()) {
      kt::GameObject& o = scene_.CreateObject("jib");
      o.transform().SetPosition(piece.position);
      o.transform().SetEulerAngles({0.0f, piece.yawDegrees, 0.0f});
      switch (piece.kind) {
        case StaticPiece::Kind::Box:
          o.AddComponent<kt::BoxCollider>().SetSize(piece.size);
          break;
        case StaticPiece::Kind::Rail: {
          auto& rail = o.AddComponent<kt::CapsuleCollider>();
          rail.SetDirection(kt::CapsuleCollider::Direction::X);
          rail.SetRadius(piece.size.x);
          rail.SetHeight(piece.size.y);
          break;
        }
        case StaticPiece::Kind::Ramp: {
          std::vector<glm::vec3> vertices;
          std::vector<unsigned> indices;
          RampMesh(piece.size, vertices, indices);
          o.AddComponent<kt::MeshCollider>().SetMesh(vertices, indices);
          break;
        }
      }
    }
    for (const Rider& r : Riders()) {
      kt::GameObject& o = scene_.CreateObject("rider");
      o.transform().SetPosition(r.position);
      o.AddComponent<kt::SphereCollider>().SetRadius(kRiderRadius);
      auto& body = o.AddComponent<kt::Rigidbody>();
      body.SetMass(kRiderMass);
      body.SetFreezeRotation(true);
      body.SetVelocity(r.velocity);
      riders_.push_back(&body);
    }
  }

  // Forces and rays come first and the physics step last, so both rays see the world as the
  // previous step left it. BulletPark::Step keeps the same order.
  void Step() {
    kt::RaycastHit hit;
    for (kt::Rigidbody* rider : riders_) {
      const glm::vec3 position = rider->transform().position();
      const glm::vec3 velocity = rider->velocity();
      rider->AddForce(SteeringForce(position, velocity));
      // Only the returned result is kept from the optimiser; hit is reused by the next ray and its
      // contents are not read.
      benchmark::DoNotOptimize(physics_.Raycast(position, {0.0f, -1.0f, 0.0f}, hit, 100.0f));
      benchmark::DoNotOptimize(physics_.Raycast(position, {velocity.x, 0.0f, velocity.z}, hit, 10.0f));
    }
    physics_.FixedStep(kStep);
  }

 private:
  kt::Scene scene_;
  // Declared after scene_ because the constructor initialises this reference from it, and members
  // are initialised in order of declaration.
  kt::PhysicsWorld& physics_;
  std::vector<kt::Rigidbody*> riders_;
};

btVector3 Bt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
glm::vec3 Glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// The same park built and stepped with Bullet directly, configured as the layer configures it.
class BulletPark {
 public:
  BulletPark() {
    world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Bullet then refreshes the bounding boxes of active objects only, which leaves out the static
    // pieces put to sleep below.
    world_.setForceUpdateAllAabbs(false);
    for (const StaticPiece& piece : Statics()) {
      switch (piece.kind) {
        case StaticPiece::Kind::Box: {
          const btVector3 half = Bt(piece.size * 0.5f);
          auto box = std::make_unique<btBoxShape>(half);
          // Bullet takes the margin off the inside of the box, so it must not exceed the thinnest
          // half extent. The lowest box here is 0.3 high, half 0.15, so 0.04 applies.
          box->setMargin(std::min(0.04f, half[half.minAxis()]));
          shapes_.push_back(std::move(box));
          break;
        }
        case StaticPiece::Kind::Rail:
          // Bullet wants the length between the centres of the end caps, not the whole length: a
          // rail of length 4 and radius 0.08 gives 4 - 0.16 = 3.84.
          shapes_.push_back(std::make_unique<btCapsuleShapeX>(piece.size.x, piece.size.y - 2.0f * piece.size.x));
          break;
        case StaticPiece::Kind::Ramp: {
          // Bullet keeps pointers to the arrays and does not copy them. Each Mesh therefore has
          // its own heap allocation, whose address stays the same when meshes_ grows.
          auto& mesh = meshes_.emplace_back(std::make_unique<Mesh>());
          RampMesh(piece.size, mesh->vertices, mesh->indices);
          btIndexedMesh part;
          // The wedge's 24 indices make 8 triangles; the index stride counts bytes per triangle,
          // the vertex stride bytes per vertex.
          part.m_numTriangles = static_cast<int>(mesh->indices.size() / 3);
          part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
          part.m_triangleIndexStride = 3 * sizeof(unsigned);
          part.m_numVertices = static_cast<int>(mesh->vertices.size());
          part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices.data());
          part.m_vertexStride = sizeof(glm::vec3);
          mesh->arrays.addIndexedMesh(part, PHY_INTEGER);
          // The constructor builds the bounding volume tree at once, so vertices and indices must
          // be filled in before; true asks for quantized, smaller tree nodes.
          shapes_.push_back(std::make_unique<btBvhTriangleMeshShape>(&mesh->arrays, true));
          break;
        }
      }
      auto object = std::make_unique<btCollisionObject>();
      // Each case above appends exactly one shape, so back() is this piece's own.
      object->setCollisionShape(shapes_.back().get());
      btQuaternion yaw;
      yaw.setRotation(btVector3(0, 1, 0), glm::radians(piece.yawDegrees));
      object->setWorldTransform(btTransform(yaw, Bt(piece.position)));
      object->forceActivationState(ISLAND_SLEEPING);
      // Shape and transform must be set by now, since adding the object computes its bounding box
      // from them. The mask leaves out other statics, so overlapping pieces form no pairs with
      // each other.
      world_.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      statics_.push_back(std::move(object));
    }
    // One sphere serves all ten riders, as they share radius and mass; its inertia is computed
    // once for the same reason.
    rider_ = std::make_unique<btSphereShape>(kRiderRadius);
    btVector3 inertia;
    rider_->calculateLocalInertia(kRiderMass, inertia);
    for (const Rider& r : Riders()) {
      auto body = std::make_unique<btRigidBody>(kRiderMass, nullptr, rider_.get(), inertia);
      body->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(r.position)));
      body->setLinearVelocity(Bt(r.velocity));
      // A zero angular factor stops contacts from turning the body, the counterpart of
      // SetFreezeRotation in LayerPark.
      body->setAngularFactor(0.0f);
      // Riders must not fall asleep, or later steps would have less to simulate.
      body->forceActivationState(DISABLE_DEACTIVATION);
      world_.addRigidBody(body.get());
      riders_.push_back(std::move(body));
    }
  }

  void Step() {
    for (auto& rider : riders_) {
      const btVector3 position = rider->getWorldTransform().getOrigin();
      const btVector3 velocity = rider->getLinearVelocity();
      // The force is 60 / 0.02 * 0.1 = 300 N per m/s of velocity error, so one step of 0.02 s
      // removes a tenth of the horizontal error.
      rider->applyCentralForce(Bt(SteeringForce(Glm(position), Glm(velocity))));
      btCollisionWorld::ClosestRayResultCallback down(position, position - btVector3(0, 100, 0));
      world_.rayTest(down.m_rayFromWorld, down.m_rayToWorld, down);
      benchmark::DoNotOptimize(down.hasHit());
      btVector3 ahead(velocity.x(), 0, velocity.z());
      // A rider standing still has no direction to normalize, so its ray goes 10 along +z. A
      // velocity of (3, y, 4) gives the ray (6, 0, 8).
      ahead = ahead.fuzzyZero() ? btVector3(0, 0, 10) : ahead.normalized() * 10;
      btCollisionWorld::ClosestRayResultCallback forward(position, position + ahead);
      world_.rayTest(forward.m_rayFromWorld, forward.m_rayToWorld, forward);
      benchmark::DoNotOptimize(forward.hasHit());
    }
    // With zero substeps Bullet advances by exactly the time given, in a single step, and carries
    // no remainder over to the next call.
    world_.stepSimulation(kStep, 0, kStep);
  }

 private:
  struct Mesh {
    std::vector<glm::vec3> vertices;
    std::vector<unsigned> indices;
    btTriangleIndexVertexArray arrays;
  };
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  std::vector<std::unique_ptr<Mesh>> meshes_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> statics_;
  std::unique_ptr<btSphereShape> rider_;
  std::vector<std::unique_ptr<btRigidBody>> riders_;
  // Declared last so that it is destroyed first: its destructor still visits the objects added to
  // it, and it holds pointers to the dispatcher, broadphase and solver.
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

// A second of riding first, so that every rider is on the move and all pairs exist.
constexpr int kWarmUpSteps = 50;

// One iteration is one step. The park is built and warmed up outside the timed loop, and the
// riders carry on from one iteration to the next.
void BM_LayerStep(benchmark::State& state) {
  LayerPark park;
  for (int i = 0; i < kWarmUpSteps; ++i) park.Step();
  for (auto _ : state) park.Step();
}
BENCHMARK(BM_LayerStep)->Unit(benchmark::kMicrosecond);

void BM_BulletStep(benchmark::State& state) {
  BulletPark park;
  for (int i = 0; i < kWarmUpSteps; ++i) park.Step();
  for (auto _ : state) park.Step();
}
BENCHMARK(BM_BulletStep)->Unit(benchmark::kMicrosecond);

// Both parks stepped in turn under the same conditions; the counters give the time per step of each and
// the layer's cost relative to Bullet alone.
void BM_LayerOverBullet(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  LayerPark layer;
  BulletPark bullet;
  for (int i = 0; i < kWarmUpSteps; ++i) {
    layer.Step();
    bullet.Step();
  }
  // The braces start both sums at zero; without them the durations would be uninitialised.
  Clock::duration layerTime{}, bulletTime{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    layer.Step();
    // This reading ends the layer's share and starts Bullet's. The benchmark's own time per
    // iteration covers both steps together.
    const auto t1 = Clock::now();
    bullet.Step();
    const auto t2 = Clock::now();
    layerTime += t1 - t0;
    bulletTime += t2 - t1;
  }
  const double steps = static_cast<double>(state.iterations());
  const double layerUs = std::chrono::duration<double, std::micro>(layerTime).count() / steps;
  const double bulletUs = std::chrono::duration<double, std::micro>(bulletTime).count() / steps;
  state.counters["layer_us"] = layerUs;
  state.counters["bullet_us"] = bulletUs;
  // A layer step of 60 us beside a Bullet step of 40 us gives 1.5, half as much again.
  state.counters["ratio"] = layerUs / bulletUs;
}
BENCHMARK(BM_LayerOverBullet)->Unit(benchmark::kMicrosecond);

}  // namespace
