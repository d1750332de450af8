/*
 * Maintains the tree of scene objects: each object owns its components and children, while parent,
 * owner and scene are plain back pointers. Changes in activity or components reach the scene
 * through Register and RefreshEnabled, but only once the object is in one; until then just the
 * flags and the tree change. Cloning copies a subtree outside any scene, then points its links at
 * the copies.
 */
#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Scene.h"

namespace kt {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

Transform& Component::transform() const { return owner_->transform(); }
// Needs an owner that is in a scene, and so do Invoke, CancelInvoke and IsInvoking, which go
// through here.
Scene& Component::scene() const { return *owner_->scene(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_ && owner_->scene_) owner_->scene_->RefreshEnabled(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy_;
}

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> action) {
  scene().Invoke(*this, name, delaySeconds, std::move(action));
}
void Component::CancelInvoke(const std::string& name) { scene().CancelInvoke(*this, &name); }
void Component::CancelInvoke() { scene().CancelInvoke(*this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return scene().IsInvoking(*this, name); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
  // Reads the parent's flag, so the walk must go from the top down. An active child of an inactive
  // parent gets false here but keeps its activeSelf_ for when the parent returns.
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    if (scene_)
      for (auto& c : components_) scene_->RefreshEnabled(*c);
  }
  for (auto& child : children_) child->UpdateActiveInHierarchy();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  // Asked of the finished component, so the virtual call gives the concrete class's answer; clones
  // bypass Attach and copy the flag instead.
  component->hearsTriggers_ = (component->declaredHooks() & Component::kTriggerHook) != 0;
  Component& ref = *component;
  components_.push_back(std::move(component));
  if (scene_) {
    scene_->Register(ref);
    scene_->RefreshEnabled(ref);
  }
}

void GameObject::JoinScene(Scene* scene) {
  scene_ = scene;
  scene->objects_.push_back(this);
  for (auto& c : components_) scene->Register(*c);
  for (auto& child : children_) child->JoinScene(scene);
}

GameObject& GameObject::AddChild(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name));
  GameObject& ref = *child;
  child->parent_ = this;
  children_.push_back(std::move(child));
  ref.UpdateActiveInHierarchy();
  if (scene_) ref.JoinScene(scene_);
  return ref;
}

// Hands ownership to the caller, who must store it or the object dies with the returned pointer.
// Without a parent, the object must be among its scene's roots.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // World values are read while the old parent still applies.
  const glm::vec3 position = transform_.position();
  const glm::quat rotation = transform_.rotation();
  const glm::vec3 scale = transform_.lossyScale();
  std::unique_ptr<GameObject> self = DetachFromParent();
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  transform_.Changed();
  if (worldPositionStays) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
    // Local scale is world scale over the new parent's, per axis: 6 under a parent of 2 gives 3.
    // Where the parent's is 0, the world value is used undivided.
    const glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1.0f);
    transform_.SetLocalScale(glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                       parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                       parentScale.z != 0 ? scale.z / parentScale.z : scale.z));
  }
  UpdateActiveInHierarchy();
}

GameObject* GameObject::FindChild(const std::string& path) const {
  const size_t slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name_ != head || child->destroyed_) continue;
    if (slash == std::string::npos) return child.get();
    // For "arm/hand", a first "arm" without a "hand" does not end the search; the next sibling
    // named "arm" is tried.
    if (GameObject* found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  // Starts at the object itself, so an object counts as its own child.
  for (const GameObject* p = this; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

void GameObject::DestroyComponent(Component& component) {
  if (component.destroyed_) return;
  // Set before the refresh, so isActiveAndEnabled is already false; the component stays in
  // components_ while it is queued with the scene.
  component.destroyed_ = true;
  if (scene_) {
    scene_->RefreshEnabled(component);
    scene_->pendingComponentDestroy_.push_back(&component);
  }
}

std::unique_ptr<GameObject> GameObject::CloneNode(CloneMap& map) const {
  auto copy = std::make_unique<GameObject>(name_);
  copy->tag_ = tag_;
  copy->layer_ = layer_;
  copy->activeSelf_ = activeSelf_;
  copy->transform_.SetLocalPosition(transform_.localPosition());
  copy->transform_.SetLocalRotation(transform_.localRotation());
  copy->transform_.SetLocalScale(transform_.localScale());
  map.Add(this, copy.get());
  map.Add(&transform_, &copy->transform_);
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    // Of Component's own fields the copy takes enabled_, hearsTriggers_ and links_; awoken_ and
    // started_ begin false, so its life starts afresh.
    std::unique_ptr<Component> cc = c->Clone();
    cc->owner_ = copy.get();
    map.Add(c.get(), cc.get());
    copy->components_.push_back(std::move(cc));
  }
  for (const auto& child : children_) {
    if (child->destroyed_) continue;
    std::unique_ptr<GameObject> cc = child->CloneNode(map);
    cc->parent_ = copy.get();
    copy->children_.push_back(std::move(cc));
  }
  return copy;
}

std::unique_ptr<GameObject> GameObject::CloneTree(CloneMap& map) const {
  std::unique_ptr<GameObject> root = CloneNode(map);
  std::vector<Component*> all;
  root->GetComponentsInChildren(all);
  // Links wait until the whole tree is copied, since one may point at a part cloned later; targets
  // outside the tree stay as they are.
  for (Component* c : all) c->links_.RemapAll(c, map);
  root->UpdateActiveInHierarchy();
  return root;
}

}  // namespace kt
