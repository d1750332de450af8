#include "platform/physics/TriggerReports.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace kt::physics {
namespace {

// Every live, enabled component of `receiver`'s object that listens to triggers hears about `other`. Indexing (rather than
// iterating) lets a handler add components to the object while it runs.
template <class Call>
void Notify(Collider& receiver, Collider& other, Call call) {
  GameObject& object = receiver.gameObject();
  if (object.destroyed()) return;
  for (size_t i = 0; i < object.components().size(); ++i) {
    Component& c = *object.components()[i];
    if (c.hearsTriggers() && c.isActiveAndEnabled()) call(c, other);
  }
}

}  // namespace

void TriggerReports::Add(Collider& a, Collider& b) {
  if (a.serial_ < b.serial_) {
    current_.push_back({&a, &b, a.serial_, b.serial_});
  } else {
    current_.push_back({&b, &a, b.serial_, a.serial_});
  }
}

void TriggerReports::Send(const Pair& pair, Event event) {
  auto call = [event](Component& c, Collider& other) {
    switch (event) {
      case Event::Enter:
        c.OnTriggerEnter(other);
        break;
      case Event::Stay:
        c.OnTriggerStay(other);
        break;
      case Event::Exit:
        c.OnTriggerExit(other);
        break;
    }
  };
  Notify(*pair.first, *pair.second, call);
  Notify(*pair.second, *pair.first, call);
}

void TriggerReports::Deliver() {
  std::sort(current_.begin(), current_.end());
  current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
  // Handlers cannot end a collider's life here (destruction waits for the end of the frame), so both
  // lists stay valid while they run.
  size_t i = 0, j = 0;
  while (i < previous_.size() || j < current_.size()) {
    if (j == current_.size() || (i < previous_.size() && previous_[i] < current_[j])) {
      Send(previous_[i++], Event::Exit);
    } else if (i == previous_.size() || current_[j] < previous_[i]) {
      Send(current_[j++], Event::Enter);
    } else {
      Send(current_[j++], Event::Stay);
      ++i;
    }
  }
  previous_.swap(current_);
  current_.clear();
}

void TriggerReports::Forget(const Collider& collider) {
  for (size_t i = 0; i < previous_.size(); ++i) {
    const Pair pair = previous_[i];
    if (pair.first != &collider && pair.second != &collider) continue;
    previous_.erase(previous_.begin() + static_cast<std::ptrdiff_t>(i--));
    Send(pair, Event::Exit);
  }
}

}  // namespace kt::physics
