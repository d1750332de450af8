/*
 * An output that drops every frame's channels, so a game without a sound device still has one.
 */
#include "platform/audio/AudioOutput.h"

namespace kt {
namespace {
class SilentOutput : public AudioOutput {
 public:
  void Render(std::span<const AudioChannel* const>, float) override {}
};
}  // namespace

std::unique_ptr<AudioOutput> OpenSilentOutput() { return std::make_unique<SilentOutput>(); }

}  // namespace kt
