#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/SceneSystem.h"

namespace kt {

class Camera;
class GameObject;
class Scene;

// Where a picture drawn away from the screen is taken from.
struct ShotView {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // looks along its +z
  float fieldOfView = 30.0f;                   // vertical, degrees
  float nearClip = 0.1f;
  float farClip = 600.0f;

  // The pose and lens of a scene camera.
  static ShotView Of(const Camera& camera);
  // Looks along `direction` at the meshes of `subjects` (with their children) from just far enough that their
  // bounding sphere, grown by `margin`, fits the picture.
  static ShotView Framing(const std::vector<const GameObject*>& subjects, const glm::vec3& direction,
                          float fieldOfView = 30.0f, float margin = 1.05f);
};

// A picture of a few objects, or of the whole scene, drawn into a texture instead of the screen: thumbnails
// of jibs and wardrobe items. The subjects may be templates outside any scene (a jib's template) or scene
// objects; they are drawn with their active children whatever their layer. The scene's sun lights them.
struct OffscreenShot {
  std::vector<const GameObject*> subjects;  // empty: everything the scene draws
  ShotView view{};
  glm::vec4 background{0.0f};  // alpha 0 gives a picture that shows what is behind it in the UI
  bool sky = false;            // the scene's sky instead of the background colour
  bool shadows = false;        // the sun's shadows (costs a shadow pass)
  std::shared_ptr<Texture> target{};  // the picture, RGBA, of the texture's size
};

// Shots waiting for the renderer, which draws them before the next frame and fills their textures. Without a
// window (headless) nothing draws them: the textures keep their clear pixels. The subjects must live until
// the shot is drawn or dropped.
class OffscreenShots : public SceneSystem {
 public:
  explicit OffscreenShots(Scene&) {}
  // Queues `shot`; a null target becomes a clear texture of `width` x `height`. Returns the target, which the
  // UI can show at once (UI images take it as their sprite).
  std::shared_ptr<Texture> Request(OffscreenShot shot, int width = 256, int height = 256);
  // Forgets waiting shots of these subjects (before they are destroyed).
  void Drop(const GameObject& subject);
  bool HasPending() const { return !pending_.empty(); }
  std::vector<OffscreenShot> TakePending();

 private:
  std::vector<OffscreenShot> pending_;
};

class MeshRenderer;
// The enabled mesh renderers of the subjects and their active children, in tree order.
void CollectShotRenderers(const std::vector<const GameObject*>& subjects, std::vector<MeshRenderer*>& out);

}  // namespace kt
