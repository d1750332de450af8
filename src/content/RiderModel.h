#pragma once
#include <string>

namespace kt {
class Animator;
class GameObject;
}  // namespace kt

// The generated rider models.
//
// Body models are templates loaded by resource path and instantiated into a scene:
//
//   auto body = kt::Resources::Load<kt::GameObject>("Prefab/chara/person_man_t1p1");
//   kt::GameObject& model = scene.Instantiate(*body, &riderObject);
//   kt::Animator* anm = model.GetComponent<kt::Animator>();
//   anm->CrossFade("Push", 0.2f);
//
// Paths: "Prefab/chara/person_man_" + variant and "Prefab/chara/person_women_" + variant (variants t0p0 …
// t2p1: how much skin shows under the clothes), "Prefab/chara/person_robot", "person_skeleton",
// "person_bear", "person_man_low", "person_woman_low". A body model's root carries the Animator (clips
// "Anim/rider/" + clip name) and the children "body" (skin), "Shoes" (the default shoes), "skateboard" (the
// deck with trucks and wheels on the "board" bone) and the camera locators "defCamLocator",
// "menuCamLocator", "gachaCamLocator", "gachaNCamLocator". Every skinned piece carries a kt::SkinnedPart
// bound to the root's Animator.
//
// The model stands with its board centred on its origin, the nose towards +z, the rider facing +x (left
// foot forward); the deck's top is kRiderDeckTop above the origin.
//
// Part models ("Prefab/chara/head_m2", "Prefab/chara/tops_m1_tp0", "Prefab/chara/pants_m2", and the
// woman's "head_w2", "tops_w1_tp0", "pants_w2") hold one child "hair", "tops" or "pants" with a skinned
// part made for the body of that sex; bind it to a body with BindRiderPart.

inline constexpr const char* kRiderClipPath = "Anim/rider/";
inline constexpr float kRiderDeckTop = 0.12f;

// Binds every SkinnedPart in `part` (and its children) to the bones of `body`.
void BindRiderPart(kt::GameObject& part, kt::Animator& body);
