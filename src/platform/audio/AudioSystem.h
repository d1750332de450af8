#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioChannel.h"
#include "platform/scene/SceneSystem.h"

namespace kt {

class AudioOutput;
class Scene;

// The channels of one scene. Every frame, after the components' updates, the output sounds them and then
// they move on by the frame's game time (a paused game holds its sound). A scene without an output keeps
// its channels' state all the same, silently.
class AudioSystem : public SceneSystem {
 public:
  explicit AudioSystem(Scene&) {}
  ~AudioSystem() override;
  // A new channel that lives as long as the scene.
  AudioChannel& CreateChannel();
  const std::vector<const AudioChannel*>& channels() const { return view_; }
  void SetOutput(AudioOutput* output) { output_ = output; }

  void FrameUpdate(float dt) override;

 private:
  std::vector<std::unique_ptr<AudioChannel>> channels_;
  std::vector<const AudioChannel*> view_;
  AudioOutput* output_ = nullptr;
};

}  // namespace kt
