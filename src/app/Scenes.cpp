/*
 * Calls each scene's registration in one place, main scene first.
 */
#include "app/Scenes.h"

void RegisterScenes() {
  RegisterSoloPark();
  RegisterUiGallery();
  RegisterClipGallery();
  RegisterJibGallery();
  RegisterParkGallery();
  RegisterGrindGallery();
  RegisterWearGallery();
}
