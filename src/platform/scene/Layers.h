#pragma once
#include <string>

namespace kt {

// Named object layers. "Default" is 0; other names get the next free index on first use (at most 32).
int LayerIndex(const std::string& name);
std::string LayerName(int index);
constexpr unsigned LayerBit(int index) { return 1u << index; }
constexpr unsigned kAllLayers = ~0u;

}  // namespace kt
