#pragma once
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

// What whoever drives a rider asks of it: the player's HUD, keys and pad, or the bot driver. The driver
// fills one and hands it to the rider (Skater::Drive); only the rider turns it into riding. Plain, fixed-size
// and comparable, so a ride can be kept as the commands its rider took and played again from its start.
struct RiderCommand {
  // A button going down or up, or a move of the rider's body a bot makes to get itself out of trouble.
  enum class Button : uint8_t {
    OllieDown,      // crouch and start charging
    OllieUp,        // jump (or, in the air, steer the spin by the ollie stick)
    SpinRight,      // jump straight into a spin, whatever the ollie stick says
    SpinBack,
    SpinBackRight,
    LieDown,        // lie down on the board
    LieUp,          // get up from lying
    WalkOff,        // step off the board and walk
    BackOnBoard,    // get up from lying, or step back on from walking
    PlaceAt,        // put down at `at`, stopped (a bot's new start)
    HopTo,          // hop to `at`, moving at `velocity` (a bot backing off what it is stuck on)
    Face,           // turn to face the direction `at`, heading and all
    Halt,           // stand idle at once, not spinning (a bot waiting while the menu is open)
    MoveAt,         // move at `velocity` from here (a waiting bot standing still)
  };
  struct Edge {
    Button button = Button::OllieDown;
    // For a release: the ollie charge the driver asks for (0.7 … 1 jumps, see Skater::Ollie), together with
    // the ollie stick of the command; 0 jumps with the charge the hold built.
    float charge = 0.0f;
    glm::vec3 at{0.0f}, velocity{0.0f};  // of the body's moves
    bool operator==(const Edge&) const = default;
  };
  // More than a driver presses between two steps.
  static constexpr uint8_t kMaxEdges = 8;

  glm::vec2 push{0.0f};   // push stick, x right, y up: x turns, y pushes, backwards brakes
  glm::vec2 ollie{0.0f};  // ollie stick, x right, y up: the spin of the next jump
  bool ollieHeld = false;  // the ollie button is down
  std::array<Edge, kMaxEdges> edges{};  // in the order the driver pressed them
  uint8_t edgeCount = 0;

  // Adds a button; one past kMaxEdges is dropped.
  void Press(Button button, float charge = 0.0f) {
    if (edgeCount < kMaxEdges) edges[edgeCount++] = {button, charge};
  }
  void Move(Button move, const glm::vec3& at, const glm::vec3& velocity = glm::vec3(0.0f)) {
    if (edgeCount < kMaxEdges) edges[edgeCount++] = {move, 0.0f, at, velocity};
  }
  // The sticks stay; the buttons are taken.
  void ClearEdges() {
    edges = {};
    edgeCount = 0;
  }
  bool operator==(const RiderCommand&) const = default;
};
