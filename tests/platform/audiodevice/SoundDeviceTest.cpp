// The sound card's output following the game's channels, on OpenAL's silent device: every start, jump,
// loop, stop and change of volume or pitch is taken without an error (an error would make the game go
// silent with a log line).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Scene.h"
#include "support/SteadyClip.h"
#include "support/TestSupport.h"

namespace kt {
namespace {

TEST(SoundDevice, FollowsEveryChannelChangeWithoutAnError) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  test::LogCapture log;
  std::unique_ptr<AudioOutput> device = OpenSoundDevice();
  ASSERT_NE(device, nullptr);
  {
    Scene scene("test");
    AudioSystem& audio = scene.System<AudioSystem>();
    audio.SetOutput(device.get());
    AudioChannel& effect = audio.CreateChannel();
    AudioChannel& music = audio.CreateChannel();
    const auto shortClip = test::SteadyClip(0.2, 1000), track = test::SteadyClip(2.0, 1000, 22050);
    effect.PlayOneShot(shortClip);
    music.clip = track;
    music.loop = true;
    music.Play(5.0);  // past the end of the track: it starts at its end
    for (int frame = 0; frame < 30; ++frame) {
      if (frame == 5) effect.SetPitch(0.94f), effect.SetVolume(0.8f);
      if (frame == 10) effect.PlayOneShot(shortClip);  // the same clip again, cut and restarted
      if (frame == 12) music.SetTime(1.5);
      if (frame == 20) effect.Stop();
      scene.Tick(1.0f / 60.0f);
    }
  }  // the scene's sound ends with it
  device->Render({}, 0.0f);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

}  // namespace
}  // namespace kt
