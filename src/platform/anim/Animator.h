#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Skeleton.h"
#include "platform/render/JointPoser.h"
#include "platform/scene/Link.h"

namespace kt {

class MeshRenderer;
class SkinnedPart;

// A component on the same object as an Animator that hears the named events its clips raise.
class AnimationEventListener : public Component {
 public:
  virtual void OnAnimationEvent(const std::string& name) = 0;
};

// Clip playback on a model with a skeleton. Clips are found by name: "Push" is loaded from the resource path
// `clipPath` + "Push" on its first use (kt::Resources, type AnimationClip) and kept.
//
// One clip is current. Play starts a clip at once; CrossFade blends from the pose shown at the moment of the
// call into the new clip over a time. Every clip keeps its own time and speed; the normalised time runs
// 0 … 1 over the clip (a looping clip wraps, another stays at 1 holding its last pose).
//
// Each frame (the scene's AnimationSystem calls Advance) the current clip's time moves by frame time ×
// speed and every event whose time is passed is raised once — to `onEvent` and to every AnimationEventListener
// on this object. The bones are posed when they are next read (the SkinnedParts bound to this body read them
// when they are drawn), so a body nobody draws is never posed. Steady-state playback does not allocate.
class Animator : public Behaviour<Animator> {
 public:
  Animator() = default;
  Animator(const Animator& other);

  // Set up by the model's content.
  std::shared_ptr<const Skeleton> skeleton;
  std::string clipPath;     // resource path prefix of the clips, e.g. "Anim/rider/"
  std::string defaultClip;  // played when the object wakes, if nothing was played before
  // Called with the name of every event raised (besides the listeners).
  std::function<void(const std::string& event)> onEvent;

  // Whether a clip of that name exists (loads it).
  bool HasClip(const std::string& name);
  // Plays the clip at once from its beginning. False (nothing changes) when there is no such clip.
  bool Play(const std::string& name);
  // Blends into the clip over `fadeSeconds`, the clip starting from its beginning; a fade of 0 or less is
  // Play. When the clip is already current nothing changes (it goes on from where it is).
  bool CrossFade(const std::string& name, float fadeSeconds);
  // Stops playback; the pose stays as it is.
  void Stop();

  // The current clip's name (empty before the first play).
  const std::string& currentClip() const;
  // True when `name` is the current clip and it has not played out (a looping clip never does).
  bool IsPlaying(const std::string& name) const;
  // Weight of the current clip in the running cross-fade: 0 … 1, 1 when no fade runs.
  float fadeWeight() const;

  // Normalised time (0 … 1) and speed of a clip; a clip never played answers 0 and 1.
  float NormalizedTime(const std::string& name) const;
  void SetNormalizedTime(const std::string& name, float normalizedTime);
  float Speed(const std::string& name) const;
  void SetSpeed(const std::string& name, float speed);

  // Moves playback on by `seconds` and raises the events passed. The AnimationSystem calls it once a frame
  // with the scaled frame time; tests call it directly.
  void Advance(float seconds);

  // Model-space matrices of the posed bones (relative to this object), one per skeleton bone.
  const std::vector<glm::mat4>& boneMatrices() const {
    Pose();
    return model_;
  }
  // World pose of a bone; identity for an unknown index.
  glm::mat4 BoneWorldMatrix(int bone) const;
  // World poses of all bones, worked out again only when the bones or the object moved since the last call
  // (the parts of one body share them when they are drawn).
  const std::vector<glm::mat4>& WorldBoneMatrices();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class SkinnedPart;
  struct ClipState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    std::vector<int> trackBones;  // skeleton bone of each track, -1 when the skeleton lacks it
    float time = 0.0f;            // seconds
    float speed = 1.0f;
  };
  int Find(const std::string& name) const;
  int Load(const std::string& name);
  void StartState(int state, float fadeSeconds);
  // Raises the events of the current clip with from < time <= to (from <= time when `fromIncluded`).
  void RaiseEvents(float from, float to, bool fromIncluded);
  void Raise(const std::string& name);
  // Poses the bones as playback stands, if it moved on since they were last posed.
  void Pose() const {
    if (poseDue_) Evaluate();
  }
  void Evaluate() const;
  void EnsureBuffers();

  std::vector<ClipState> clips_;
  int current_ = -1;
  bool stopped_ = false;
  bool startPending_ = false;  // events at the clip's current time are still to be raised
  long playSerial_ = 0;        // changes whenever a play starts, so events raised by an old play stop
  float fadeSeconds_ = 0.0f, fadeElapsed_ = 0.0f;
  // The pose, worked out on demand (Pose) from the playback state.
  mutable std::vector<BonePose> pose_;
  mutable std::vector<glm::mat4> model_;
  mutable bool poseDue_ = false;     // playback moved on since the bones were posed
  mutable bool worldStale_ = true;   // the bones moved since world_ was worked out
  std::vector<BonePose> fadeFrom_;
  std::vector<glm::mat4> world_;
  glm::mat4 worldFrom_{1.0f};  // the object's pose world_ was worked out in
  std::vector<SkinnedPart*> parts_;
};

// Draws the MeshRenderer on its object with the bones of a body: the part's mesh has its joints numbered as
// the body's skeleton bones and was made in the pose given by `inverseBind`. Head, tops, pants, shoes and
// deck are separate parts bound to one body, so they can be swapped. The part is posed when its renderer is
// drawn, in the body's pose of that moment; unbound or disabled it keeps the pose it had when it let go (a
// rider pictured while put away is drawn as it stood).
class SkinnedPart : public Behaviour<SkinnedPart>, public JointPoser {
 public:
  SkinnedPart() = default;
  SkinnedPart(const SkinnedPart& other) : Behaviour(other), inverseBind(other.inverseBind), body_(other.body_) {}

  // Inverse bind matrices of the part's joints (one per skeleton bone).
  std::shared_ptr<const std::vector<glm::mat4>> inverseBind;

  // Moves the part with the bones of `body` (null: stays in its last pose).
  void Bind(Animator* body);
  Animator* body() const { return body_; }

  // The body's bones of this moment × the inverse bind matrices; nothing changes while unbound.
  void PoseJoints(std::vector<glm::mat4>& boneMatrices) override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Animator;
  // Takes the body's pose of this moment into the renderer, which keeps it once the part stops following.
  void Hold();
  Link<Animator> body_{this, "body", kOptionalLink};
  MeshRenderer* renderer_ = nullptr;  // on this object, found when enabled
  bool registered_ = false;                 // listed with body_ while enabled
};

}  // namespace kt
