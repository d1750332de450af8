#pragma once
#include <functional>

namespace kt {
class GameObject;
}
class PictureController;
class UIController;

// Sharing the player's own park as a file (SharedPark): the saved park document, the player's card and a
// picture of the park taken from the next drawn frame.
namespace park_sharing {

// Takes the park's picture at the end of this frame, then writes the share file; `done` learns whether it
// was written. The park editor's capture button calls this with its park framed on screen.
void ShareMyPark(PictureController& pictures, std::function<void(bool written)> done);

// Shares from a menu screen: hides `screen`, the header and the back button for the picture's frame, shows
// them again and tells the player where the file is.
void ShareFromScreen(UIController& screens, kt::GameObject* screen);

}  // namespace park_sharing
