#pragma once
#include <glm/glm.hpp>

#include "camera/CameraRig.h"

// The menu's fixed close-ups of the player's rider, all taken from the camera point its model carries for
// the menu: the main menu's, the trick editor's, the park tab's, the wardrobe's four (head, top, pants,
// deck) and the face picture's. On the main menu and the trick editor a drag turns the rider.
class MenuFramings {
 public:
  enum class Wear { Heads, Tops, Pants, Decks };

  // The menu camera point's position and axes, as the main menu close-up found them.
  glm::vec3 posMenuLocator{0.0f}, posMenuLocatorRight{0.0f}, posMenuLocatorUp{0.0f}, posMenuLocatorForward{0.0f};
  float startPosX = 0.0f, addRotX = 0.0f, curRotSkaterY = 0.0f, defRotSkaterY = 0.0f;

  void Menu(const CameraRig& rig);
  void TabTrick(const CameraRig& rig) const;
  void TabPark(const CameraRig& rig) const;
  void WearPosition(const CameraRig& rig, Wear part) const;
  // Frames the face of body `person`; any other code only levels the camera. The rider faces as on the menu.
  void CaptureFace(const CameraRig& rig, int person) const;
  // This frame's drag turning the rider.
  void Drag(const CameraRig& rig, const kt::UiSystem& ui, const kt::Input& in);

 private:
  bool dragHeld_ = false;
};
