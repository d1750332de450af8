#pragma once
#include <cstdint>
#include <string>

class SkaterView;

// What the trick editor and the draw scene ask of the screen controller: its dialog box and its draw
// steps. The scene's draw flow (TrickDraws) answers them.
class TrickScreenHost {
 public:
  // The player's rider, who shows the tricks.
  virtual SkaterView* GetSkater() const = 0;
  virtual void PutDialogOk(const std::string& text) = 0;
  // The paid draw of `len` (1 or 11) tricks: asks, pays, and opens the draw scene.
  virtual void StartGacha(int32_t len) = 0;
  // Leaves the draw scene for the trick editor.
  virtual void EndGacha() = 0;

 protected:
  ~TrickScreenHost() = default;
};

// The stage of the draw scene (the scene camera, the park and the game sound, wired by the scene): the
// camera's orbit shot around the rider, the park that is cleared away for it, and the draw's music.
class DrawStage {
 public:
  // The camera is in its draw shot and the opening orbit has played.
  virtual bool IsShotReady() const = 0;
  virtual void StartShot() = 0;
  virtual void HidePark() = 0;
  virtual void AppearPark() = 0;
  virtual void PlayMusic(bool isPlay) = 0;

 protected:
  ~DrawStage() = default;
};
