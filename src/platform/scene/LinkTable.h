#pragma once
#include <cstddef>
#include <vector>

namespace kt {

class CloneMap;

// The link fields of one component (see Link.h): where each lies inside the component, its name, and how to
// point it into a copy and to tell whether it is set. A copied component has its fields at the same places,
// so the copy keeps the table as it is.
class LinkTable {
 public:
  struct Slot {
    std::ptrdiff_t offset;  // from the component's start
    const char* name;
    bool optional;
    void (*remap)(void* field, const CloneMap& map);
    bool (*isSet)(const void* field);
  };

  void Add(const void* owner, const void* field, const char* name, bool optional,
           void (*remap)(void*, const CloneMap&), bool (*isSet)(const void*)) {
    const std::ptrdiff_t offset = static_cast<const char*>(field) - static_cast<const char*>(owner);
    // A component whose own copy constructor builds its links afresh lists them once.
    for (const Slot& s : slots_)
      if (s.offset == offset) return;
    slots_.push_back({offset, name, optional, remap, isSet});
  }
  void RemapAll(void* owner, const CloneMap& map) const {
    for (const Slot& s : slots_) s.remap(static_cast<char*>(owner) + s.offset, map);
  }
  // Calls `visit(name)` for every link that must be set and is not.
  template <class Visit>
  void ForEachUnset(const void* owner, Visit&& visit) const {
    for (const Slot& s : slots_)
      if (!s.optional && !s.isSet(static_cast<const char*>(owner) + s.offset)) visit(s.name);
  }

 private:
  std::vector<Slot> slots_;
};

}  // namespace kt
