/*
 * Connects mesh renderers and cameras to their scene's RenderList: enabling adds a component's raw
 * pointer and disabling erases it, so a component must be disabled before it is destroyed.
 */
#include "platform/render/RenderList.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

namespace kt {

void RenderList::Remove(MeshRenderer* renderer) { std::erase(renderers_, renderer); }
void RenderList::Remove(Camera* camera) { std::erase(cameras_, camera); }

void MeshRenderer::OnEnable() { scene().System<RenderList>().Add(this); }
void MeshRenderer::OnDisable() { scene().System<RenderList>().Remove(this); }

void Camera::OnEnable() { scene().System<RenderList>().Add(this); }
void Camera::OnDisable() { scene().System<RenderList>().Remove(this); }

}  // namespace kt
