// The sound card through OpenAL Soft: every channel is one OpenAL source that follows the channel's clip,
// start, volume and pitch. The channels keep the game's own time; the card plays them in real time.
#include <AL/al.h>
#include <AL/alc.h>
#ifdef __EMSCRIPTEN__
#define ALC_CONNECTED 0x313  // the browser's OpenAL has no extension header; its device never goes away
#else
#include <AL/alext.h>
#endif
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/scene/Log.h"
#include "platform/scene/QuietErrors.h"

namespace kt {
namespace {

class OpenAlOutput : public AudioOutput {
 public:
  OpenAlOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    canCheckConnection_ = alcIsExtensionPresent(device_, "ALC_EXT_disconnect");
  }
  ~OpenAlOutput() override {
    release();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  void Render(std::span<const AudioChannel* const> channels, float) override {
    if (failed_) return;
    ++frame_;
    for (const AudioChannel* channel : channels) follow(*channel);
    // Channels that are gone fall silent.
    for (auto it = voices_.begin(); it != voices_.end();) {
      if (it->second.seen == frame_) {
        ++it;
        continue;
      }
      alSourceStop(it->second.source);
      alDeleteSources(1, &it->second.source);
      it = voices_.erase(it);
    }
    if (alGetError() != AL_NO_ERROR || !connected()) fail("the sound device stopped working");
  }

 private:
  struct Voice {
    ALuint source = 0;
    uint64_t starts = 0;
    bool playing = false;
    float volume = -1.0f, pitch = -1.0f;
    uint64_t seen = 0;
  };

  void follow(const AudioChannel& channel) {
    auto [it, added] = voices_.try_emplace(channel.id());
    Voice& voice = it->second;
    voice.seen = frame_;
    if (added) alGenSources(1, &voice.source);
    std::shared_ptr<const AudioClip> clip = channel.soundingShared();
    if (!clip) {
      if (voice.playing) alSourceStop(voice.source);
      voice.playing = false;
      return;
    }
    if (!voice.playing || voice.starts != channel.starts()) {
      alSourceStop(voice.source);
      alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer(clip, channel.looping())));
      alSourcei(voice.source, AL_LOOPING, channel.looping() ? AL_TRUE : AL_FALSE);
      alSourcef(voice.source, AL_SEC_OFFSET, static_cast<float>(channel.time()));
      alSourcePlay(voice.source);
      voice.playing = true;
      voice.starts = channel.starts();
    }
    if (voice.volume != channel.volume()) alSourcef(voice.source, AL_GAIN, voice.volume = channel.volume());
    if (voice.pitch != channel.pitch()) alSourcef(voice.source, AL_PITCH, voice.pitch = channel.pitch());
  }

  // One OpenAL buffer per clip and way of playing it, made when the clip first plays so. Played once, the
  // buffer fades in like the game's own mix does (a loop's start must stay as it is: it follows its end).
  ALuint buffer(const std::shared_ptr<const AudioClip>& clip, bool loops) {
    auto [it, added] = buffers_[loops].try_emplace(clip.get());
    Buffer& b = it->second;
    if (added) {
      b.clip = clip;
      alGenBuffers(1, &b.name);
      std::vector<int16_t> samples = clip->samples;
      for (size_t i = 0; i < samples.size() && !loops; ++i) {
        const float gain = StartRamp(static_cast<double>(i) / clip->sampleRate);
        if (gain >= 1.0f) break;
        samples[i] = static_cast<int16_t>(samples[i] * gain);
      }
      alBufferData(b.name, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                   clip->sampleRate);
    }
    return b.name;
  }

  bool connected() const {
    if (!canCheckConnection_) return true;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
  }

  void fail(const char* why) {
    Log(std::string("audio: ") + why + "; the game goes on without sound");
    release();
    failed_ = true;
  }

  void release() {
    for (auto& [id, voice] : voices_) {
      alSourceStop(voice.source);
      alDeleteSources(1, &voice.source);
    }
    voices_.clear();
    for (auto& buffers : buffers_) {
      for (auto& [clip, b] : buffers) alDeleteBuffers(1, &b.name);
      buffers.clear();
    }
  }

  ALCdevice* device_;
  ALCcontext* context_;
  bool canCheckConnection_ = false;
  bool failed_ = false;
  uint64_t frame_ = 0;
  std::unordered_map<uint64_t, Voice> voices_;
  // A buffer is made once per clip, and keeps its clip so that the clip's address stays its own.
  struct Buffer {
    std::shared_ptr<const AudioClip> clip;
    ALuint name = 0;
  };
  std::unordered_map<const AudioClip*, Buffer> buffers_[2];  // played once, looping
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  {
    QuietErrors quiet;
    device = alcOpenDevice(nullptr);
    context = device ? alcCreateContext(device, nullptr) : nullptr;
  }
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
    Log("audio: no sound device could be opened; the game runs without sound");
    return OpenSilentOutput();
  }
  return std::make_unique<OpenAlOutput>(device, context);
}

}  // namespace kt
