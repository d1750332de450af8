#pragma once

// The settings' music and effects volumes, 0 … 1 each, kept in the preference store in percent ("MusicVolume",
// "EffectsVolume"); full until the player turns one down.
struct SoundVolumes {
  float music = 1.0f;
  float effects = 1.0f;

  // The stored volumes (a missing or unusable one is full).
  static SoundVolumes Load();
  void Save() const;
};
