#pragma once
#include <optional>
#include <string>
#include <vector>

// A scripted ride: timed inputs given as one command per line, "TIME COMMAND ARGS…", TIME in seconds of
// game time since the run started, running on across scene reloads. Blank lines and lines starting with '#'
// are skipped.
//   axis NAME VALUE        set a stick axis ("Horizontal", "Vertical", "HorizontalOllie", "VerticalOllie")
//   key NAME down|up       press or release a key ("Space", "W", "Left", …)
//   press NAME / release NAME / tap NAME   a UI button, by object name
//   pointer down|move X Y, pointer up   the pointer (one touch, or the left mouse button) at X, Y of the
//                          1920 x 1080 reference canvas, (0, 0) at the bottom left
//   screenshot PATH        write a PNG of this frame (windowed only)
//   sync                   with a server: hold the script (the game runs on) until the game is online and
//                          has heard back about all it asked, and has looked for new visits once, at most
//                          60 s of the wall clock; the later commands' times count on from when it ends.
//                          Offline it does nothing
//   ui PATH, ui -          write what the frame's UI shows as JSON to PATH, or to the log
//   quit                   end the game
struct PlayScript {
  enum class Kind { Axis, Key, Press, Release, Tap, Pointer, Screenshot, Sync, Ui, Quit };
  struct Command {
    double time = 0.0;
    Kind kind = Kind::Quit;
    std::string name;  // axis, key, button or file
    float value = 0.0f;  // axis value
    bool down = false;   // key state
    char pointer = 0;    // 'd' down, 'm' move, 'u' up
    float x = 0.0f, y = 0.0f;  // pointer position on the reference canvas
    int line = 0;
  };
  std::vector<Command> commands;  // in time order (stable for equal times)

  // Scripts are short; a larger file is no script (and /dev/zero must not fill the memory).
  static constexpr size_t kLargestScript = 1 << 20;

  // Reads a script; on the first bad line returns nothing and sets `error` to "line N: what is wrong".
  // Unknown axis and key names and axis values outside -1 ... 1 are bad lines, so that a test script can
  // never pass by doing nothing.
  static std::optional<PlayScript> Parse(const std::string& text, std::string& error);
  // Reads the script file at `path`: a regular file of at most kLargestScript bytes.
  static std::optional<PlayScript> Load(const std::string& path, std::string& error);
};
