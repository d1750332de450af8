#pragma once
#include <string>

#include <glm/vec3.hpp>

namespace kt {
class GameObject;
class Scene;
}  // namespace kt
class Skater;

// The person model a rider wears until its appearance is chosen, and the parts of its default look.
inline constexpr const char* kDefaultRiderModel = "Prefab/chara/person_man_t1p1";
inline constexpr const char* kDefaultRiderParts[] = {"Prefab/chara/head_m2", "Prefab/chara/tops_m1_tp0",
                                                     "Prefab/chara/pants_m2"};

// Builds the rider template "SkaterPeer" in `scene`: an inactive object (not updated, not found, its
// colliders off) with the rigid body, the rider's sphere collider, Skater, SkaterGrind, SkaterScore,
// SkaterRun, SkaterFootColliders, the children "CenterOfBalance" and "UnderOfBalance" (sphere triggers
// with the balance and landing sensors), "penetrateGuard" (capsule trigger), "colNose" and "colTail",
// the five foot triggers, and the person model "model" (from `modelPath`, with SkaterState and
// EventReceiver next to its Animator). Physical values: SkaterTuning.h.
kt::GameObject& BuildSkaterTemplate(kt::Scene& scene, const std::string& modelPath = kDefaultRiderModel);

// A rider made from the template: an active copy placed at `position`, still inert (see Skater). Append
// it to DB.Skaters and make it live with SetMySkater (the player) or IsAi + StartSkater (a bot).
Skater& InstantiateSkater(kt::Scene& scene, const kt::GameObject& skaterTemplate, const glm::vec3& position);
