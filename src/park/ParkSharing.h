#pragma once
#include <functional>

class PictureController;
class ParkScreens;
namespace kt {
class Scene;
}

// Sharing the player's own park as a file (SharedPark): the saved park document, the player's card and a
// picture of the park taken from the next drawn frame.
namespace park_sharing {

// Takes the park's picture at the end of this frame, then writes the share file; `done` learns whether it
// was written. The park editor's capture button calls this with its park framed on screen.
void ShareMyPark(PictureController& pictures, std::function<void(bool written)> done);

// Shares from a screen: the canvases of `scene` hide for the picture's frame, which shows the park alone (seen
// from high above its south side with `overview`, else as the camera sees it), then come back, and the
// controller's dialog box tells the player where the file is.
void ShareFromScreen(kt::Scene& scene, ParkScreens& screens, bool overview);

}  // namespace park_sharing
