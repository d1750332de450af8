#pragma once
#include <memory>
#include <string>

#include "content/JibLooks.h"
#include "content/JibShape.h"
#include "platform/scene/GameObject.h"

// How the park editor picks a jib of this model.
enum class JibTouch {
  None,   // by its own solid surfaces
  Child,  // a "touchCol" child (tagged "JibRail", so that picking it selects the jib) around thin rails
  Root,   // a box collider on the root itself (sections, warp gates)
};

// Turns generated geometry into a jib model: an object tree outside any scene.
//
//   root (tag "Jib"; layer "Glow" for glowing looks)   MeshRenderer (one submesh per material slot),
//                                                      MeshCollider of the solid triangles
//     "col", "col (1)", ...  (tag "GrindCollider")     one per grind line: origin on the line's middle,
//                                                      forward along it, local z scale = its length;
//                                                      BoxCollider of the metal under the line
//       "grindEdge" | "grindPipe" | "grindRail" | "grindBoost" (tag "GrindCollider")
//                                                      the grind trigger (BoxCollider, isTrigger)
//     "runPlate", ... (tag "RunPlate")                  step plates for riders on foot, one object per flight
//     "touchCol" (tag "JibRail")                        the editor's pick box (trigger, off until design mode)
// Touch colliders start disabled; the park editor switches them on while designing.
std::shared_ptr<kt::GameObject> MakeJibModel(const std::string& name, const JibShape& shape, JibLook look,
                                             JibTouch touch);

// The name of the grind trigger under a "col" body, by grind kind.
const char* GrindTriggerName(JibGrind kind);

// Copies a model tree (names, tags, layers, poses, renderers and colliders) into `into`, which keeps its
// own name: how sections take in the pieces they are made of.
void CopyModelTree(const kt::GameObject& from, kt::GameObject& into);

// Adds a disabled trigger box around everything drawn below `object` (in the object's own frame): the
// editor's pick box of a section or a warp gate.
void AddRootTouchBox(kt::GameObject& object);
