#include "platform/physics/Simulation.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"

namespace kt::physics {

using bullet::Pose;
using bullet::ToBt;
using bullet::ToGlm;

namespace {

struct WorldPose {
  glm::vec3 position;
  glm::quat rotation;
  glm::vec3 scale;
};

WorldPose PoseOf(const Transform& t, const glm::vec3& center) {
  return {t.TransformPoint(center), t.rotation(), t.lossyScale()};
}

// A pose with a NaN or an infinity in it (a heading gone infinite, say) would wreck Bullet's trees.
bool Finite(const glm::vec3& position, const glm::quat& rotation) {
  return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z) &&
         std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
         std::isfinite(rotation.w);
}

// Bullet's trees add and compare the corners of the boxes around shapes: a shape reaching beyond this (a
// scale or a place gone wild) would overflow them and wreck the trees, so it is kept out of the world.
constexpr float kFarthestReach = 1e6f;

bool WithinReach(const btCollisionShape& shape, const glm::vec3& position, const glm::quat& rotation) {
  if (!Finite(position, rotation)) return false;
  btVector3 min, max;
  shape.getAabb(Pose(position, rotation), min, max);
  for (int i = 0; i < 3; ++i)
    if (!(std::abs(min[i]) <= kFarthestReach && std::abs(max[i]) <= kFarthestReach)) return false;
  return true;
}

// Contacts average the two colliders' friction (or take the smaller, see FrictionCombine) and bounciness. A body's contacts come from its part
// shapes, a mesh's from its triangles (whose shapes carry no entry, so the object's entry answers).
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int) {
  const CallbackTime time;
  auto colliderOf = [](const btCollisionObjectWrapper* w) -> const Collider* {
    const auto* entry = static_cast<const ColliderEntry*>(w->getCollisionShape()->getUserPointer());
    if (!entry) entry = EntryOf(*w->getCollisionObject());
    return entry ? entry->collider : nullptr;
  };
  const Collider* ca = colliderOf(a);
  const Collider* cb = colliderOf(b);
  if (!ca || !cb) return false;
  const bool minimum = ca->frictionCombine() == Collider::FrictionCombine::Minimum ||
                       cb->frictionCombine() == Collider::FrictionCombine::Minimum;
  point.m_combinedFriction =
      minimum ? std::min(ca->friction(), cb->friction()) : (ca->friction() + cb->friction()) * 0.5f;
  point.m_combinedRestitution = (ca->bounciness() + cb->bounciness()) * 0.5f;
  return true;
}

// Bullet damps by v *= (1 - d)^dt; the game's drag divides by (1 + drag × dt) every step.
btScalar DampingFor(float drag, float dt) {
  if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
  return static_cast<btScalar>(1.0 - std::pow(1.0 + double(drag) * dt, -1.0 / dt));
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const CallbackTime time;
  struct Side {
    const BodyEntry* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
    bool inert = false;
  };
  auto describe = [](btBroadphaseProxy* proxy) {
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    Side side;
    if (const BodyEntry* body = BodyOf(object)) {
      side.body = body;
      side.dynamic = body->dynamic();
      side.inert = !body->solid();
    } else if (const ColliderEntry* entry = EntryOf(object)) {
      side.body = entry->body;
      side.trigger = entry->trigger;
    }
    return side;
  };
  const Side x = describe(a);
  const Side y = describe(b);
  if (x.inert || y.inert) return false;
  if (x.body == y.body) return false;  // two static things, or two pieces of one body
  return x.trigger || y.trigger || x.dynamic || y.dynamic;
}

namespace {

// The broadphase's pair table grows with the most pairs seen at once, and a park full of riders among
// rails meets a new most now and then mid-ride: it is grown to room for them at the start, by adding as
// many stand-in pairs and taking them out again (Bullet offers no other way to size it).
void MakeRoomForPairs(btOverlappingPairCache& pairs, btDispatcher& dispatcher) {
  constexpr int kSide = 48;  // kSide² pairs
  std::vector<btBroadphaseProxy> a(kSide), b(kSide);
  for (int i = 0; i < kSide; ++i) {
    a[i].m_uniqueId = i;
    b[i].m_uniqueId = kSide + i;
    a[i].m_collisionFilterGroup = b[i].m_collisionFilterGroup = btBroadphaseProxy::DefaultFilter;
    a[i].m_collisionFilterMask = b[i].m_collisionFilterMask = btBroadphaseProxy::AllFilter;
  }
  for (btBroadphaseProxy& x : a)
    for (btBroadphaseProxy& y : b) pairs.addOverlappingPair(&x, &y);
  for (btBroadphaseProxy& x : a)
    for (btBroadphaseProxy& y : b) pairs.removeOverlappingPair(&x, &y, &dispatcher);
}

}  // namespace

Simulation::Simulation(const glm::vec3& g) : gravity(g) {
  world.setGravity(ToBt(g));
  // Static colliders sleep and are refreshed only when their objects move.
  world.setForceUpdateAllAabbs(false);
  // Moving proxies look for their new pairs once per step, all together, instead of one by one as each moves.
  broadphase.m_deferedcollide = true;
  MakeRoomForPairs(*world.getPairCache(), dispatcher);
  castStack.reserve(256);
  // All contacts are solved as one group: sorting them into islands first keeps lists that grow with the
  // busiest step so far, and every rider is awake anyway.
  world.getSimulationIslandManager()->setSplitIslands(false);
  world.getPairCache()->setOverlapFilterCallback(&pairFilter);
  gContactAddedCallback = &CombineMaterials;
}

Simulation::~Simulation() = default;

ColliderEntry& Simulation::Add(Collider& collider) {
  if (collider.serial_ == 0) collider.serial_ = nextSerial++;
  colliders.push_back(std::make_unique<ColliderEntry>());
  ColliderEntry& entry = *colliders.back();
  entry.collider = &collider;
  Queue(entry);
  return entry;
}

void Simulation::Remove(ColliderEntry& entry) {
  Detach(entry);
  if (entry.pending) std::erase(pendingColliders, &entry);
  std::erase_if(colliders, [&](const auto& e) { return e.get() == &entry; });
}

void Simulation::Queue(ColliderEntry& entry) {
  if (entry.pending) return;
  entry.pending = true;
  pendingColliders.push_back(&entry);
}

void Simulation::Queue(BodyEntry& body) {
  if (body.dirty) return;
  body.dirty = true;
  dirtyBodies.push_back(&body);
}

BodyEntry& Simulation::Add(Rigidbody& rigidbody) {
  bodies.push_back(std::make_unique<BodyEntry>());
  BodyEntry& body = *bodies.back();
  body.rigidbody = &rigidbody;
  Queue(body);
  return body;
}

void Simulation::Remove(BodyEntry& body) {
  TakeOut(body);
  // Its colliders find their new place at the next flush: static, or part of a body further up.
  while (!body.parts.empty()) {
    ColliderEntry& part = *body.parts.back();
    Detach(part);
    Queue(part);
  }
  while (!body.followers.empty()) {
    ColliderEntry& follower = *body.followers.back();
    Detach(follower);
    Queue(follower);
  }
  if (body.dirty) std::erase(dirtyBodies, &body);
  if (body.body) {
    body.rigidbody->velocity_ = ToGlm(body.body->getLinearVelocity());
    body.rigidbody->angularVelocity_ = ToGlm(body.body->getAngularVelocity());
  }
  std::erase_if(bodies, [&](const auto& b) { return b.get() == &body; });
}

void Simulation::RequeueSubtree(const Rigidbody& rigidbody) {
  scratch.clear();
  rigidbody.gameObject().GetComponentsInChildren(scratch);
  for (Collider* c : scratch)
    if (c->entry_) Queue(*c->entry_);
}

Collider* Simulation::ColliderAt(const btCollisionObject& object, int index) const {
  if (const ColliderEntry* entry = EntryOf(object)) return entry->collider;
  const BodyEntry* body = BodyOf(object);
  if (!body || body->parts.empty()) return nullptr;
  if (!body->compound) return body->parts.front()->collider;
  if (index < 0 || index >= body->compound->getNumChildShapes()) return nullptr;
  const auto* part = static_cast<const ColliderEntry*>(body->compound->getChildShape(index)->getUserPointer());
  return part ? part->collider : nullptr;
}

void Simulation::AddObject(ColliderEntry& entry, int flags, const glm::vec3& position, const glm::quat& rotation) {
  entry.object = std::make_unique<btCollisionObject>();
  btCollisionObject& object = *entry.object;
  object.setCollisionShape(entry.shape.get());
  object.setCollisionFlags(flags | (entry.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
  object.setUserIndex(static_cast<int>(ObjectKind::Collider));
  object.setUserPointer(&entry);
  object.setWorldTransform(Pose(position, rotation));
  object.forceActivationState(entry.role == Role::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  world.addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  if (!entry.trigger) AddSolid(entry.solidLeaf, object);
}

void Simulation::AddSolid(btDbvtNode*& leaf, btCollisionObject& object) {
  btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  leaf = solids.insert(btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax), proxy);
  ++solidsAdded_;
}

void Simulation::MoveSolid(btDbvtNode* leaf, const btCollisionObject& object) {
  if (!leaf) return;
  const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
  btDbvtVolume box = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
  // A box that still fits its leaf stays as it is; one that left it goes in a little grown.
  solids.update(leaf, box, 0.05f);
}

void Simulation::RemoveSolid(btDbvtNode*& leaf) {
  if (!leaf) return;
  solids.remove(leaf);
  leaf = nullptr;
}

void Simulation::FollowSolids() {
  for (auto& body : bodies) {
    if (body->inWorld) MoveSolid(body->solidLeaf, *body->body);
    for (const ColliderEntry* follower : body->followers) MoveSolid(follower->solidLeaf, *follower->object);
  }
  if (solidsAdded_ > 16) {
    solids.optimizeTopDown();
    solidsAdded_ = 0;
  }
}

void Simulation::Detach(ColliderEntry& entry) {
  switch (entry.role) {
    case Role::Static:
      RemoveSolid(entry.solidLeaf);
      world.removeCollisionObject(entry.object.get());
      std::erase(statics, &entry);
      break;
    case Role::Follower:
      RemoveSolid(entry.solidLeaf);
      world.removeCollisionObject(entry.object.get());
      std::erase(entry.body->followers, &entry);
      break;
    case Role::Part:
      // The body's shape still holds this part's shape: out of the world until it is rebuilt.
      TakeOut(*entry.body);
      std::erase(entry.body->parts, &entry);
      Queue(*entry.body);
      break;
    case Role::None:
      break;
  }
  entry.role = Role::None;
  entry.body = nullptr;
  entry.object.reset();
  entry.shape.reset();
}

void Simulation::Attach(ColliderEntry& entry) {
  Collider& collider = *entry.collider;
  BodyEntry* body = nullptr;
  for (GameObject* o = &collider.gameObject(); o && !body; o = o->parent())
    if (Rigidbody* rb = o->GetComponent<Rigidbody>(); rb && rb->entry_) body = rb->entry_;

  const WorldPose pose = PoseOf(collider.transform(), collider.shapeCenter());
  entry.scale = pose.scale;
  entry.trigger = collider.isTrigger();
  entry.shape = collider.CreateShape(pose.scale);
  if (!entry.shape) return;
  if (!WithinReach(*entry.shape, pose.position, pose.rotation)) {
    Log("The collider of " + collider.gameObject().name() + " reaches beyond what the physics handles; it stays out");
    entry.shape.reset();
    return;
  }
  entry.shape->setUserPointer(&entry);

  if (!body) {
    entry.role = Role::Static;
    entry.position = pose.position;
    entry.rotation = pose.rotation;
    AddObject(entry, btCollisionObject::CF_STATIC_OBJECT, pose.position, pose.rotation);
    statics.push_back(&entry);
    for (Transform* t = &collider.transform(); t; t = t->parent()) t->Watch();
  } else if (entry.trigger || !entry.shape->isConvex()) {
    entry.role = Role::Follower;
    entry.body = body;
    AddObject(entry, btCollisionObject::CF_KINEMATIC_OBJECT, pose.position, pose.rotation);
    body->followers.push_back(&entry);
  } else {
    entry.role = Role::Part;
    entry.body = body;
    TakeOut(*body);
    body->parts.push_back(&entry);
    Queue(*body);
  }
}

void Simulation::TakeOut(BodyEntry& body) {
  if (!body.inWorld) return;
  RemoveSolid(body.solidLeaf);
  world.removeRigidBody(body.body.get());
  body.inWorld = false;
}

void Simulation::Rebuild(BodyEntry& body) {
  TakeOut(body);
  Rigidbody& rb = *body.rigidbody;
  const Transform& t = rb.transform();
  body.position = t.position();
  body.rotation = t.rotation();
  body.scale = t.lossyScale();
  const btTransform objectPose = Pose(body.position, body.rotation);
  const btTransform toObject = objectPose.inverse();

  PlaceParts(body, toObject);

  btCollisionShape* shape = &placeholder;
  body.offset = btTransform::getIdentity();
  body.compound.reset();
  if (body.parts.size() == 1) {
    shape = body.parts.front()->shape.get();
    body.offset = body.parts.front()->partPose;
  } else if (body.parts.size() > 1) {
    body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.parts.size()));
    for (ColliderEntry* part : body.parts) body.compound->addChildShape(part->partPose, part->shape.get());
    shape = body.compound.get();
  }

  const bool wasKinematic = body.kinematic;
  body.kinematic = rb.isKinematic();
  const btScalar mass = body.kinematic ? 0.0f : rb.mass();
  const btVector3 inertia = InertiaOf(body, *shape);
  if (!body.body) {
    body.body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
    body.body->setUserIndex(static_cast<int>(ObjectKind::Body));
    body.body->setUserPointer(&body);
    body.body->setLinearVelocity(ToBt(rb.velocity_));
    body.body->setAngularVelocity(ToBt(rb.angularVelocity_));
  } else {
    body.body->setCollisionShape(shape);
    body.body->setMassProps(mass, inertia);
    body.body->updateInertiaTensor();
    if (wasKinematic && !body.kinematic) {
      // The velocity Bullet derived from the object's moves is no velocity of a released body.
      body.body->setLinearVelocity(btVector3(0, 0, 0));
      body.body->setAngularVelocity(btVector3(0, 0, 0));
    }
  }
  // Mass 0 marks a body static; a kinematic one must stay a moving object.
  int flags = body.body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  flags &= ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (body.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.body->setCollisionFlags(flags);
  const btTransform bodyPose = objectPose * body.offset;
  body.body->setWorldTransform(bodyPose);
  body.body->setInterpolationWorldTransform(bodyPose);
  body.body->setFlags(body.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // Sleeping bodies would stop reporting their triggers; riders are never still for long anyway.
  body.body->forceActivationState(DISABLE_DEACTIVATION);
  ApplySettings(body);
  world.addRigidBody(body.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  body.inWorld = true;
  if (body.solid()) AddSolid(body.solidLeaf, *body.body);
}

bool Simulation::ShapeServes(const Collider& collider, const glm::vec3& built, const glm::vec3& scale) {
  return scale == built || (collider.mirrorSymmetric() && glm::abs(scale) == glm::abs(built));
}

void Simulation::PlaceParts(BodyEntry& body, const btTransform& toObject) {
  body.childParts = false;
  for (ColliderEntry* part : body.parts) {
    const WorldPose pose = PoseOf(part->collider->transform(), part->collider->shapeCenter());
    if (!ShapeServes(*part->collider, part->scale, pose.scale)) {
      part->shape = part->collider->CreateShape(pose.scale);  // primitives always have a volume
      part->shape->setUserPointer(part);
    }
    part->scale = pose.scale;
    part->partPose = toObject * Pose(pose.position, pose.rotation);
    body.childParts |= &part->collider->gameObject() != &body.rigidbody->gameObject();
  }
}

btVector3 Simulation::InertiaOf(const BodyEntry& body, const btCollisionShape& shape) const {
  btVector3 inertia(0, 0, 0);
  if (!body.kinematic) shape.calculateLocalInertia(body.rigidbody->mass(), inertia);
  return inertia;
}

bool Simulation::PartShapesServe(const BodyEntry& body) const {
  for (const ColliderEntry* part : body.parts)
    if (!ShapeServes(*part->collider, part->scale, part->collider->transform().lossyScale())) return false;
  return true;
}

void Simulation::Repose(BodyEntry& body) {
  const Transform& t = body.rigidbody->transform();
  body.position = t.position();
  body.rotation = t.rotation();
  body.scale = t.lossyScale();
  const btTransform objectPose = Pose(body.position, body.rotation);
  PlaceParts(body, objectPose.inverse());
  btCollisionShape* shape = body.body->getCollisionShape();
  if (body.compound) {
    for (int i = 0; i < body.compound->getNumChildShapes(); ++i)
      body.compound->updateChildTransform(i, body.parts[static_cast<size_t>(i)]->partPose, false);
    body.compound->recalculateLocalAabb();
  } else if (body.parts.size() == 1) {
    body.offset = body.parts.front()->partPose;
  }
  if (!body.kinematic) {
    body.body->setMassProps(body.rigidbody->mass(), InertiaOf(body, *shape));
    body.body->updateInertiaTensor();
  }
  const btTransform bodyPose = objectPose * body.offset;
  body.body->setWorldTransform(bodyPose);
  body.body->setInterpolationWorldTransform(bodyPose);
}

void Simulation::ApplySettings(BodyEntry& body) {
  const Rigidbody& rb = *body.rigidbody;
  btRigidBody& b = *body.body;
  b.setGravity(rb.useGravity() && !body.kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
  b.setDamping(DampingFor(rb.drag(), stepLength), DampingFor(rb.angularDrag(), stepLength));
  if (rb.freezeRotation()) {
    b.setAngularFactor(0.0f);
    b.setAngularVelocity(btVector3(0, 0, 0));
  } else {
    b.setAngularFactor(1.0f);
  }
}

void Simulation::SetGravity(const glm::vec3& g) {
  gravity = g;
  world.setGravity(ToBt(g));
  for (auto& body : bodies)
    if (body->body) ApplySettings(*body);
}

void Simulation::Flush() {
  if (Transform::watchedRevision() != seenRevision) SyncStatics();
  for (ColliderEntry* entry : pendingColliders) {
    entry->pending = false;
    Detach(*entry);
    Attach(*entry);
  }
  pendingColliders.clear();
  for (BodyEntry* body : dirtyBodies) {
    body->dirty = false;
    Rebuild(*body);
  }
  dirtyBodies.clear();
}

void Simulation::SyncStatics() {
  seenRevision = Transform::watchedRevision();
  for (ColliderEntry* entry : statics) {
    const Collider& collider = *entry->collider;
    // A reparented object has new ancestors to watch.
    for (Transform* t = &collider.transform(); t; t = t->parent()) t->Watch();
    const WorldPose pose = PoseOf(collider.transform(), collider.shapeCenter());
    const bool moved = (pose.position != entry->position || pose.rotation != entry->rotation) &&
                       Finite(pose.position, pose.rotation);
    if (!ShapeServes(collider, entry->scale, pose.scale) ||
        (moved && !WithinReach(*entry->shape, pose.position, pose.rotation))) {
      Queue(*entry);  // a new shape, built (or refused) by the caller's flush
    } else if (moved) {
      entry->scale = pose.scale;
      entry->position = pose.position;
      entry->rotation = pose.rotation;
      entry->object->setWorldTransform(Pose(pose.position, pose.rotation));
      world.updateSingleAabb(entry->object.get());
      MoveSolid(entry->solidLeaf, *entry->object);
    }
  }
}

bool Simulation::PartsMoved(const BodyEntry& body, const glm::vec3& position, const glm::quat& rotation) const {
  // Poses derived through the body's own pose carry rounding noise: compare with a small tolerance.
  auto near = [](const btTransform& a, const btTransform& b) {
    return a.getOrigin().distance2(b.getOrigin()) < 1e-10f &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-6f;
  };
  const btTransform toObject = Pose(position, rotation).inverse();
  for (const ColliderEntry* part : body.parts) {
    if (&part->collider->gameObject() == &body.rigidbody->gameObject()) continue;
    const WorldPose pose = PoseOf(part->collider->transform(), part->collider->shapeCenter());
    if (pose.scale != part->scale || !near(toObject * Pose(pose.position, pose.rotation), part->partPose)) return true;
  }
  return false;
}

void Simulation::SyncBodies() {
  for (auto& entry : bodies) {
    BodyEntry& body = *entry;
    Rigidbody& rb = *body.rigidbody;
    const Transform& t = rb.transform();
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    // A broken pose is not taken over: the body carries on from its last good one and puts it back.
    const bool finite = Finite(position, rotation);
    const bool moved = finite && (position != body.position || rotation != body.rotation);
    if (finite && (t.lossyScale() != body.scale || (body.childParts && PartsMoved(body, position, rotation)))) {
      // A mirror or a moved part keeps the body and its shapes where it can: a rebuild allocates.
      if (PartShapesServe(body)) {
        Repose(body);
      } else {
        Rebuild(body);
      }
    } else if (moved) {
      body.position = position;
      body.rotation = rotation;
      const btTransform pose = Pose(position, rotation) * body.offset;
      body.body->setWorldTransform(pose);
      // A kinematic body keeps its previous pose there, so that Bullet derives its velocity from the move.
      if (body.dynamic()) body.body->setInterpolationWorldTransform(pose);
    }
    if (body.dynamic() && rb.force_ != glm::vec3(0.0f)) body.body->applyCentralForce(ToBt(rb.force_));
    rb.force_ = glm::vec3(0.0f);

    for (ColliderEntry* follower : body.followers) {
      const WorldPose pose = PoseOf(follower->collider->transform(), follower->collider->shapeCenter());
      if (!ShapeServes(*follower->collider, follower->scale, pose.scale)) {
        Queue(*follower);
      } else if (Finite(pose.position, pose.rotation)) {
        follower->scale = pose.scale;
        follower->object->setWorldTransform(Pose(pose.position, pose.rotation));
      }
    }
  }
  if (!pendingColliders.empty()) Flush();
}

void Simulation::WriteBack() {
  for (auto& entry : bodies) {
    BodyEntry& body = *entry;
    if (!body.dynamic()) continue;
    const btTransform objectPose = body.body->getWorldTransform() * body.offset.inverse();
    Rigidbody& rb = *body.rigidbody;
    Transform& t = rb.transform();
    t.SetPosition(ToGlm(objectPose.getOrigin()));
    if (!rb.freezeRotation() || !Finite(t.position(), t.rotation())) t.SetRotation(ToGlm(objectPose.getRotation()));
    body.position = t.position();
    body.rotation = t.rotation();
    // Queries between steps see the body where it now is.
    world.updateSingleAabb(body.body.get());
  }
}

void Simulation::CollectTriggers() {
  auto isTrigger = [](const btCollisionObject* o) {
    const ColliderEntry* entry = EntryOf(*o);
    return entry && entry->trigger;
  };
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    if (!isTrigger(m.getBody0()) && !isTrigger(m.getBody1())) continue;
    for (int j = 0; j < m.getNumContacts(); ++j) {
      const btManifoldPoint& point = m.getContactPoint(j);
      if (point.getDistance() > 0.0f) continue;  // kept for a while by Bullet, but apart
      Collider* a = ColliderAt(*m.getBody0(), point.m_index0);
      Collider* b = ColliderAt(*m.getBody1(), point.m_index1);
      if (a && b) triggers.Add(*a, *b);
    }
  }
}

void Simulation::Step(float dt) {
  if (dt != stepLength) {
    stepLength = dt;
    for (auto& body : bodies)
      if (body->body) ApplySettings(*body);
  }
  Flush();
  SyncBodies();
  triggers.Begin();  // the dispatcher reports the step's overlaps as it finds them
  const auto bulletStart = std::chrono::steady_clock::now();
  const double callbacksBefore = CallbackTime::total;
  world.stepSimulation(dt, 0, dt);
  bulletSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - bulletStart).count() -
                   (CallbackTime::total - callbacksBefore);
  WriteBack();
  FollowSolids();
  CollectTriggers();
  triggers.Deliver();
}

}  // namespace kt::physics
