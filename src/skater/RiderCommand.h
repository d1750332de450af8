#pragma once
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

// What whoever drives a rider asks of it: the player's HUD, keys and pad, or the bot driver. The driver
// fills one and hands it to the rider (Skater::Drive); only the rider turns it into riding. Plain, fixed-size
// and comparable, so a ride can be kept as the commands its rider took and played again from its start.
struct RiderCommand {
  // A button going down or up.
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
  };
  struct Edge {
    Button button = Button::OllieDown;
    // For a release: the ollie charge the driver asks for (0.7 … 1 jumps, see Skater::Ollie), together with
    // the ollie stick of the command; 0 jumps with the charge the hold built.
    float charge = 0.0f;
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
  // The sticks stay; the buttons are taken.
  void ClearEdges() {
    edges = {};
    edgeCount = 0;
  }
  bool operator==(const RiderCommand&) const = default;
};
