// A ride played through the real game binary with its sound recorded (--record-audio), read back beside
// its trace: each thing the rider does is heard when the trace says it happens.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/SoundVolumes.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreferenceStore.h"
#include "support/ScriptedRun.h"

namespace {

constexpr int kRate = 44100;

struct Recording {
  std::vector<float> samples;
  // Root-mean-square level over [from, to) seconds.
  double Level(double from, double to) const {
    const size_t a = static_cast<size_t>(from * kRate), b = std::min(samples.size(), static_cast<size_t>(to * kRate));
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += samples[i] * samples[i];
    return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0.0;
  }
  // The level of the sound's changes from sample to sample: high where the sound is bright (steel, a crack),
  // low where it is a rumble.
  double Brightness(double from, double to) const {
    const size_t a = static_cast<size_t>(from * kRate) + 1, b = std::min(samples.size(), static_cast<size_t>(to * kRate));
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += (samples[i] - samples[i - 1]) * (samples[i] - samples[i - 1]);
    return b > a ? std::sqrt(sum / static_cast<double>(b - a)) / std::max(1e-9, Level(from, to)) : 0.0;
  }
};

Recording ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Recording r;
  if (bytes.size() < 44) return r;
  std::vector<int16_t> pcm((bytes.size() - 44) / 2);
  std::memcpy(pcm.data(), bytes.data() + 44, pcm.size() * 2);
  for (int16_t s : pcm) r.samples.push_back(s / 32768.0f);
  return r;
}

struct Step {
  double t, speed;
  std::string state, grind, event;
};

TEST(RecordedRide, PushRollOllieLandingAndGrindAreHeardWhenTheyHappen) {
  kt::test::TempDir dir;
  // A first start makes the profile; then its park becomes one long rail ahead of the rider.
  kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_RIDES) + "rail_ride.txt", dir, "--quit-after 0");
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().filename().string().rfind("pj_", 0) == 0)
      std::filesystem::copy_file(std::string(KICKTURN_RIDES) + "rail_park.json", entry.path(),
                                 std::filesystem::copy_options::overwrite_existing);
  // The music turned right down in the settings: the ride's own sounds are measured.
  kt::DataFolder::Set(dir.path());
  SoundVolumes{0.0f, 1.0f}.Save();
  kt::PreferenceStore::ClosePlayer();
  const std::string wav = (dir / "ride.wav").string();
  std::vector<Step> steps;
  for (const auto& j : kt::test::PlayScriptedRun(KICKTURN_BINARY, std::string(KICKTURN_RIDES) + "rail_ride.txt", dir,
                                                 "--record-audio " + wav)) {
    const double vx = j["vx"], vy = j["vy"], vz = j["vz"];
    steps.push_back({j["t"], std::sqrt(vx * vx + vy * vy + vz * vz), j["state"], j["grind"], j.value("event", "")});
  }
  const Recording sound = ReadWav(wav);
  ASSERT_GT(steps.size(), 400u);
  // The recording runs on the game clock: as long as the ride.
  EXPECT_NEAR(sound.samples.size() / double(kRate), steps.back().t, 0.05);

  auto first = [&](auto&& what, double after = 0.0) {
    for (const Step& s : steps)
      if (s.t > after && what(s)) return s.t;
    return -1.0;
  };
  const double kick = first([](const Step& s) { return s.speed > 1.0; });
  const double pop = first([](const Step& s) { return s.event.find("trick") != std::string::npos; });
  const double landing = first([](const Step& s) { return s.event == "landing"; });
  const double scored = first([](const Step& s) { return s.event == "score"; }, landing);
  const double grind = first([](const Step& s) { return s.grind != "NONE"; });
  ASSERT_GT(kick, 0.5);
  ASSERT_GT(pop, kick);
  ASSERT_GT(landing, pop + 0.8);
  ASSERT_GT(grind, landing + 1.0);

  // Standing still is silent; the push kick is heard when the rider sets off.
  EXPECT_LT(sound.Level(0.0, kick - 0.05), 1e-4);
  EXPECT_GT(sound.Level(kick - 0.02, kick + 0.1), 0.02);
  // Rolling is a steady, dark rumble.
  const double rolling = sound.Level(kick + 0.3, pop - 0.5);
  EXPECT_GT(rolling, 0.01);
  EXPECT_GT(sound.Level(kick + 0.3, kick + 0.6), rolling / 2);
  EXPECT_LT(sound.Brightness(kick + 0.3, pop - 0.5), 0.2);
  // The pop cracks out at the take-off, much brighter than the rolling; in the air it is quiet.
  EXPECT_GT(sound.Level(pop - 0.02, pop + 0.05), 2 * rolling);
  EXPECT_GT(sound.Brightness(pop - 0.02, pop + 0.03), 2 * sound.Brightness(kick + 0.3, pop - 0.5));
  EXPECT_LT(sound.Level(pop + 0.5, landing - 0.1), rolling / 10);
  // The landing thuds down as the landing is scored, a few steps after the wheels touch.
  ASSERT_GT(scored, landing);
  EXPECT_LT(sound.Level(landing - 0.1, scored - 0.02), rolling / 10);
  EXPECT_GT(sound.Level(scored - 0.02, scored + 0.1), 3 * rolling);
  // The grind rings on for as long as the rider is on the rail: bright steel.
  EXPECT_GT(sound.Level(grind + 0.5, steps.back().t - 0.1), rolling);
  EXPECT_GT(sound.Brightness(grind + 0.5, steps.back().t - 0.1), 2 * sound.Brightness(kick + 0.3, pop - 0.5));
}

}  // namespace

namespace {

// Riding in the own park and the menus each have their music, and the settings' music volume scales it;
// every button clicks, the ollie button does not.
TEST(RecordedRide, TheOwnParkAndTheMenusHaveMusicAndEveryButtonClicks) {
  kt::test::TempDir dir;
  const std::string wav = (dir / "music.wav").string();
  const std::string script = "3 tap btnMenu\n6 key Escape down\n6.05 key Escape up\n9 quit\n";
  ASSERT_TRUE(kt::test::PlayScriptText(KICKTURN_BINARY, script, dir, "--record-audio " + wav));
  const Recording full = ReadWav(wav);
  const double riding = full.Level(1.0, 2.9), menus = full.Level(4.0, 5.9);
  EXPECT_GT(riding, 0.01);
  EXPECT_GT(menus, 0.01);
  // The menu button's chime rings over the music.
  EXPECT_GT(full.Level(3.0, 3.15), menus * 1.2);

  // Half the music volume: half the level.
  kt::DataFolder::Set(dir / "data");
  SoundVolumes{0.5f, 1.0f}.Save();
  kt::PreferenceStore::ClosePlayer();
  ASSERT_TRUE(kt::test::PlayScriptText(KICKTURN_BINARY, script, dir, "--record-audio " + wav));
  const Recording half = ReadWav(wav);
  EXPECT_NEAR(half.Level(1.0, 2.9) / riding, 0.5, 0.05);
  EXPECT_NEAR(half.Level(4.0, 5.9) / menus, 0.5, 0.05);
}

}  // namespace
