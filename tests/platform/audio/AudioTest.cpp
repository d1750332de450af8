// Channels on the game clock, the WAV recording of them, and a game without a sound card.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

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
  EXPECT_NEAR(samples[100], 4000 + 2000, 2);   // both channels
  EXPECT_NEAR(samples[20000], 4000, 2);        // the one-shot has ended
  EXPECT_EQ(samples[30000], 0);                // and so has the other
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
