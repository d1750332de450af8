#pragma once
#include <optional>
#include <string_view>

namespace kt {

// How much a frame of the 3D picture costs: Low for phones and software rasterisers, High for the full
// picture. Auto is the player's default: it starts from what the renderer is and moves between the three as
// the frames go (QualityGovernor).
enum class Quality { Low, Medium, High, Auto };

// What a preset sets.
struct QualitySettings {
  float renderScale;    // the 3D scene's pixels on a side, of the window's; the UI always draws at full size
  int samples;          // multisampling of the scene, 0 for none
  bool fxaaInSoftware;  // on a software rasteriser, where a sample costs a pixel: FXAA instead
  int shadowMapSize;    // texels on a side
  int shadowTaps;       // depth comparisons per shadowed pixel; 0: 9 on a GPU, 4 in software
  float pixelRatioCap;  // in the page: the device pixel ratio the canvas is drawn at, at most
  bool cheapShading;    // no sun highlights, a plainer gamma curve, no blending between mipmap levels
};

// The settings of Low, Medium or High (Auto has none of its own: High's).
const QualitySettings& SettingsOf(Quality quality);
// "low", "medium", "high" or "auto": the names of the command line, the stored setting and the frame stats.
const char* QualityName(Quality quality);
std::optional<Quality> ParseQuality(std::string_view name);

}  // namespace kt
