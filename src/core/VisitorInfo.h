#pragma once
#include <string>

// One visit of another skater to the player's park.
struct VisitorInfo {
  // `visitTime` is kept in the game's date-time text form when it parses, as given otherwise.
  VisitorInfo(std::string visitorName, std::string visitorDisplayName, std::string visitorWear,
              std::string visitorTrick, int ex, const std::string& visitTime, int isOpen);

  std::string VisitorName;  // user id
  std::string VisitorDisplayName;
  std::string VisitorWear;   // wear code
  std::string VisitorTrick;  // trick string
  int Ex;                    // EX the visit brought
  std::string VisitTime;
  bool IsOpen;  // the visitor's own park is public
};
