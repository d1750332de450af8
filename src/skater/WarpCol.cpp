#include "skater/WarpCol.h"

#include "platform/scene/CloneMap.h"

void WarpCol::RemapReferences(const kt::CloneMap& map) {
  ToWarp = map.Remap(ToWarp);
  currentSkaterGo = map.Remap(currentSkaterGo);
}
