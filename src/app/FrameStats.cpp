/*
 * Opens the stats file and formats one drawn frame per call; nothing is kept between calls, and
 * the caller owns the handle and closes it.
 */
#include "app/FrameStats.h"

#include "platform/scene/Log.h"

std::FILE* FrameStats::Open(const std::string& path) {
  // Mode "w" empties an existing file at once.
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) kt::Log("kickturn: cannot write the frame stats " + path);
  return file;
}

void FrameStats::Write(std::FILE* file, long frame, double threadMs, double processMs, const kt::Renderer::Stats& s,
                       kt::Quality preset) {
  // The arguments must keep the order of the keys. The scale comes from `preset`, not from `s`.
  std::fprintf(file,
               "{\"frame\":%ld,\"cpu_ms\":%.3f,\"process_cpu_ms\":%.3f,\"draw_calls\":%d,"
               "\"alpha_tested_draw_calls\":%d,\"triangles\":%d,\"shadow_draw_calls\":%d,\"shadow_redraws\":%d,"
               "\"uniform_calls\":%d,\"render_width\":%d,\"render_height\":%d,\"render_scale\":%.2f,"
               "\"preset\":\"%s\"}\n",
               frame, threadMs, processMs, s.drawCalls, s.alphaTestedDrawCalls, s.triangles, s.shadowDrawCalls,
               s.shadowRedraws, s.uniformCalls, s.renderWidth, s.renderHeight, kt::SettingsOf(preset).renderScale,
               kt::QualityName(preset));
}
