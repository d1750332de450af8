/*
 * Registers every kind of generated asset once; later calls return at the done flag.
 */
#include "content/Content.h"

void RegisterContent() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterTextures();
  RegisterWearTextures();
  RegisterJibs();
  RegisterRiders();
  RegisterClips();
  RegisterRidingSounds();
  RegisterInterfaceSounds();
  RegisterMusic();
}
