#pragma once
#include <functional>
#include <string>

namespace kt {

// The shell's one-shot sound player. The game's sound installs `player` (it plays on the effect channel);
// until it does, sounds are skipped.
class BKMusic {
 public:
  // Plays the sound resource at `path` once.
  void PlaySound(const std::string& path) {
    if (player) player(path);
  }

  std::function<void(const std::string& path)> player;
};

}  // namespace kt
