#include "app/Scenes.h"

void RegisterScenes() {
  RegisterSoloPark();
  RegisterClipGallery();
}
