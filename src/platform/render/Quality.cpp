#include "platform/render/Quality.h"

namespace kt {
namespace {
// High is the picture as it always was. The shadow square keeps its extent at Low, so its texels are coarser.
constexpr QualitySettings kLow{0.5f, 0, false, 1024, 1, 1.5f, true};
constexpr QualitySettings kMedium{0.75f, 2, true, 2048, 4, 2.0f, false};
constexpr QualitySettings kHigh{1.0f, 4, false, 2048, 0, 2.0f, false};
constexpr const char* kNames[] = {"low", "medium", "high", "auto"};
}  // namespace

const QualitySettings& SettingsOf(Quality quality) {
  return quality == Quality::Low ? kLow : quality == Quality::Medium ? kMedium : kHigh;
}

const char* QualityName(Quality quality) { return kNames[static_cast<int>(quality)]; }

std::optional<Quality> ParseQuality(std::string_view name) {
  for (int i = 0; i < 4; ++i)
    if (name == kNames[i]) return static_cast<Quality>(i);
  return std::nullopt;
}

}  // namespace kt
