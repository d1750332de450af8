// Channels on the game clock, the WAV recording of them, and a game without a sound card.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Scene.h"
#include "support/SteadyClip.h"
#include "support/TestSupport.h"

namespace kt {
namespace {

using test::SteadyClip;

TEST(AudioChannel, PlaysOnTheGameClockAtItsPitchAndEndsOrLoops) {
  AudioChannel channel(1);
  channel.clip = SteadyClip(1.0, 1000);
  channel.Play();
  channel.Advance(0.25f);
  EXPECT_NEAR(channel.time(), 0.25, 1e-6);
  channel.SetPitch(2.0f);
  channel.Advance(0.25f);
  EXPECT_NEAR(channel.time(), 0.75, 1e-6);
  channel.Advance(0.25f);
  EXPECT_FALSE(channel.isPlaying());
  EXPECT_EQ(channel.sounding(), nullptr);

  channel.loop = true;
  channel.SetPitch(1.0f);
  channel.Play(0.5);
  channel.Advance(0.75f);
  EXPECT_TRUE(channel.isPlaying());
  EXPECT_NEAR(channel.time(), 0.25, 1e-6);
  // A one-shot never loops, whatever the channel's own clip does.
  channel.PlayOneShot(SteadyClip(0.1, 1000));
  channel.Advance(0.2f);
  EXPECT_FALSE(channel.isPlaying());
}

TEST(AudioChannel, KeepsVolumePitchAndTimeWithinTheirLimits) {
  AudioChannel channel(1);
  channel.clip = SteadyClip(2.0, 1000);
  channel.SetVolume(1.2f);
  EXPECT_FLOAT_EQ(channel.volume(), 1.0f);
  channel.SetVolume(-0.5f);
  EXPECT_FLOAT_EQ(channel.volume(), 0.0f);
  channel.SetPitch(0.0f);
  EXPECT_GT(channel.pitch(), 0.0f);
  channel.Play(5.0);
  EXPECT_DOUBLE_EQ(channel.time(), 2.0);
  // An empty clip plays nothing.
  channel.PlayOneShot(std::make_shared<AudioClip>());
  EXPECT_FALSE(channel.isPlaying());
}

TEST(AudioSystem, ChannelsHoldStillWhileTheGameIsPaused) {
  Scene scene("test");
  AudioChannel& channel = scene.System<AudioSystem>().CreateChannel();
  channel.clip = SteadyClip(3.0, 1000);
  channel.Play();
  scene.Tick(0.05f);
  EXPECT_NEAR(channel.time(), 0.05, 1e-6);
  scene.time().timeScale = 0.0f;
  scene.Tick(0.05f);
  EXPECT_NEAR(channel.time(), 0.05, 1e-6);
}

// The samples of a 16-bit mono WAV file after its 44-byte header, and the header's data size.
std::vector<int16_t> ReadWav(const std::string& path, uint32_t& dataBytes) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_GE(bytes.size(), 44u);
  if (bytes.size() < 44) return {};
  EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
  EXPECT_EQ(std::string(bytes.data() + 8, 4), "WAVE");
  dataBytes = static_cast<uint8_t>(bytes[40]) | static_cast<uint8_t>(bytes[41]) << 8 |
              static_cast<uint8_t>(bytes[42]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(bytes[43])) << 24;
  std::vector<int16_t> samples((bytes.size() - 44) / 2);
  std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
  return samples;
}

TEST(WavRecorder, WritesEveryFrameOfGameTimeAtTheChannelsVolume) {
  test::TempDir dir;
  const std::string path = (dir / "ride.wav").string();
  {
    auto recorder = OpenWavRecorder(path);
    ASSERT_NE(recorder, nullptr);
    Scene scene("test");
    AudioSystem& audio = scene.System<AudioSystem>();
    audio.SetOutput(recorder.get());
    AudioChannel& a = audio.CreateChannel();
    AudioChannel& b = audio.CreateChannel();
    a.clip = SteadyClip(0.5, 8000);
    a.SetVolume(0.5f);
    a.Play();
    b.PlayOneShot(SteadyClip(0.25, 2000));
    for (int frame = 0; frame < 60; ++frame) scene.Tick(1.0f / 60.0f);
  }
  uint32_t dataBytes = 0;
  const std::vector<int16_t> samples = ReadWav(path, dataBytes);
  // One second of game time is one second of sound.
  ASSERT_EQ(samples.size(), 44100u);
  EXPECT_EQ(dataBytes, 44100u * 2);
  EXPECT_NEAR(samples[1000], 4000 + 2000, 2);  // both channels, past their start's fade-in
  EXPECT_NEAR(samples[20000], 4000, 2);        // the one-shot has ended
  EXPECT_EQ(samples[30000], 0);                // and so has the other
}

// A start or a jump fades in over a millisecond, so a loud first sample never clicks, and what a stop or a
// jump cuts off fades out as long; a loop's wrap goes on at full level.
TEST(MixChannel, EverySoundStartsWithAShortRamp) {
  constexpr int kRate = 44100;
  const int ramp = static_cast<int>(kStartRamp * kRate);
  AudioChannel channel(1);
  channel.clip = SteadyClip(0.02, 16384);
  channel.loop = true;
  auto mix = [&](size_t samples) {
    std::vector<float> out(samples, 0.0f);
    MixChannel(channel, kRate, out);
    return out;
  };
  channel.Play();
  std::vector<float> out = mix(static_cast<size_t>(ramp) + 10);
  EXPECT_EQ(out[0], 0.0f);
  for (int i = 1; i <= ramp; ++i) EXPECT_LT(out[i] - out[i - 1], 0.5f / static_cast<float>(ramp) + 1e-4f) << i;
  EXPECT_NEAR(out[ramp + 5], 0.5f, 1e-3f);
  channel.Advance(0.015f);  // past the ramp, 5 ms before the wrap
  const std::vector<float> wrap = mix(441);
  EXPECT_NEAR(wrap[100], 0.5f, 1e-3f);
  EXPECT_NEAR(wrap[300], 0.5f, 1e-3f);  // after the wrap
  // A jump is a new start, and a stop an end: the sound before it fades out while the new one fades in, so
  // neither leaves a step.
  auto expectSmooth = [&](const std::vector<float>& samples, const char* what) {
    EXPECT_NEAR(samples[0], 0.5f, 0.02f) << what;
    for (size_t i = 1; i < samples.size(); ++i)
      EXPECT_LT(std::abs(samples[i] - samples[i - 1]), 0.03f) << what << " " << i;
  };
  channel.SetTime(0.01);
  expectSmooth(mix(static_cast<size_t>(ramp) + 10), "jump");
  channel.Advance(0.005f);
  channel.Stop();
  const std::vector<float> stopped = mix(static_cast<size_t>(ramp) + 10);
  expectSmooth(stopped, "stop");
  EXPECT_EQ(stopped.back(), 0.0f);
  channel.Advance(0.005f);
  EXPECT_EQ(mix(1)[0], 0.0f) << "the tail is over";
}

// Sounds that add up beyond full scale are turned down at once just enough, and the gain comes back after.
TEST(Limiter, KeepsEveryMixedSampleInsideFullScaleAndRecovers) {
  Limiter limiter(44100);
  std::vector<float> mix(44100, 0.4f);
  for (size_t i = 1000; i < 3000; ++i) mix[i] = (i % 2 ? 1.0f : -1.0f) * 1.8f;
  limiter.Apply(mix);
  for (float sample : mix) EXPECT_LE(std::abs(sample), Limiter::kCeiling);
  EXPECT_NEAR(mix[500], 0.4f, 1e-6f);    // untouched before the loud part
  EXPECT_LT(mix[3100], 0.4f * 0.7f);     // still turned down just after it
  EXPECT_NEAR(mix[44000], 0.4f, 1e-3f);  // and back to full gain well after
}

// Beside the recording, every start of a sound, with the second of its first sample and its clip's name.
TEST(WavRecorder, ListsEverySoundStartInItsCues) {
  test::TempDir dir;
  const std::string path = (dir / "ride.wav").string();
  {
    auto recorder = OpenWavRecorder(path);
    ASSERT_NE(recorder, nullptr);
    Scene scene("test");
    AudioSystem& audio = scene.System<AudioSystem>();
    audio.SetOutput(recorder.get());
    AudioChannel& music = audio.CreateChannel();
    AudioChannel& effects = audio.CreateChannel();
    auto named = [](const char* name, double seconds) {
      auto clip = SteadyClip(seconds, 4000);
      clip->name = name;
      return clip;
    };
    music.clip = named("bgm", 0.1);
    music.loop = true;
    music.Play();
    for (int frame = 0; frame < 30; ++frame) {
      if (frame == 6) effects.PlayOneShot(named("ollie", 0.05));
      if (frame == 12) effects.PlayOneShot(named("randing", 0.05));
      scene.Tick(1.0f / 60.0f);
    }
  }
  std::ifstream cues(path + ".cues");
  std::vector<std::string> lines;
  for (std::string line; std::getline(cues, line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"0.000000 bgm", "0.100000 ollie", "0.200000 randing"}));
}

TEST(WavRecorder, IsNotMadeWhereNoFileCanBeWritten) {
  EXPECT_EQ(OpenWavRecorder("/no/such/folder/ride.wav"), nullptr);
}

TEST(SoundDevice, AMissingDeviceLogsOneLineAndTheGameRunsSilent) {
  // No sound system OpenAL knows: opening the device fails, as on a machine without a sound card.
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  test::LogCapture log;
  std::unique_ptr<AudioOutput> output = OpenSoundDevice();
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("without sound"));
  AudioChannel channel(1);
  channel.PlayOneShot(SteadyClip(0.1, 1000));
  const AudioChannel* channels[] = {&channel};
  output->Render(channels, 1.0f / 60.0f);
}

}  // namespace
}  // namespace kt
