/*
 * Runs the life of one scene, from creating or copying object trees through the frame loop to the
 * deferred deletes. The trees under roots_ own the objects, while flat lists in creation order
 * hold raw pointers for searches and per-frame hooks. A component passes through Register, then
 * RefreshEnabled for waking and enabling, then RunStarts, and only after that does RunHook call
 * it. Destruction first sets flags, and EndFrame later runs the last callbacks and frees memory.
 * In between, the hook lists are only appended to or nulled, so a running pass keeps its
 * positions.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/scene/CloneMap.h"

namespace kt {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  // Systems may hold pointers into objects' components: drop the objects first, without callbacks.
  delayed_.clear();
  roots_.clear();
  systems_.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  if (parent) return parent->AddChild(std::move(name));
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject& ref = *object;
  roots_.push_back(std::move(object));
  ref.JoinScene(this);
  return ref;
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
  return InstantiateCopy(original, parent, nullptr);
}

GameObject& Scene::Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                               GameObject* parent) {
  const Pose pose{position, rotation};
  return InstantiateCopy(original, parent, &pose);
}

// The copy is linked to its parent, posed and given its active flag before WakeTree, because
// RefreshEnabled reads that flag and Awake may read the pose. `ref` stays good after the moves, as
// they hand over the pointer and not the object.
GameObject& Scene::InstantiateCopy(const GameObject& original, GameObject* parent, const Pose* pose) {
  CloneMap map;
  std::unique_ptr<GameObject> copy = original.CloneTree(map);
  GameObject& ref = *copy;
  copy->parent_ = parent;
  if (parent) {
    parent->children_.push_back(std::move(copy));
  } else {
    roots_.push_back(std::move(copy));
  }
  if (pose) {
    ref.transform().SetPosition(pose->position);
    ref.transform().SetRotation(pose->rotation);
  }
  ref.UpdateActiveInHierarchy();
  ref.JoinScene(this);
  WakeTree(ref);
  return ref;
}

// Gathers the components before waking any, since an Awake or OnEnable may add components or
// children to the very vectors the search walks.
void Scene::WakeTree(GameObject& root) {
  std::vector<Component*> all;
  root.GetComponentsInChildren(all);
  for (Component* c : all) RefreshEnabled(*c);
}

void Scene::Register(Component& component) {
  components_.push_back(&component);
  const unsigned hooks = component.declaredHooks();
  if (hooks & Component::kFixedUpdateHook) fixedUpdaters_.push_back(&component);
  if (hooks & Component::kUpdateHook) updaters_.push_back(&component);
  if (hooks & Component::kLateUpdateHook) lateUpdaters_.push_back(&component);
  pendingStart_.push_back(&component);
  startsDue_ = true;
}

// Brings a component's callbacks in line with its flags and does nothing when they already agree.
// Awake runs once, the first time the object is active, even if the component itself is disabled.
// enabledState_ is written before each callback, so a nested call from inside one sees the new
// state and does not repeat it.
void Scene::RefreshEnabled(Component& c) {
  if (!c.owner_->activeInHierarchy_ || c.destroyed_) {
    if (c.enabledState_) {
      c.enabledState_ = false;
      c.OnDisable();
    }
    return;
  }
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Awake may have disabled, deactivated or destroyed the component, so the flags are read again
  // here.
  const bool on = c.enabled_ && c.owner_->activeInHierarchy_ && !c.destroyed_;
  if (on == c.enabledState_) return;
  c.enabledState_ = on;
  if (on) {
    startsDue_ = true;
    c.OnEnable();
  } else {
    c.OnDisable();
  }
}

// Marks the whole subtree at once, so searches skip it from now on, but queues only its top. An
// object already marked is not queued twice.
void Scene::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  std::function<void(GameObject&)> mark = [&](GameObject& o) {
    o.destroyed_ = true;
    for (auto& child : o.children_) mark(*child);
  };
  mark(object);
  pendingDestroy_.push_back(&object);
}

GameObject* Scene::Find(const std::string& name) const {
  for (GameObject* o : objects_)
    if (o && !o->destroyed_ && o->activeInHierarchy_ && o->name_ == name) return o;
  return nullptr;
}

bool Scene::HasObjectNamed(const std::string& name) const {
  return std::any_of(objects_.begin(), objects_.end(),
                     [&](const GameObject* o) { return o && !o->destroyed_ && o->name_ == name; });
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
  for (GameObject* o : objects_)
    if (o && !o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o;
  return nullptr;
}

void Scene::ForEachWithTag(const std::string& tag, const std::function<void(GameObject&)>& visit) const {
  // Indexing, with the size read again each round, tolerates objects_ growing during a visit; a
  // matching object added then is visited too.
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i];
    if (o && !o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) visit(*o);
  }
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> found;
  ForEachWithTag(tag, [&](GameObject& o) { found.push_back(&o); });
  return found;
}

void Scene::RunStarts() {
  if (!startsDue_) return;
  // Cleared before the loop, so that a Start which adds or enables a component can set it again
  // for the next call.
  startsDue_ = false;
  startReady_.clear();
  startWaiting_.clear();
  startReady_.swap(pendingStart_);
  for (Component* c : startReady_) {
    if (c->destroyed_) continue;
    if (!c->isActiveAndEnabled()) {
      startWaiting_.push_back(c);
      continue;
    }
    c->started_ = true;
    c->Start();
  }
  // Components created by a Start call joined pendingStart_ meanwhile; keep them and the waiting ones.
  startWaiting_.insert(startWaiting_.end(), pendingStart_.begin(), pendingStart_.end());
  // Waiting components go ahead of new ones: with A inactive and B creating C in its Start, the
  // list ends as A, C.
  pendingStart_.swap(startWaiting_);
}

// Puts the fixed clock in place of the frame clock while the step runs, so hooks read step values
// from time and deltaTime, and an Invoke made here counts its delay from fixedTime.
void Scene::FixedStep() {
  time_.inFixedStep = true;
  const double frameTime = time_.time;
  const float frameDelta = time_.deltaTime;
  time_.fixedTime += time_.fixedDeltaTime;
  time_.time = time_.fixedTime;
  time_.deltaTime = time_.fixedDeltaTime;
  RunHook(fixedUpdaters_, &Component::FixedUpdate);
  for (auto& s : systems_) s.system->FixedStep(time_.fixedDeltaTime);
  time_.time = frameTime;
  time_.deltaTime = frameDelta;
  time_.inFixedStep = false;
}

void Scene::Tick(float frameSeconds) {
  const float real = std::clamp(frameSeconds, 0.0f, Time::kMaximumDeltaTime);
  const float dt = real * time_.timeScale;
  time_.unscaledDeltaTime = real;
  time_.unscaledTime += real;
  RunStarts();
  // With a fixed step of 0.02 and both clocks at 1.00, a scaled frame of 0.05 gives a target of
  // 1.05: steps run to 1.02 and 1.04, and the remaining 0.01 counts towards the next frame.
  const double target = time_.time + dt;
  // The small tolerance keeps frames of exactly 1/60 s from losing a step to rounding.
  while (time_.fixedTime + time_.fixedDeltaTime <= target + 1e-6) {
    FixedStep();
    RunStarts();
  }
  time_.time = target;
  time_.deltaTime = dt;

  // Components made by an Update wait for the next frame, also for their LateUpdate.
  const size_t lateCount = lateUpdaters_.size();
  RunHook(updaters_, &Component::Update);
  for (auto& s : systems_) s.system->FrameUpdate(dt);
  RunHook(lateUpdaters_, &Component::LateUpdate, lateCount);
  RunDelayedCalls();
  ++time_.frameCount;
}

void Scene::RunHook(const std::vector<Component*>& hooked, void (Component::*hook)(), size_t count) {
  // Components made by a hook wait for the next pass: only those there when it began are visited.
  count = std::min(count, hooked.size());
  for (size_t i = 0; i < count; ++i) {
    Component* c = hooked[i];
    if (c && c->started_ && c->isActiveAndEnabled()) (c->*hook)();
  }
}

void Scene::Invoke(Component& owner, const std::string& name, float delaySeconds, std::function<void()> action) {
  delayed_.push_back({&owner, name, time_.time + std::max(0.0f, delaySeconds), delayedOrder_++, std::move(action)});
}

void Scene::CancelInvoke(const Component& owner, const std::string* name) {
  std::erase_if(delayed_, [&](const DelayedCall& d) { return d.owner == &owner && (!name || d.name == *name); });
}

bool Scene::IsInvoking(const Component& owner, const std::string& name) const {
  return std::any_of(delayed_.begin(), delayed_.end(),
                     [&](const DelayedCall& d) { return d.owner == &owner && d.name == name; });
}

void Scene::RunDelayedCalls() {
  // Calls scheduled while this runs wait for the next frame, even with no delay.
  const long lastOrder = delayedOrder_;
  // Searches afresh after each call, because an action may schedule or cancel others. The earliest
  // due runs first and ties keep scheduling order: dues of 1.0, 1.0 and 0.5 run as third, first,
  // second.
  for (;;) {
    auto due = delayed_.end();
    for (auto it = delayed_.begin(); it != delayed_.end(); ++it) {
      if (it->order >= lastOrder || it->due > time_.time + 1e-9) continue;
      if (due == delayed_.end() || it->due < due->due) due = it;
    }
    if (due == delayed_.end()) return;
    // Moved out and erased before it runs, so the action may change delayed_ freely and no longer
    // counts as pending.
    std::function<void()> action = std::move(due->action);
    delayed_.erase(due);
    action();
  }
}

void Scene::ForgetComponent(Component& c) {
  if (c.enabledState_) {
    c.enabledState_ = false;
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  for (auto& s : systems_) s.system->OnComponentDestroyed(c);
  // Comes after OnDestroy, so calls scheduled by the last callbacks are dropped too and none keeps
  // a pointer to the dead component.
  CancelInvoke(c, nullptr);
  for (auto* list : {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
    std::replace(list->begin(), list->end(), &c, static_cast<Component*>(nullptr));
  std::erase(pendingStart_, &c);
}

// Runs the callbacks of the whole tree, children first, and frees nothing, so every object in it
// still exists while they run.
void Scene::DestroyNow(GameObject& object) {
  for (auto& child : object.children_) DestroyNow(*child);
  for (auto& c : object.components_) ForgetComponent(*c);
  std::replace(objects_.begin(), objects_.end(), &object, static_cast<GameObject*>(nullptr));
}

void Scene::EndFrame() {
  std::vector<std::function<void()>> work;
  work.swap(endOfFrame_);
  for (auto& w : work) w();

  std::vector<Component*> components;
  components.swap(pendingComponentDestroy_);
  for (Component* c : components) {
    GameObject& owner = *c->owner_;
    // Components of a queued object are left to DestroyNow, which would otherwise meet them after
    // their removal.
    if (std::find(pendingDestroy_.begin(), pendingDestroy_.end(), &owner) != pendingDestroy_.end()) continue;
    ForgetComponent(*c);
    std::erase_if(owner.components_, [c](auto& p) { return p.get() == c; });
  }

  std::vector<GameObject*> objects;
  // Taken only now, so objects destroyed by the component callbacks above still go this frame;
  // those destroyed from here on wait for the next EndFrame.
  objects.swap(pendingDestroy_);
  for (GameObject* o : objects) {
    // A child destroyed together with its parent is already gone.
    bool underDestroyedParent = false;
    // Destroying a child and then its parent queues both. The child is skipped here and gets its
    // callbacks once, through the parent's DestroyNow.
    for (GameObject* p = o->parent_; p; p = p->parent_)
      if (std::find(objects.begin(), objects.end(), p) != objects.end()) underDestroyedParent = true;
    if (underDestroyedParent) continue;
    DestroyNow(*o);
    o->DetachFromParent();  // the returned owner deletes the tree
  }
  if (!objects.empty() || !components.empty()) {
    for (auto* list : {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_}) std::erase(*list, nullptr);
    std::erase(objects_, nullptr);
  }
}

}  // namespace kt
