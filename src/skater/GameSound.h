#pragma once
#include <memory>
#include <string_view>

#include "platform/scene/Component.h"
#include "skater/SkaterLinks.h"

namespace kt {
class AudioChannel;
struct AudioClip;
}  // namespace kt

// The game's sound, on "Attach": the riding effects the player's rider asks for, the rolling noise that
// follows the speed, the grind that follows it too, the interface's effects, and the music of the battle
// and of the trick draw; coins spent or won ring. While the profile's sound switch is off nothing starts, and
// what played stops.
class GameSound : public kt::Behaviour<GameSound>, public SkaterSound {
 public:
  // Music volumes: the battle and the draw sit under the riding effects; the waiting music fades in to 0.2.
  static constexpr float kBattleVolume = 0.45f;
  static constexpr float kDrawVolume = 0.5f;
  static constexpr float kWaitVolume = 0.2f;
  static constexpr float kWaitFadeStep = 0.002f;   // a frame's share of the waiting music's fade-in
  static constexpr double kDrawLoopSeconds = 15.0; // the draw music's loop in the own park
  static constexpr float kCoinVolume = 0.8f;       // coins spent or won

  // The channels, made when the object wakes; each lives as long as the scene.
  kt::AudioChannel* audioSe = nullptr;        // effects
  kt::AudioChannel* audioSeRide = nullptr;    // rolling noise
  kt::AudioChannel* audioBgmWait = nullptr;   // music while waiting for a battle
  kt::AudioChannel* audioBgmBattle = nullptr; // battle music
  kt::AudioChannel* audioBgmGacha = nullptr;  // trick-draw music
  std::shared_ptr<const kt::AudioClip> clipRide, clipSeChi, clipSeShu, clipSeCoin;

  GameSound() = default;
  GameSound(const GameSound& other);
  // Takes the shell's player and the wallet's listener back: the scene goes without calling OnDestroy.
  ~GameSound() override;
  void Awake() override;
  // The waiting music's fade-in in battles and the draw music's loop in the own park.
  void Update() override;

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

  bool playsShellSounds_ = false;  // this one installed the shell's player
  int coinListener_ = 0;           // the wallet's change listener, while there is one
};
