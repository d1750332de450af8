#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSystem.h"
#include "platform/scene/Time.h"

namespace kt {

// One loaded scene: its objects, its clocks, its delayed calls and its systems.
//
// Work inside one frame (Tick): pending Start calls; as many fixed steps as the accumulated scaled time asks
// (each: FixedUpdate of every active component in creation order, then every system's FixedStep, which
// includes physics and its trigger reports); Update of every component; systems' FrameUpdate; LateUpdate;
// delayed calls that are due. The caller then draws and calls EndFrame, which runs end-of-frame work and the
// deferred destroys.
class Scene {
 public:
  explicit Scene(std::string name = "Scene");
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // A deep copy of `original` (a template outside any scene, or an object of this scene) with its
  // components, placed under `parent` or at the root.
  GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject& Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                          GameObject* parent = nullptr);
  // Destroys the object and its children at the end of the frame.
  void Destroy(GameObject& object);

  // Active objects only, searched in creation order.
  GameObject* Find(const std::string& name) const;
  // Whether any object, active or not, has the name.
  bool HasObjectNamed(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  // Calls `visit` for every active object with the tag, in creation order, without building a list.
  void ForEachWithTag(const std::string& tag, const std::function<void(GameObject&)>& visit) const;
  template <class T>
  T* FindObjectOfType() const {
    for (Component* c : components_)
      if (c && !c->destroyed_ && c->owner_->activeInHierarchy())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

  // The scene's system of type T, created on first use.
  template <class T>
  T& System() {
    for (auto& s : systems_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T&>(*s.system);
    auto system = std::make_unique<T>(*this);
    T& ref = *system;
    systems_.push_back({std::type_index(typeid(T)), std::move(system)});
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    for (auto& s : systems_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.system.get());
    return nullptr;
  }

  // Runs one frame of `frameSeconds` real time (clamped, then scaled by the time scale).
  void Tick(float frameSeconds);
  // Runs end-of-frame callbacks (registered for this frame only), then the deferred destroys.
  void EndFrame();
  void AtEndOfFrame(std::function<void()> work) { endOfFrame_.push_back(std::move(work)); }

  // Delayed calls, normally reached through Component::Invoke.
  void Invoke(Component& owner, const std::string& name, float delaySeconds, std::function<void()> action);
  void CancelInvoke(const Component& owner, const std::string* name);
  bool IsInvoking(const Component& owner, const std::string& name) const;

 private:
  friend class GameObject;
  friend class Component;
  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<SceneSystem> system;
  };
  struct DelayedCall {
    Component* owner;
    std::string name;
    double due;
    long order;
    std::function<void()> action;
  };

  void Register(Component& component);
  void RefreshEnabled(Component& component);
  void RunStarts();
  void FixedStep();
  // Calls `hook` on the first `count` components of `hooked` that are started, active and enabled.
  void RunHook(const std::vector<Component*>& hooked, void (Component::*hook)(), size_t count = SIZE_MAX);
  void RunDelayedCalls();
  void DestroyNow(GameObject& object);
  void ForgetComponent(Component& component);
  void WakeTree(GameObject& root);
  struct Pose {
    glm::vec3 position;
    glm::quat rotation;
  };
  // Both Instantiate forms: the copy is placed under `parent` and, with a `pose`, set there before it joins
  // the scene, so its components wake where it stands.
  GameObject& InstantiateCopy(const GameObject& original, GameObject* parent, const Pose* pose);

  std::string name_;
  Time time_;
  double accumulator_ = 0.0;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<GameObject*> objects_;    // creation order; null where destroyed, compacted at EndFrame
  std::vector<Component*> components_;  // creation order; null where destroyed, compacted at EndFrame
  // The components that declare each hook, in creation order; null where destroyed, compacted at EndFrame.
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<Component*> pendingStart_;
  // Set when a component joins or becomes active-and-enabled: only then can one more Start be due.
  bool startsDue_ = false;
  // Scratch lists of RunStarts, kept so that components waiting on inactive objects cost no allocation.
  std::vector<Component*> startReady_, startWaiting_;
  std::vector<SystemEntry> systems_;
  std::vector<DelayedCall> delayed_;
  long delayedOrder_ = 0;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  std::vector<std::function<void()>> endOfFrame_;
};

}  // namespace kt
