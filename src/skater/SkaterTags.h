#pragma once
#include <string>

#include "platform/scene/GameObject.h"

// The object tags the rider's probes and sensors tell surfaces apart by.
namespace SkaterTags {
inline const std::string kSkater = "Skater";
inline const std::string kGround = "Ground";
inline const std::string kJib = "Jib";
inline const std::string kJibChild = "JibChild";
inline const std::string kJibRail = "JibRail";
inline const std::string kGrindCollider = "GrindCollider";
inline const std::string kRunPlate = "RunPlate";

// The floor or a jib: what a board lands on.
inline bool IsSurface(const kt::GameObject& o) {
  return o.CompareTag(kGround) || o.CompareTag(kJib) || o.CompareTag(kJibChild);
}
// A surface or a grindable edge: what the riding probe rides on.
inline bool IsRideable(const kt::GameObject& o) { return IsSurface(o) || o.CompareTag(kGrindCollider); }
inline bool IsJib(const kt::GameObject& o) { return o.CompareTag(kJib) || o.CompareTag(kJibChild); }
}  // namespace SkaterTags
