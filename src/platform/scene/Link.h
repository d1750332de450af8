#pragma once
#include <array>
#include <cstddef>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace kt {

// Whether a scene must have a link set once it is assembled. Optional links are the ones set later (by the
// start-up, by a screen when it opens) or absent in some scenes; the code that reads them checks them.
enum class LinkNeed { kRequired, kOptional };
inline constexpr LinkNeed kOptionalLink = LinkNeed::kOptional;

// A component's pointer to another object or component of the scene. It lists itself with its component, so
// that a copy of an object tree points the copy's links at the copies of what they point at, and so that the
// scene's assembly can be checked for links left unset. Reading it costs what a raw pointer costs.
//
//   kt::Link<Skater> skater{this, "skater"};
template <class T>
class Link {
 public:
  Link(Component* owner, const char* name, LinkNeed need = LinkNeed::kRequired) {
    owner->AddLink(this, name, need == LinkNeed::kOptional, &Remap, &IsSet);
  }
  // A copy takes the pointer only: the copied component already lists its links.
  Link(const Link&) = default;
  Link& operator=(const Link&) = default;
  Link& operator=(T* target) {
    target_ = target;
    return *this;
  }

  T* get() const { return target_; }
  operator T*() const { return target_; }
  T* operator->() const { return target_; }
  T& operator*() const { return *target_; }

 private:
  static void Remap(void* field, const CloneMap& map) {
    auto& link = *static_cast<Link*>(field);
    link.target_ = map.Remap(link.target_);
  }
  static bool IsSet(const void* field) { return static_cast<const Link*>(field)->target_ != nullptr; }

  T* target_ = nullptr;
};

// A fixed row of links of one kind (the sizes of an effect, the lines of a list), listed as one.
template <class T, std::size_t N>
class LinkArray {
 public:
  LinkArray(Component* owner, const char* name, LinkNeed need = LinkNeed::kRequired) {
    owner->AddLink(this, name, need == LinkNeed::kOptional, &Remap, &IsSet);
  }
  LinkArray(const LinkArray&) = default;
  LinkArray& operator=(const LinkArray&) = default;

  T*& operator[](std::size_t i) { return targets_[i]; }
  T* operator[](std::size_t i) const { return targets_[i]; }
  static constexpr std::size_t size() { return N; }
  auto begin() { return targets_.begin(); }
  auto end() { return targets_.end(); }
  auto begin() const { return targets_.begin(); }
  auto end() const { return targets_.end(); }

 private:
  static void Remap(void* field, const CloneMap& map) {
    for (T*& target : static_cast<LinkArray*>(field)->targets_) target = map.Remap(target);
  }
  static bool IsSet(const void* field) {
    for (T* target : static_cast<const LinkArray*>(field)->targets_)
      if (!target) return false;
    return true;
  }

  std::array<T*, N> targets_{};
};

}  // namespace kt
