#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/scene/LinkTable.h"

namespace kt {

class Collider;
class CloneMap;
class GameObject;
class Scene;
class Transform;

// Game behaviour attached to a scene object. The scene calls the hooks:
//   Awake      once, when the component first becomes part of an active object in a scene
//   OnEnable / OnDisable   whenever it becomes active-and-enabled or stops being so
//   Start      once, before its first FixedUpdate or Update
//   FixedUpdate  every fixed physics step (0.02 s of scene time), before the physics step
//   Update / LateUpdate  every frame
//   OnTrigger*   after the physics step, for trigger contacts of colliders on the same object
//   OnDestroy  when the object (or the component) is destroyed
class Component {
 public:
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Calls `action` after `delaySeconds` of scene time, under `name`, so that it can be cancelled.
  void Invoke(const std::string& name, float delaySeconds, std::function<void()> action);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}

  // The per-step and per-frame hooks a concrete class declares: the scene calls only those, so that the
  // many components without them (colliders, renderers, texts) cost nothing per step. Trigger reports go
  // only to components that declare one of the trigger hooks.
  enum Hook : unsigned { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4, kTriggerHook = 8 };
  virtual unsigned declaredHooks() const { return kFixedUpdateHook | kUpdateHook | kLateUpdateHook | kTriggerHook; }
  // Whether it declares a trigger hook, as found when it was added to its object.
  bool hearsTriggers() const { return hearsTriggers_; }

  // A copy for a cloned object; field values are copied as they are, then its links are pointed into the
  // copied tree.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // The links this component lists (see Link.h).
  const LinkTable& links() const { return links_; }

 protected:
  Component() = default;
  Component(const Component& other)
      : enabled_(other.enabled_), hearsTriggers_(other.hearsTriggers_), links_(other.links_) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class GameObject;
  friend class Scene;
  template <class T>
  friend class Link;
  template <class T, std::size_t N>
  friend class LinkArray;
  void AddLink(const void* field, const char* name, bool optional, void (*remap)(void*, const CloneMap&),
               bool (*isSet)(const void*)) {
    links_.Add(this, field, name, optional, remap, isSet);
  }
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool hearsTriggers_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledState_ = false;  // last state reported through OnEnable/OnDisable
  bool destroyed_ = false;
  LinkTable links_;
};

// Base for concrete components: supplies Clone() through the copy constructor.
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  unsigned declaredHooks() const override {
    return (Declares<decltype(&Derived::FixedUpdate)> ? Component::kFixedUpdateHook : 0u) |
           (Declares<decltype(&Derived::Update)> ? Component::kUpdateHook : 0u) |
           (Declares<decltype(&Derived::LateUpdate)> ? Component::kLateUpdateHook : 0u) |
           (HearsTriggers ? Component::kTriggerHook : 0u);
  }

 private:
  // A hook that only Component has is the empty default.
  template <class Hook>
  static constexpr bool Declares = !std::is_same_v<Hook, void (Component::*)()>;
  template <class Hook>
  static constexpr bool DeclaresTrigger = !std::is_same_v<Hook, void (Component::*)(Collider&)>;
  static constexpr bool HearsTriggers = DeclaresTrigger<decltype(&Derived::OnTriggerEnter)> ||
                                        DeclaresTrigger<decltype(&Derived::OnTriggerStay)> ||
                                        DeclaresTrigger<decltype(&Derived::OnTriggerExit)>;
};

}  // namespace kt
