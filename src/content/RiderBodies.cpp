#include "content/Content.h"
#include "content/RiderModel.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

void BindRiderPart(kt::GameObject& part, kt::Animator& body) {
  std::vector<kt::SkinnedPart*> parts;
  part.GetComponentsInChildren(parts);
  for (kt::SkinnedPart* p : parts) p->Bind(&body);
}

void RegisterRiders() {}
