#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioOutput.h"

namespace kt {
namespace {
// Ids stay unique across scenes, so an output never takes a new scene's channel for an old one.
uint64_t nextChannelId = 1;
}  // namespace

AudioSystem::~AudioSystem() {
  // The scene's sound ends with it.
  if (output_) output_->Render({}, 0.0f);
}

AudioChannel& AudioSystem::CreateChannel() {
  channels_.push_back(std::make_unique<AudioChannel>(nextChannelId++));
  view_.push_back(channels_.back().get());
  return *channels_.back();
}

void AudioSystem::FrameUpdate(float dt) {
  if (output_) output_->Render(view_, dt);
  for (auto& channel : channels_) channel->Advance(dt);
}

}  // namespace kt
