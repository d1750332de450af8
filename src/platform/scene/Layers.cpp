/*
 * Keeps one shared table of 32 layer names, where an unknown name claims the first empty slot.
 */
#include "platform/scene/Layers.h"

#include <array>

#include "platform/scene/Log.h"

namespace kt {
namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names{"Default"};
  return names;
}
}  // namespace

int LayerIndex(const std::string& name) {
  auto& names = Names();
  for (int i = 0; i < 32; ++i) {
    if (names[i] == name) return i;
    // Slots fill from the front, so an empty one means the name is not further on.
    if (names[i].empty()) {
      names[i] = name;
      return i;
    }
  }
  Log("Too many layers; \"" + name + "\" falls back to Default");
  return 0;
}

std::string LayerName(int index) { return index >= 0 && index < 32 ? Names()[index] : std::string(); }

}  // namespace kt
