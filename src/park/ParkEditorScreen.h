#pragma once
#include <cstdint>

// What the park editor tells its screen (UIEditPark) while a park is being built.
class ParkEditorScreen {
 public:
  virtual ~ParkEditorScreen() = default;
  // A jib was selected: the tools for a selection show.
  virtual void Select() = 0;
  // The selection ended: the tools without a selection show (and the editor deselects).
  virtual void SelectEndUI() = 0;
  // The capture board is up; taps then select nothing.
  virtual bool OnCapture() const = 0;
  // Closes the texture board.
  virtual void EndTex() = 0;
  // A tap on the ground with nothing selected.
  virtual void TapGround() = 0;
  // The stock of jib type `idp` changed: its thumbnails show the new count.
  virtual void UpdateAddBoardInfo(int32_t idp) = 0;
};
