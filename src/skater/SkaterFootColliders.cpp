/*
 * Foot triggers write one touch flag per area into a shared map, which the queries count or look
 * up.
 */
#include "skater/SkaterFootColliders.h"

#include <algorithm>

SkaterFootColliders::SkaterFootColliders() {
  for (int i = 0; i < kAreaCount; ++i) areas[static_cast<FootArea>(i)] = true;
}

int SkaterFootColliders::GetFootNum() const {
  return static_cast<int>(std::count_if(areas.begin(), areas.end(), [](const auto& a) { return a.second; }));
}

bool SkaterFootColliders::IsFoot(FootArea area) const {
  // Uses find because operator[] would insert a missing area, so it cannot run on a const map.
  const auto it = areas.find(area);
  return it != areas.end() && it->second;
}

void FootCol::OnTriggerEnter(kt::Collider&) {
  sfc->SetTriggerEnter(footArea);
}

void FootCol::OnTriggerExit(kt::Collider&) {
  sfc->SetTriggerExit(footArea);
}

