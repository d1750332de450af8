#pragma once
#include <memory>
#include <string_view>

#include "core/SoundVolumes.h"
#include "platform/scene/Component.h"
#include "skater/SkaterLinks.h"

namespace kt {
class AudioChannel;
struct AudioClip;
}  // namespace kt

// The game's sound, on "Attach": the riding effects the player's rider asks for, the rolling noise that
// follows the speed, the grind that follows it too, the interface's effects (a chime on every button), and
// the music of the battle, of the trick draw, of the menus and of riding in the own park; coins spent or won
// ring. The settings' music and effects volumes scale them. While the profile's sound switch is off nothing
// starts, and what played stops.
class GameSound : public kt::Behaviour<GameSound>, public SkaterSound {
 public:
  // Music volumes: the battle and the draw sit under the riding effects; the waiting music fades in to 0.2.
  static constexpr float kBattleVolume = 0.45f;
  static constexpr float kDrawVolume = 0.5f;
  static constexpr float kWaitVolume = 0.2f;
  static constexpr float kWaitFadeStep = 0.002f;   // a frame's share of the waiting music's fade-in
  static constexpr double kDrawLoopSeconds = 15.0; // the draw music's loop in the own park
  static constexpr float kCoinVolume = 0.8f;       // coins spent or won
  static constexpr float kChimeVolume = 0.6f;      // a button's click
  static constexpr float kFreeVolume = 0.35f;      // the menus' and the own park's music, under the effects

  // The channels, made when the object wakes; each lives as long as the scene.
  kt::AudioChannel* audioSe = nullptr;        // effects
  kt::AudioChannel* audioSeRide = nullptr;    // rolling noise
  kt::AudioChannel* audioBgmWait = nullptr;   // music while waiting for a battle
  kt::AudioChannel* audioBgmBattle = nullptr; // battle music
  kt::AudioChannel* audioBgmGacha = nullptr;  // trick-draw music
  kt::AudioChannel* audioBgmFree = nullptr;   // the menus' or the own park's music
  std::shared_ptr<const kt::AudioClip> clipRide, clipSeChi, clipSeShu, clipSeCoin;

  GameSound() = default;
  GameSound(const GameSound& other);
  // Takes the shell's player and the wallet's listener back: the scene goes without calling OnDestroy.
  ~GameSound() override;
  void Awake() override;
  // The waiting music's fade-in in battles, the draw music's loop in the own park, and the menus' or the
  // park's music as the screens change.
  void Update() override;
  // The settings' volumes, from now on (stored by the settings).
  void SetVolumes(const SoundVolumes& volumes);
  const SoundVolumes& volumes() const { return volumes_; }

  // Cuts the effect channel, sets its volume (pitch 1) and plays the effect named `clip`.
  void put(std::string_view clip, float v) override;
  // A push kick: light above speed 3, fuller below.
  void pushAdjust(float velmag) override;
  // The rolling noise on at volume velmag × 0.03 (restarting whenever its loop ends), or off.
  void switchRide(bool isr, float velmag) override;
  // While grinding: louder and a little higher the faster, up to speed 4.
  void switchGrind(float velmag) override;
  // Stops the effect and rolling channels.
  void stop() override;

  // Waiting music from a random point 5 … 100 s in, silent at first (it fades in in battles).
  void StartWait();
  // Stops the waiting music, even with the sound switched off.
  void EndWait();
  // Battle music from 1.1 s into the track.
  void StartBattle();
  // The trick draw's music, from its start, and its end.
  void StartGacha();
  void EndGacha();

 private:
  // The shell's one-shot player plays sounds by path here, on the effect channel.
  void playEffect(const std::string& path);
  void silence();
  // The menus' music while the player's rider poses in the menus of the own park, the park's while riding
  // there; none in battles, in others' parks or while the draw's music plays.
  const char* freeTrack() const;
  void followFreeTrack();

  bool playsShellSounds_ = false;  // this one installed the shell's player
  int coinListener_ = 0;           // the wallet's change listener, while there is one
  int clickListener_ = 0;          // the UI's clicks, while listened to
  const char* freeTrack_ = nullptr;  // the free music playing
  SoundVolumes volumes_;
};
