#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace kt {

// Listeners of a widget event (a click, a new slider value). A listener may add or remove listeners, or
// destroy what it likes, while the event runs: the functions being called are kept alive until they return.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::make_shared<const Listener>(std::move(listener))); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }

  void Invoke(Args... args) const {
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
      const std::shared_ptr<const Listener> keep = listeners_[i];
      (*keep)(args...);
    }
  }

 private:
  std::vector<std::shared_ptr<const Listener>> listeners_;
};

}  // namespace kt
