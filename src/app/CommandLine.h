#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "platform/render/Quality.h"

// What the game was started with.
struct CommandLine {
  bool headless = false;           // no window, no GL, no audio device; the same game loop
  std::string dataDir;             // the player's data folder instead of the default
  std::optional<uint64_t> seed;    // seed of the one random generator
  std::optional<double> quitAfter; // quit after this many seconds of game time since the start
  bool fixedFrames = false;        // every frame advances exactly 1/60 s
  std::optional<DateTime> clock;   // the device clock starts here and moves with the frames' time
  std::string screenshot;          // PNG of the last frame, written at quit (windowed only)
  bool deleteData = false;         // wipe the player's stored progress at start (and set up nothing else)
  std::string script;              // timed inputs to play (see PlayScript.h)
  std::string trace;               // write the player's ride, one JSON line per physics step
  std::string recordAudio;         // mix the game's sound on the game clock into this WAV file
  std::string traceAll;            // the same for every rider, each line naming its rider
  std::optional<int> bots;         // this many bots (0-9) in the park instead of the draw
  int parkId = 0;                  // the park to start in: 0 the player's own, 2 the battle park
  std::string gallery;             // show a gallery scene ("gallery/NAME") instead of the park
  std::string clip;                // the one clip the clip gallery plays
  int shadowTaps = 0;              // depth comparisons per shadowed pixel (1, 4 or 9); 0: by the preset
  std::optional<kt::Quality> quality;  // the drawing preset instead of the stored one (fixed frames: High)
  std::string frameStats;          // write what each frame cost, one JSON line per frame
  int windowWidth = 1280, windowHeight = 720;  // the window's size; headless, the size the UI is laid out for
  std::string server;              // the server to go online through ("nats://HOST:PORT,…"), stored; "none" forgets it
  bool help = false;

  // Parses the arguments after the program name. On a bad argument returns nothing and sets `error`.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& arguments, std::string& error);
  static const char* Usage();
  // The options of the running game (set by the frame loop at start), for scene builders that read them.
  static const CommandLine& Current();
  static void SetCurrent(const CommandLine& options);
};
