#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace kt {

// A list of subscribers the shell calls when something happens (an alert, a panel request). Subscribing
// returns an id for unsubscribing. A subscriber may unsubscribe itself while it is being called.
template <class... Args>
class ShellEvent {
 public:
  using Handler = std::function<void(Args...)>;

  int Subscribe(Handler handler) {
    handlers_.push_back({nextId_, std::move(handler)});
    return nextId_++;
  }
  void Unsubscribe(int id) {
    for (auto& entry : handlers_)
      if (entry.id == id) entry.handler = nullptr;
  }
  void Raise(Args... args) {
    // Handlers added while raising wait for the next event; removed ones are skipped and dropped after.
    ++raising_;
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i)
      if (handlers_[i].handler) {
        Handler handler = handlers_[i].handler;  // a copy: the handler may unsubscribe itself
        handler(args...);
      }
    if (--raising_ == 0) std::erase_if(handlers_, [](const Entry& entry) { return !entry.handler; });
  }
  bool HasSubscribers() const {
    for (const auto& entry : handlers_)
      if (entry.handler) return true;
    return false;
  }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  int nextId_ = 1;
  int raising_ = 0;
};

}  // namespace kt
