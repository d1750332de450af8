#pragma once
#include <unordered_map>

namespace kt {

// Which object or component of a cloned tree stands for which of the original.
class CloneMap {
 public:
  void Add(const void* original, void* copy) { map_[original] = copy; }
  // The clone's counterpart of `original`, or `original` itself when it lies outside the cloned tree.
  template <class T>
  T* Remap(T* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? original : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<const void*, void*> map_;
};

}  // namespace kt
