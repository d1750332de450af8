/*
 * Plays clips on a skeleton and turns them into joint matrices for the meshes that follow it.
 * Advance moves only the playback state (time, fade, events) and marks the pose as due; the
 * matrices are worked out when something reads them, from local bone poses through model space to
 * world space. Calls that would change what a due pose shows therefore pose the bones first. A
 * SkinnedPart pulls the world matrices when its renderer asks for joints, and body and part each
 * undo their shared link when they go.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/AnimationSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace kt {

namespace {
const std::string kNone;

BonePose Blend(const BonePose& a, const BonePose& b, float w) {
  return {glm::mix(a.position, b.position, w), glm::slerp(a.rotation, b.rotation, w)};
}
}  // namespace

// A copy takes over the playback as it stands, mid-clip or mid-fade, but lists no parts and starts
// with its world matrices stale, so they are worked out for its own transform.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      skeleton(other.skeleton),
      clipPath(other.clipPath),
      defaultClip(other.defaultClip),
      onEvent(other.onEvent),
      clips_(other.clips_),
      current_(other.current_),
      stopped_(other.stopped_),
      startPending_(other.startPending_),
      fadeSeconds_(other.fadeSeconds_),
      fadeElapsed_(other.fadeElapsed_),
      pose_(other.pose_),
      model_(other.model_),
      poseDue_(other.poseDue_),
      fadeFrom_(other.fadeFrom_),
      world_(other.world_) {}  // the parts of the original stay with the original

int Animator::Find(const std::string& name) const {
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Answers an index, not a reference, because loading appends to clips_ and may move its elements.
// A missing clip is not remembered, so each call for it asks Resources again.
int Animator::Load(const std::string& name) {
  if (int found = Find(name); found >= 0) return found;
  if (name.empty()) return -1;
  std::shared_ptr<AnimationClip> clip = Resources::Load<AnimationClip>(clipPath + name);
  if (!clip) return -1;
  ClipState state;
  state.name = name;
  state.clip = clip;
  // Track bones are looked up once, here, so the skeleton has to be set before a clip is loaded;
  // tracks loaded without one stay at -1 and Evaluate skips them.
  for (const AnimationClip::Track& t : clip->tracks) state.trackBones.push_back(skeleton ? skeleton->Find(t.bone) : -1);
  clips_.push_back(std::move(state));
  return static_cast<int>(clips_.size() - 1);
}

bool Animator::HasClip(const std::string& name) { return Load(name) >= 0; }

bool Animator::Play(const std::string& name) { return CrossFade(name, 0.0f); }

bool Animator::CrossFade(const std::string& name, float fadeSeconds) {
  const int state = Load(name);
  if (state < 0) return false;
  // A non-looping clip that has played out is still current, so fading to it leaves it at its end;
  // Play, or a fade after Stop, starts it again.
  if (fadeSeconds > 0.0f && state == current_ && !stopped_) return true;
  StartState(state, fadeSeconds);
  return true;
}

void Animator::StartState(int state, float fadeSeconds) {
  EnsureBuffers();
  Pose();  // as it stood before this play
  if (fadeSeconds > 0.0f && current_ >= 0) {
    fadeFrom_ = pose_;  // the pose last shown, blends included
    fadeSeconds_ = fadeSeconds;
  } else {
    fadeSeconds_ = 0.0f;
  }
  fadeElapsed_ = 0.0f;
  current_ = state;
  // Only the time starts over; a speed set earlier stays. A time set before the play is lost, so
  // SetNormalizedTime belongs after it.
  clips_[static_cast<size_t>(state)].time = 0.0f;
  stopped_ = false;
  // Lets the next Advance raise an event at time 0 too, which the test for times later than `from`
  // would skip.
  startPending_ = true;
  ++playSerial_;
}

void Animator::Stop() { stopped_ = true; }

const std::string& Animator::currentClip() const {
  return current_ >= 0 ? clips_[static_cast<size_t>(current_)].name : kNone;
}

bool Animator::IsPlaying(const std::string& name) const {
  if (current_ < 0 || stopped_) return false;
  const ClipState& s = clips_[static_cast<size_t>(current_)];
  if (s.name != name) return false;
  return s.clip->loop || s.time < s.clip->length || s.speed < 0.0f;
}

float Animator::fadeWeight() const {
  return fadeSeconds_ > 0.0f ? std::min(1.0f, fadeElapsed_ / fadeSeconds_) : 1.0f;
}

float Animator::NormalizedTime(const std::string& name) const {
  const int i = Find(name);
  if (i < 0) return 0.0f;
  const ClipState& s = clips_[static_cast<size_t>(i)];
  return s.clip->length > 0.0f ? s.time / s.clip->length : 1.0f;
}

void Animator::SetNormalizedTime(const std::string& name, float normalizedTime) {
  const int i = Load(name);
  if (i < 0) return;
  if (i == current_) Pose();  // the bones show the new time once playback moves on
  ClipState& s = clips_[static_cast<size_t>(i)];
  const float length = s.clip->length;
  float t = normalizedTime * length;
  // In a 2-second loop, 1.25 gives 2.5 s and wraps to 0.5 s; -0.25 gives -0.5 s, which fmod leaves
  // negative, so one length is added: 1.5 s. Exactly 1 wraps to the start.
  if (s.clip->loop && length > 0.0f) {
    t = std::fmod(t, length);
    if (t < 0.0f) t += length;
  } else {
    t = std::clamp(t, 0.0f, length);
  }
  s.time = t;
  if (i == current_) startPending_ = true;  // events at the new time are raised when playback moves on
}

float Animator::Speed(const std::string& name) const {
  const int i = Find(name);
  return i < 0 ? 1.0f : clips_[static_cast<size_t>(i)].speed;
}

void Animator::SetSpeed(const std::string& name, float speed) {
  if (const int i = Load(name); i >= 0) clips_[static_cast<size_t>(i)].speed = speed;
}

void Animator::Advance(float seconds) {
  if (!skeleton) return;
  EnsureBuffers();
  if (fadeSeconds_ > 0.0f) {
    fadeElapsed_ += seconds;
    if (fadeElapsed_ >= fadeSeconds_) fadeSeconds_ = 0.0f;
  }
  if (current_ >= 0 && !stopped_) {
    ClipState& s = clips_[static_cast<size_t>(current_)];
    const float length = s.clip->length;
    const float from = s.time;
    float to = from + seconds * s.speed;
    const bool included = startPending_;
    startPending_ = false;
    if (s.clip->loop && length > 0.0f) {
      s.time = std::fmod(to, length);
      if (s.time < 0.0f) s.time += length;
    } else {
      to = std::clamp(to, 0.0f, length);
      s.time = to;
    }
    // `to` is passed unwrapped: 0.4 s on from 1.8 s in a 2-second loop gives 2.2, while s.time is
    // already 0.2, so events after 1.8 s and those up to 0.2 s of the next lap are found. The time
    // is stored before this call, so a clip started by a handler is not overwritten; `s` may
    // dangle afterwards.
    RaiseEvents(from, to, included);
  }
  poseDue_ = true;
}

void Animator::RaiseEvents(float from, float to, bool fromIncluded) {
  // Backward playback raises nothing, and a clip resting at its end, where `to` equals `from`,
  // does not raise its last event again each frame.
  if (to < from || (to == from && !fromIncluded)) return;
  // Handlers may start another clip (which may load one and move clips_): hold the clip, stop when a new
  // play has begun.
  const std::shared_ptr<const AnimationClip> clip = clips_[static_cast<size_t>(current_)].clip;
  const long serial = playSerial_;
  const float length = clip->length;
  // A looping clip passes its end once per lap.
  for (float lapStart = 0.0f; lapStart <= to; lapStart += length) {
    for (const AnimationEvent& e : clip->events) {
      const float t = lapStart + e.time;
      const bool passed = (t > from || (fromIncluded && t == from)) && t <= to;
      if (!passed) continue;
      Raise(e.name);
      if (playSerial_ != serial) return;
    }
    if (!clip->loop || length <= 0.0f) break;
  }
}

void Animator::Raise(const std::string& name) {
  if (onEvent) onEvent(name);
  // By index: a listener may add components to this object.
  const auto& components = gameObject().components();
  for (size_t i = 0; i < components.size(); ++i)
    if (auto* l = dynamic_cast<AnimationEventListener*>(components[i].get()); l && l->isActiveAndEnabled())
      l->OnAnimationEvent(name);
}

void Animator::EnsureBuffers() {
  const size_t n = skeleton ? skeleton->boneCount() : 0;
  if (pose_.size() == n) return;
  pose_.resize(n);
  fadeFrom_.resize(n);
  model_.assign(n, glm::mat4(1.0f));
  world_.assign(n, glm::mat4(1.0f));
  for (size_t b = 0; b < n; ++b) pose_[b] = {skeleton->bones[b].position, skeleton->bones[b].rotation};
}

void Animator::Evaluate() const {
  const std::vector<Skeleton::Bone>& bones = skeleton->bones;
  const size_t n = bones.size();
  // Starting over from the bind pose brings back bones the current clip does not move, rather than
  // leaving them where an earlier clip put them.
  for (size_t b = 0; b < n; ++b) pose_[b] = {bones[b].position, bones[b].rotation};
  if (current_ >= 0) {
    const ClipState& s = clips_[static_cast<size_t>(current_)];
    const AnimationClip& clip = *s.clip;
    const bool keyed = clip.frameCount() > 0;
    const AnimationClip::Cursor at = keyed ? clip.At(s.time) : AnimationClip::Cursor{};
    for (size_t k = 0; k < clip.tracks.size(); ++k) {
      const int bone = s.trackBones[k];
      if (bone < 0) continue;
      const BonePose p = keyed ? clip.Sample(k, at) : BonePose{};
      pose_[static_cast<size_t>(bone)].rotation = p.rotation;
      if (clip.tracks[k].translated) pose_[static_cast<size_t>(bone)].position = p.position;
    }
  }
  if (fadeSeconds_ > 0.0f) {
    const float w = fadeWeight();
    // With 0.1 s of a 0.3 s fade gone, w is 1/3: a third of the way from the frozen pose to the
    // new clip's.
    for (size_t b = 0; b < n; ++b) pose_[b] = Blend(fadeFrom_[b], pose_[b], w);
  }
  for (size_t b = 0; b < n; ++b) {
    glm::mat4 local = glm::mat4_cast(pose_[b].rotation);
    local[3] = glm::vec4(pose_[b].position, 1.0f);
    model_[b] = bones[b].parent >= 0 ? model_[static_cast<size_t>(bones[b].parent)] * local : local;
  }
  poseDue_ = false;
  worldStale_ = true;
}

const std::vector<glm::mat4>& Animator::WorldBoneMatrices() {
  Pose();
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  if (worldStale_ || toWorld != worldFrom_) {
    for (size_t b = 0; b < model_.size(); ++b) world_[b] = toWorld * model_[b];
    worldFrom_ = toWorld;
    worldStale_ = false;
  }
  return world_;
}

glm::mat4 Animator::BoneWorldMatrix(int bone) const {
  if (bone < 0 || static_cast<size_t>(bone) >= model_.size()) return glm::mat4(1.0f);
  Pose();
  return transform().localToWorldMatrix() * model_[static_cast<size_t>(bone)];
}

void Animator::Awake() {
  EnsureBuffers();
  if (current_ < 0 && !defaultClip.empty()) Play(defaultClip);
  // Play does not mark the pose as due, so it is worked out directly here: the body shows the
  // default clip's first frame before any Advance.
  if (skeleton) Evaluate();
}

void Animator::OnEnable() { scene().System<AnimationSystem>().Add(this); }
void Animator::OnDisable() { scene().System<AnimationSystem>().Remove(this); }

void Animator::OnDestroy() {
  for (SkinnedPart* part : parts_) {
    // Hold reads the bones through body_, so it comes before the link is cleared. The list is
    // emptied as a whole after the loop, since erasing single parts would upset the iteration.
    part->Hold();
    part->body_ = nullptr;
    part->registered_ = false;
  }
  parts_.clear();
}

void SkinnedPart::Bind(Animator* body) {
  if (body == body_) return;
  if (registered_) {
    Hold();
    std::erase(body_->parts_, this);
  }
  body_ = body;
  registered_ = false;
  if (isActiveAndEnabled() && gameObject().scene() && body_) {
    body_->parts_.push_back(this);
    registered_ = true;
  }
}

void SkinnedPart::OnEnable() {
  renderer_ = GetComponent<MeshRenderer>();
  if (renderer_) renderer_->jointPoser = this;
  if (body_ && !registered_) {
    body_->parts_.push_back(this);
    registered_ = true;
  }
}

void SkinnedPart::OnDisable() {
  if (registered_) {
    // The last pose goes into the renderer while the part is still listed; body_ itself is kept,
    // so OnEnable can follow the same body again.
    Hold();
    std::erase(body_->parts_, this);
  }
  registered_ = false;
  if (renderer_ && renderer_->jointPoser == this) renderer_->jointPoser = nullptr;
}

void SkinnedPart::Hold() {
  if (renderer_) PoseJoints(renderer_->boneMatrices);
}

void SkinnedPart::PoseJoints(std::vector<glm::mat4>& boneMatrices) {
  if (!body_ || !inverseBind) return;
  const std::vector<glm::mat4>& worldBones = body_->WorldBoneMatrices();
  // The skeleton and the part may have different numbers of joints; those beyond the shorter list
  // get no matrix.
  const size_t n = std::min(worldBones.size(), inverseBind->size());
  boneMatrices.resize(n);
  for (size_t j = 0; j < n; ++j) boneMatrices[j] = worldBones[j] * (*inverseBind)[j];
}

}  // namespace kt
