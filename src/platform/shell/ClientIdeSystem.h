#pragma once
#include <functional>
#include <string>

namespace kt {

// The shell's rewarded videos. There is no advertising network: a local stand-in answers every request at
// once, by default as a video watched to the end.
class ClientIdeSystem {
 public:
  static constexpr const char* kShowVideo = "ADShowVideo";


  // `request` "ADShowVideo" plays `count` videos for the placement ("FreeSta", "FreeCoin") and calls
  // `onClosed` with true when they were watched to the end. Any other request is logged and answered false.
  void Control(const std::string& request, const std::string& placement, int count,
               const std::function<void(bool)>& onClosed);

  // What the stand-in reports; false plays a video closed early.
  bool reportWatched = true;
};

}  // namespace kt
