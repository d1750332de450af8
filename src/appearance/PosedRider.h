#pragma once
#include <memory>

namespace kt {
class Scene;
struct Texture;
}  // namespace kt
class SkaterEdit;

// A rider model that only stands for pictures (the go-to-park popup's skater): dressed through the wardrobe
// like any rider, but no Skater (no physics, not one of DB::Skaters) and kept under an inactive holder
// "goPosedRider", so the park's camera never draws it and the animation system never steps it.
SkaterEdit& AddPosedRider(kt::Scene& scene);

// Poses that model in the "Pose" clip as it is dressed now and queues its full-length picture, drawn away
// from the screen before the next frame (without a window it stays clear).
std::shared_ptr<kt::Texture> PosedPicture(SkaterEdit& posed);
