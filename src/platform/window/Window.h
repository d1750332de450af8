#pragma once
#include <memory>
#include <string>

namespace kt {

class Input;

// The game's one window with an OpenGL 3.3 core context, vsync on.
class Window {
 public:
  // Opens the window; returns null (and logs why) when no display or GL 3.3 context can be had.
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Moves this frame's device events into `input`.
  void PollEvents(Input& input);
  void SwapBuffers();
  void ToggleFullscreen();
  // Drawable size in pixels.
  int width() const;
  int height() const;
  // Drawable pixels per window point (2 on a typical high-density display, 1 elsewhere).
  float pixelRatio() const;
  // Seconds since the window opened, from the high-resolution clock.
  double Seconds() const;
  // In the page: draws the canvas at the device's pixel ratio, `cap` at most (a phone's 3 costs more than
  // it shows). Elsewhere the drawable is the window's own.
  void SetPixelRatioCap(float cap);
  // Opens `url` in the desktop's browser.
  static void OpenUrl(const std::string& url);

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace kt
