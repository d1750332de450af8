#include "content/Content.h"

void RegisterClips() {}
