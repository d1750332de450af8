#pragma once
#include <cstdint>
#include <vector>

namespace kt {
class Collider;
}

namespace kt::physics {

// Turns each step's trigger overlaps into enter / stay / exit reports. Pairs are kept in the colliders'
// registration order, so reports go out in the same order on every run.
class TriggerReports {
 public:
  // Room for a park full of riders among rails and sensors, so that no step allocates mid-ride.
  TriggerReports() {
    previous_.reserve(kPairs);
    current_.reserve(kPairs);
  }

  // The overlaps of a step: Begin, then Add for every overlapping pair (repeats are fine).
  void Begin() { current_.clear(); }
  void Add(Collider& a, Collider& b);
  // Reports this step's pairs against the previous step's.
  void Deliver();
  // `collider` is being destroyed: its open pairs end with exit reports now.
  void Forget(const Collider& collider);

 private:
  struct Pair {
    Collider* first;
    Collider* second;
    std::uint64_t firstSerial;
    std::uint64_t secondSerial;
    bool operator<(const Pair& o) const {
      return firstSerial != o.firstSerial ? firstSerial < o.firstSerial : secondSerial < o.secondSerial;
    }
    bool operator==(const Pair& o) const { return firstSerial == o.firstSerial && secondSerial == o.secondSerial; }
  };
  static constexpr std::size_t kPairs = 1024;
  enum class Event { Enter, Stay, Exit };
  static void Send(const Pair& pair, Event event);

  std::vector<Pair> previous_;
  std::vector<Pair> current_;
};

}  // namespace kt::physics
