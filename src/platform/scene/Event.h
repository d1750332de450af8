#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace kt {

// Listeners of something that happens: a click, a new slider value, an alert, a panel request. A listener
// may add or remove listeners, or destroy what it likes, while the event runs: the function being called is
// kept alive until it returns, listeners added meanwhile wait for the next time, and removed ones are
// skipped. Invoking allocates nothing.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    entries_.push_back({nextId_, std::make_shared<const Listener>(std::move(listener))});
    return nextId_++;
  }
  void RemoveListener(int id) {
    for (Entry& e : entries_)
      if (e.id == id) e.listener.reset();
    compact();
  }
  void RemoveAllListeners() {
    for (Entry& e : entries_) e.listener.reset();
    compact();
  }
  bool empty() const {
    for (const Entry& e : entries_)
      if (e.listener) return false;
    return true;
  }

  void Invoke(Args... args) const {
    ++invoking_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      const std::shared_ptr<const Listener> keep = entries_[i].listener;
      if (keep) (*keep)(args...);
    }
    --invoking_;
    compact();
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<const Listener> listener;
  };
  void compact() const {
    if (invoking_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.listener; });
  }

  mutable std::vector<Entry> entries_;
  mutable int invoking_ = 0;
  int nextId_ = 1;
};

}  // namespace kt
