#pragma once
#include <glm/vec3.hpp>

// The rider's physical tuning, in one place. The riding code works with fixed forces, thresholds and
// probe lengths; these values are chosen so those numbers mean what they say.
//
// Frame of reference: the rider object's origin is where the wheels touch the ground, y up, the nose of
// the board towards +z. The physics step is 0.02 s (kt::Time::kFixedDeltaTime).
namespace SkaterTuning {

// Mass, kg. The ollie is a force of 18000 N × charge held for one physics step, so the take-off speed is
// 360 / mass × charge. 58 kg gives 6.2 m/s, which (with gravity 9.81 and the drag below) peaks 1.83 m
// above the start: inside the 1.6–2.0 m a full ollie should reach and close to the 1.75 m the bot driver
// plans its take-offs with. A tap (charge 0.7) rises about 0.9 m. The other fixed forces then read well
// too: the wall bump (speed × 800) throws back about a quarter of the speed, paddling while lying on the
// board (100 N) adds 1.7 m/s², steering in the air (200 N) 3.4 m/s².
inline constexpr float kMass = 58.0f;

// Linear drag: the velocity is divided by 1 + drag × step every step. 0.1 lets a kick's 6 m/s coast above
// 5 m/s for more than a second, so the next kick of a held push finds the rider fast enough for 10 m/s,
// and a ride at 10 m/s fades to half in about 7 s on the flat. It also bounds the speed on long slopes.
inline constexpr float kDrag = 0.1f;
// The game owns the orientation (heading, ground alignment, spins); the physics never turns the body.
inline constexpr bool kFreezeRotation = true;

// The rider's own collider: a sphere resting on its lowest point at the origin. Small enough to roll onto
// ramp lips and rails, large enough not to drop between close jibs. It carries no friction, and its
// contacts take the smaller friction of the two sides, so it rolls on any floor: a board's speed is shaped
// by the riding code (grip, brake) and the drag alone.
inline constexpr float kBodyRadius = 0.35f;
inline constexpr glm::vec3 kBodyCenter{0.0f, kBodyRadius, 0.0f};
inline constexpr float kBodyFriction = 0.0f;

// "CenterOfBalance": the origin of the ground probes, 0.5 above the wheels. On flat ground the probe reads
// 0.5, comfortably within the 1.2 that still counts as riding, so bumps and lips do not lift the rider
// into the air; only 1.0 of real height (1.5) makes it airborne. At take-off the air step measures this
// 0.5 before the body has moved, which keeps it above the 0.4 at which the air step lands the rider. The
// balance test's 0.8 ray from here reaches the ground exactly while a tilted rider is close to it. Its
// sphere trigger (the balance sensor) stays clear of the ground while the board is level.
inline constexpr glm::vec3 kCenterOfBalance{0.0f, 0.5f, 0.0f};
inline constexpr float kCenterSensorRadius = 0.25f;

// "UnderOfBalance": the origin of the landing probes, at the underside of the deck. A board coming down
// lands (air step) when this point is within 0.4 of the surface along its path, i.e. with the wheels
// about 0.3 above it; the rest of the drop is covered while the landing clip starts. Its sphere trigger
// (the landing sensor) reaches 5 cm below the wheels, so it touches the floor of a board standing on it
// and the first touch of a falling one.
inline constexpr glm::vec3 kUnderOfBalance{0.0f, 0.1f, 0.0f};
inline constexpr float kUnderSensorRadius = 0.15f;

// "penetrateGuard": a capsule around the rider's body from 0.45 to 1.55 above the wheels. Its radius
// reaches further ahead than the body sphere, so the side of a jib met while rolling sets the rider back
// before the wheels bump into it; its lower end stays clear of ramps up to 60° ridden onto from the flat.
inline constexpr glm::vec3 kGuardCenter{0.0f, 1.0f, 0.0f};
inline constexpr float kGuardRadius = 0.4f;
inline constexpr float kGuardHeight = 1.1f;

// "colNose" / "colTail": small spheres at the two ends of the 0.8 long deck, for telling nose and tail
// slides from board slides on a rail.
inline constexpr glm::vec3 kNose{0.0f, 0.1f, 0.4f};
inline constexpr glm::vec3 kTail{0.0f, 0.1f, -0.4f};
inline constexpr float kNoseTailRadius = 0.12f;

// The five foot areas under the board: centre and the four wheels.
inline constexpr float kFootRadius = 0.08f;
inline constexpr float kFootHalfTrack = 0.1f;
inline constexpr float kFootHalfBase = 0.28f;

}  // namespace SkaterTuning
