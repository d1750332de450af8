#pragma once
#include <cstdint>
#include <string>

// What the trick editor and the draw scene ask of the screen controller: its dialog box and its draw
// steps. The scene's draw flow (TrickDraws) answers them.
class TrickScreenHost {
 public:
  virtual void PutDialogOk(const std::string& text) = 0;
  // The paid draw of `len` (1 or 11) tricks: asks, pays, and opens the draw scene.
  virtual void StartGacha(int32_t len) = 0;
  // Leaves the draw scene for the trick editor.
  virtual void EndGacha() = 0;

 protected:
  ~TrickScreenHost() = default;
};
