#include "platform/physics/SweptSphere.h"

#include <algorithm>
#include <cmath>

namespace kt::physics {

using glm::vec3;

namespace {

// Keeps the answer that counts: a start inside any piece passes the whole shape over, else the nearest hit.
void Keep(Touch touch, const SweepContact& contact, Touch& best, SweepContact& bestContact) {
  if (best == Touch::Inside || touch == Touch::Miss) return;
  if (touch == Touch::Inside || best == Touch::Miss || contact.distance < bestContact.distance) {
    best = touch;
    bestContact = contact;
  }
}

// Where the centre first enters the box of half extents `e`: the entry face gives the normal.
Touch EnterBox(const SphereSweep& s, const vec3& e, SweepContact& contact) {
  float near = -INFINITY, far = INFINITY;
  int axis = -1;
  if (!ClipLineToBox(s.origin, s.dir, -e, e, near, far, &axis) || axis < 0 || far < 0.0f) return Touch::Miss;
  if (near < 0.0f) return Touch::Inside;
  if (near > s.length) return Touch::Miss;
  contact.distance = near;
  contact.normal = vec3(0.0f);
  contact.normal[axis] = s.dir[axis] > 0.0f ? -1.0f : 1.0f;
  return Touch::Hit;
}

// Whether `p` (in the triangle's plane) lies within the triangle a–b–c whose unnormalised normal is `n`.
bool WithinTriangle(const vec3& p, const vec3& a, const vec3& b, const vec3& c, const vec3& n) {
  return glm::dot(glm::cross(b - a, p - a), n) >= 0.0f && glm::dot(glm::cross(c - b, p - b), n) >= 0.0f &&
         glm::dot(glm::cross(a - c, p - c), n) >= 0.0f;
}

}  // namespace

Touch SweepBall(const SphereSweep& s, const vec3& centre, float ballRadius, SweepContact& contact) {
  const float reach = ballRadius + s.radius;
  const vec3 m = s.origin - centre;
  if (glm::dot(m, m) <= reach * reach) return Touch::Inside;
  const float along = glm::dot(m, s.dir);
  if (along >= 0.0f || reach <= 0.0f) return Touch::Miss;
  // The miss distance squared straight from the closest approach: no cancellation on long casts.
  const vec3 closest = m - s.dir * along;
  const float disc = reach * reach - glm::dot(closest, closest);
  if (disc < 0.0f) return Touch::Miss;
  const float t = -along - std::sqrt(disc);
  if (t > s.length) return Touch::Miss;
  contact.distance = std::max(t, 0.0f);
  contact.normal = glm::normalize(m + s.dir * contact.distance);
  return Touch::Hit;
}

Touch SweepCapsule(const SphereSweep& s, const vec3& a, const vec3& b, float capsuleRadius, SweepContact& contact) {
  const float reach = capsuleRadius + s.radius;
  const vec3 ab = b - a;
  const float length = glm::length(ab);
  if (length < 1e-6f) return SweepBall(s, (a + b) * 0.5f, capsuleRadius, contact);
  const vec3 axis = ab / length;
  const vec3 m = s.origin - a;
  const float along = glm::dot(m, axis);
  const vec3 mAcross = m - axis * along;
  const vec3 offAxis = m - axis * std::clamp(along, 0.0f, length);
  if (glm::dot(offAxis, offAxis) <= reach * reach) return Touch::Inside;

  // The path first comes within reach of the axis line somewhere along it: between the ends that is the
  // touch, beyond one the capsule can only be touched on that end's cap, the ball there.
  float enters = along;
  if (glm::dot(mAcross, mAcross) > reach * reach) {
    const vec3 dAcross = s.dir - axis * glm::dot(s.dir, axis);
    const float speed2 = glm::dot(dAcross, dAcross);
    const float closing = glm::dot(mAcross, dAcross);
    if (speed2 <= 1e-12f || closing >= 0.0f) return Touch::Miss;
    const float tClosest = -closing / speed2;
    const vec3 closest = mAcross + dAcross * tClosest;
    const float disc = reach * reach - glm::dot(closest, closest);
    if (disc < 0.0f) return Touch::Miss;
    const float t = tClosest - std::sqrt(disc / speed2);
    if (t > s.length) return Touch::Miss;
    enters = along + glm::dot(s.dir, axis) * t;
    if (enters >= 0.0f && enters <= length) {
      contact = {std::max(t, 0.0f), glm::normalize(mAcross + dAcross * t)};
      return Touch::Hit;
    }
  }
  return SweepBall(s, enters < 0.0f ? a : b, capsuleRadius, contact);
}

Touch SweepBox(const SphereSweep& s, const vec3& half, SweepContact& contact) {
  const vec3 outside = glm::max(glm::abs(s.origin) - half, vec3(0.0f));
  if (glm::dot(outside, outside) <= s.radius * s.radius) return Touch::Inside;
  // The rounded box lies within the box grown by the radius: entering that one through a face, away from
  // the box's edges, is the touch.
  const Touch grown = EnterBox(s, half + vec3(s.radius), contact);
  if (grown == Touch::Miss) return Touch::Miss;
  if (grown == Touch::Hit) {
    const vec3 at = s.origin + s.dir * contact.distance;
    int beyond = 0;
    for (int i = 0; i < 3; ++i)
      if (contact.normal[i] == 0.0f && std::abs(at[i]) > half[i]) ++beyond;
    if (beyond == 0) return Touch::Hit;
  }
  // Near an edge or a corner: the rounded box is three boxes each grown along one axis, and twelve
  // capsules along the edges.
  Touch best = Touch::Miss;
  SweepContact piece;
  for (int k = 0; k < 3; ++k) {
    vec3 e = half;
    e[k] += s.radius;
    Keep(EnterBox(s, e, piece), piece, best, contact);
  }
  if (s.radius <= 0.0f) return best;
  for (int k = 0; k < 3; ++k) {
    const int j = (k + 1) % 3, l = (k + 2) % 3;
    for (const float sj : {-1.0f, 1.0f}) {
      for (const float sl : {-1.0f, 1.0f}) {
        vec3 from(0.0f);
        from[j] = sj * half[j];
        from[l] = sl * half[l];
        vec3 to = from;
        from[k] = -half[k];
        to[k] = half[k];
        Keep(SweepCapsule(s, from, to, 0.0f, piece), piece, best, contact);
      }
    }
  }
  return best;
}

Touch SweepTriangle(const SphereSweep& s, const vec3& a, const vec3& b, const vec3& c, SweepContact& contact) {
  const vec3 n = glm::cross(b - a, c - a);
  const float area2 = glm::dot(n, n);
  if (area2 <= 1e-20f) return Touch::Miss;  // a sliver has nothing to touch
  const vec3 unit = n / std::sqrt(area2);
  const float height = glm::dot(s.origin - a, unit);
  // Most triangles a probe's box takes in lie in planes its path never comes within reach of.
  const float endHeight = height + glm::dot(s.dir, unit) * s.length;
  if ((height > s.radius && endHeight > s.radius) || (height < -s.radius && endHeight < -s.radius))
    return Touch::Miss;
  const vec3 facing = height >= 0.0f ? unit : -unit;
  const float gap = std::abs(height);
  // Nothing of the triangle can be touched before the path comes within reach of its plane.
  float reachesPlane = 0.0f;
  if (gap <= s.radius) {
    if (s.radius > 0.0f && WithinTriangle(s.origin - unit * height, a, b, c, n)) return Touch::Inside;
  } else {
    reachesPlane = (gap - s.radius) / -glm::dot(s.dir, facing);
    // Touching the face within the triangle is the first touch: the centre is nearer the plane than ever.
    if (WithinTriangle(s.origin + s.dir * reachesPlane - facing * s.radius, a, b, c, n)) {
      contact = {reachesPlane, facing};
      return Touch::Hit;
    }
  }
  if (s.radius <= 0.0f) return Touch::Miss;
  // The edges, only where the rest of the path passes near the ball round the triangle.
  const vec3 middle = (a + b + c) / 3.0f;
  const float around = std::sqrt(std::max({glm::dot(a - middle, a - middle), glm::dot(b - middle, b - middle),
                                           glm::dot(c - middle, c - middle)}));
  const vec3 m = middle - s.origin;
  const vec3 off = m - s.dir * std::clamp(glm::dot(m, s.dir), reachesPlane, s.length);
  const float reach = around + s.radius;
  if (glm::dot(off, off) > reach * reach) return Touch::Miss;
  Touch best = Touch::Miss;
  SweepContact edge;
  Keep(SweepCapsule(s, a, b, 0.0f, edge), edge, best, contact);
  Keep(SweepCapsule(s, b, c, 0.0f, edge), edge, best, contact);
  Keep(SweepCapsule(s, c, a, 0.0f, edge), edge, best, contact);
  return best;
}

}  // namespace kt::physics
