#pragma once
#include <cstdio>
#include <string>

#include "platform/render/Renderer.h"

// --frame-stats: one JSON line a drawn frame, written through the file's buffer (a frame never waits on
// the disk): its number, the CPU milliseconds it took on the drawing thread and in the whole game (the
// software rasteriser's threads too), the renderer's counts and the preset with its render scale.
class FrameStats {
 public:
  // Null (after saying why) when `path` cannot be written.
  static std::FILE* Open(const std::string& path);
  static void Write(std::FILE* file, long frame, double threadMs, double processMs, const kt::Renderer::Stats& s,
                    kt::Quality preset);
};
