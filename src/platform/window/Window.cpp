#include "platform/window/Window.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/GpuResources.h"
#include "platform/scene/Log.h"
#include "platform/scene/QuietErrors.h"

namespace kt {
namespace {

Key MapKey(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
  if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDLK_F1));
  switch (code) {
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_RSHIFT: return Key::RightShift;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_RCTRL: return Key::RightCtrl;
    case SDLK_LALT: return Key::LeftAlt;
    case SDLK_RALT: return Key::RightAlt;
    default: return Key::Unknown;
  }
}

// Count stands for a button the game does not know; PollEvents checks for it and drops the event.
GamepadButton MapButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DPadRight;
    default: return GamepadButton::Count;
  }
}

// SDL gives stick axes with +y towards the player; the game's sticks have +y away from the player.
bool MapAxis(Uint8 axis, GamepadAxis& out, float& sign) {
  sign = 1.0f;
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: out = GamepadAxis::LeftX; return true;
    case SDL_CONTROLLER_AXIS_LEFTY: out = GamepadAxis::LeftY; sign = -1.0f; return true;
    case SDL_CONTROLLER_AXIS_RIGHTX: out = GamepadAxis::RightX; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: out = GamepadAxis::RightY; sign = -1.0f; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = GamepadAxis::LeftTrigger; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = GamepadAxis::RightTrigger; return true;
    default: return false;
  }
}

#ifdef __EMSCRIPTEN__
// A phone's keyboard types into an element of the page, which lies over the field (`rect`, in CSS pixels)
// while it is edited; its text comes back through kickturn_type_text.
EM_JS(void, TellPageTextEntryAt, (int on, int x, int y, int w, int h), {
  if (Module.onTextEntry) Module.onTextEntry(on, x, y, w, h);
});
void TellPageTextEntry(bool on, const SDL_Rect& rect) { TellPageTextEntryAt(on, rect.x, rect.y, rect.w, rect.h); }
#else
void TellPageTextEntry(bool, const SDL_Rect&) {}
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// In the page: the Gamepad API's dual-rumble on every pad that has one; a phone without such a pad buzzes
// its own motor (on/off only) for the firmer rumbles, so a grind's light buzz does not shake it throughout.
EM_JS(void, PageRumble, (float low, float high, int ms), {
  let played = false;
  const pads = navigator.getGamepads ? navigator.getGamepads() : [];
  for (const pad of pads) {
    if (!pad || !pad.vibrationActuator || !pad.vibrationActuator.playEffect) continue;
    pad.vibrationActuator.playEffect("dual-rumble", {duration: ms, strongMagnitude: low, weakMagnitude: high})
        .catch(() => {});
    played = true;
  }
  if (!played && navigator.vibrate && Math.max(low, high) >= 0.3) navigator.vibrate(ms);
});

// The page's typing element hands over what was typed or composed there, and a phone keyboard's delete:
// queued as the events a keyboard makes, they reach the field in the next frame like typed keys.
extern "C" EMSCRIPTEN_KEEPALIVE void kickturn_type_text(const char* text) {
  const std::string_view all(text ? text : "");
  // An event carries a few bytes of text: longer text goes in pieces cut between characters.
  constexpr size_t kRoom = sizeof(SDL_TextInputEvent::text) - 1;
  for (size_t at = 0; at < all.size();) {
    size_t end = std::min(all.size(), at + kRoom);
    while (end > at + 1 && end < all.size() && (static_cast<unsigned char>(all[end]) & 0xC0) == 0x80) --end;
    SDL_Event e{};
    e.text.type = SDL_TEXTINPUT;
    all.copy(e.text.text, end - at, at);
    SDL_PushEvent(&e);
    at = end;
  }
}

extern "C" EMSCRIPTEN_KEEPALIVE void kickturn_type_backspace() {
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.key.type = type;
    e.key.keysym.sym = SDLK_BACKSPACE;
    e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    SDL_PushEvent(&e);
  }
}
#endif

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  Uint64 start = 0;
  // Fingers by pointer slot 1 ... 10 of Input (slot 0 is the mouse).
  std::array<SDL_FingerID, Input::kMaxPointers> fingers{};
  std::array<bool, Input::kMaxPointers> fingerUsed{};
  std::vector<SDL_GameController*> controllers;
  bool textInput = false;
  glm::vec4 textArea{0.0f};

  // Looks for the finger's existing slot first; with `claim`, a new finger takes the lowest free
  // one. If fingers hold slots 1 and 2 and the first lifts, the next finger gets 1 while the other
  // keeps 2, so a running drag never changes its pointer id.
  int FingerSlot(SDL_FingerID finger, bool claim) {
    for (int i = 1; i < Input::kMaxPointers; ++i)
      if (fingerUsed[i] && fingers[i] == finger) return i;
    if (!claim) return -1;
    for (int i = 1; i < Input::kMaxPointers; ++i)
      if (!fingerUsed[i]) {
        fingerUsed[i] = true;
        fingers[i] = finger;
        return i;
      }
    return -1;  // more fingers than slots: the extra ones are ignored
  }
};

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
  // Touches arrive as touches only, the mouse as the mouse: no synthetic events in either direction.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  int started;
  {
    QuietErrors quiet;  // the display libraries SDL tries in turn say on their own why they found none
    started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
  }
  if (started != 0) {
    Log(std::string("Cannot start the display: ") + SDL_GetError());
    return nullptr;
  }
  // Without a display SDL falls back to drawing off screen, where nobody sees the game and nobody can close
  // it: that counts as no display unless it was asked for.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && SDL_strcmp(driver, "offscreen") == 0 && !(asked && SDL_strcasecmp(asked, "offscreen") == 0)) {
    Log("Cannot start the display: there is none (SDL could only draw off screen)");
    SDL_Quit();
    return nullptr;
  }
  // The window fits the display's usable area (inside panels and docks), keeping the asked proportions.
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
      (width > usable.w || height > usable.h)) {
    const float shrink = std::min(static_cast<float>(usable.w) / width, static_cast<float>(usable.h) / height);
    width = std::max(1, static_cast<int>(width * shrink));
    height = std::max(1, static_cast<int>(height * shrink));
  }
#ifdef __EMSCRIPTEN__
  // WebGL2, which is OpenGL ES 3.0.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // No multisampling of the window itself: the renderer draws the scene multisampled by its quality preset
  // and the UI needs none.
  auto impl = std::make_unique<Impl>();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!impl->window) {
    Log(std::string("Cannot open the window: ") + SDL_GetError());
    SDL_Quit();
    return nullptr;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    Log(std::string("Cannot create an OpenGL 3.3 context: ") + SDL_GetError());
    SDL_DestroyWindow(impl->window);
    SDL_Quit();
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);
  // Desktop SDL starts with text input on; it is switched on only while a text field is being edited.
  SDL_StopTextInput();
  impl->start = SDL_GetPerformanceCounter();
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Order matters: SetGlContextAlive(false) is called while the context still exists, the context
// goes before its window, and SDL_Quit comes last because the controllers and the window belong to
// the subsystems it shuts down.
Window::~Window() {
  for (SDL_GameController* c : impl_->controllers) SDL_GameControllerClose(c);
  SetGlContextAlive(false);
  SDL_GL_DeleteContext(impl_->context);
  SDL_DestroyWindow(impl_->window);
  SDL_Quit();
}

void Window::PollEvents(Input& input) {
  Impl& d = *impl_;
  int windowW = 0, windowH = 0, pixelW = 0, pixelH = 0;
  SDL_GetWindowSize(d.window, &windowW, &windowH);
  SDL_GL_GetDrawableSize(d.window, &pixelW, &pixelH);
  // Mouse events come in window points; the game works in drawable pixels with y up.
  const float sx = windowW > 0 ? static_cast<float>(pixelW) / windowW : 1.0f;
  const float sy = windowH > 0 ? static_cast<float>(pixelH) / windowH : 1.0f;
  const auto mouse = [&](int x, int y) {
    return glm::vec2(static_cast<float>(x) * sx, static_cast<float>(pixelH) - static_cast<float>(y) * sy);
  };
  const auto finger = [&](const SDL_TouchFingerEvent& f) {
    return glm::vec2(f.x * static_cast<float>(pixelW), (1.0f - f.y) * static_cast<float>(pixelH));
  };

  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        input.OnQuit();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const Key key = MapKey(e.key.keysym.sym);
        if (e.key.repeat) {
          input.OnKeyRepeat(key);
          break;
        }
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
        // A phone's back button is the device's back, whatever key the player gave the Back action; in a text
        // field it cancels the edit as Escape does.
        if (e.key.keysym.sym == SDLK_AC_BACK) {
          if (e.type == SDL_KEYDOWN) {
            input.OnBack();
            input.OnKeyRepeat(Key::Escape);
          }
          break;
        }
        input.OnKey(key, e.type == SDL_KEYDOWN);
        break;
      }
      case SDL_TEXTINPUT:
        input.OnText(e.text.text);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE) {
          input.OnMouseButton(e.button.button == SDL_BUTTON_RIGHT ? MouseButton::Right : MouseButton::Middle,
                              e.type == SDL_MOUSEBUTTONDOWN);
          break;
        }
        if (e.button.button != SDL_BUTTON_LEFT) break;
        if (e.type == SDL_MOUSEBUTTONDOWN)
          input.OnPointerDown(Input::kMousePointer, mouse(e.button.x, e.button.y));
        else
          input.OnPointerUp(Input::kMousePointer, mouse(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) input.OnPointerMove(Input::kMousePointer, mouse(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEWHEEL:
        if (e.wheel.which != SDL_TOUCH_MOUSEID)
          input.OnScroll(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY);
        break;
      case SDL_FINGERDOWN:
        if (const int slot = d.FingerSlot(e.tfinger.fingerId, true); slot > 0) input.OnPointerDown(slot, finger(e.tfinger));
        break;
      case SDL_FINGERMOTION:
        if (const int slot = d.FingerSlot(e.tfinger.fingerId, false); slot > 0) input.OnPointerMove(slot, finger(e.tfinger));
        break;
      case SDL_FINGERUP:
        if (const int slot = d.FingerSlot(e.tfinger.fingerId, false); slot > 0) {
          input.OnPointerUp(slot, finger(e.tfinger));
          d.fingerUsed[slot] = false;
        }
        break;
      case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
          d.controllers.push_back(c);
          input.OnGamepadConnected(true);
          // A browser makes a pad known at its first move: the sticks already stand where that move took
          // them, and SDL reports only later changes.
          for (Uint8 a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
            GamepadAxis axis;
            float sign;
            if (MapAxis(a, axis, sign))
              input.OnGamepadAxis(axis, sign * static_cast<float>(SDL_GameControllerGetAxis(
                                                   c, static_cast<SDL_GameControllerAxis>(a))) / 32767.0f);
          }
        }
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        std::erase_if(d.controllers, [&](SDL_GameController* c) {
          if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != e.cdevice.which) return false;
          SDL_GameControllerClose(c);
          return true;
        });
        input.OnGamepadConnected(!d.controllers.empty());
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (const GamepadButton b = MapButton(e.cbutton.button); b != GamepadButton::Count)
          input.OnGamepadButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      case SDL_CONTROLLERAXISMOTION: {
        GamepadAxis axis;
        float sign;
        if (MapAxis(e.caxis.axis, axis, sign)) input.OnGamepadAxis(axis, sign * static_cast<float>(e.caxis.value) / 32767.0f);
        break;
      }
      default:
        break;
    }
  }

  // The rumble the game asked for in the last frame.
  if (const auto rumble = input.TakeRumble()) {
    const int ms = std::max(rumble->ms, 0);
#ifdef __EMSCRIPTEN__
    PageRumble(rumble->low, rumble->high, ms);
#else
    const auto motor = [](float strength) { return static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF); };
    for (SDL_GameController* c : d.controllers)
      SDL_GameControllerRumble(c, motor(rumble->low), motor(rumble->high), static_cast<Uint32>(ms));
#endif
  }

  // Text input (and with it a phone's on-screen keyboard) follows the focused text field, and its place
  // follows the field once it is laid out.
  const bool entry = input.textEntry();
  if (entry != d.textInput || (entry && input.textEntryArea() != d.textArea)) {
    const bool starting = entry && !d.textInput;
    d.textInput = entry;
    d.textArea = input.textEntryArea();
    if (entry) {
      const glm::vec4& area = d.textArea;
      SDL_Rect rect{static_cast<int>(area.x / sx), static_cast<int>((pixelH - area.y - area.w) / sy),
                    static_cast<int>(area.z / sx), static_cast<int>(area.w / sy)};
      SDL_SetTextInputRect(&rect);
      if (starting) SDL_StartTextInput();
      TellPageTextEntry(true, rect);
    } else {
      SDL_StopTextInput();
      TellPageTextEntry(false, SDL_Rect{});
    }
  }
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(impl_->window); }

void Window::ToggleFullscreen() {
  // Asks SDL for the current state instead of storing a flag that could fall out of step. The
  // desktop mode used below keeps the display's resolution.
  const bool fullscreen = SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(impl_->window, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Asked afresh on each call, so a resize or a full-screen switch shows up without any event
// handling.
int Window::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return h;
}

float Window::pixelRatio() const {
  int points = 0, pixels = 0, h = 0;
  SDL_GetWindowSize(impl_->window, &points, &h);
  SDL_GL_GetDrawableSize(impl_->window, &pixels, &h);
  return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

double Window::Seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - impl_->start) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

#ifdef __EMSCRIPTEN__
namespace {
// The page's devicePixelRatio answers with the cap (index.html), and SDL takes a new ratio on a resize.
EM_JS(void, CapPagePixelRatio, (float cap), {
  if (Module.pixelRatioCap === cap) return;
  Module.pixelRatioCap = cap;
  dispatchEvent(new Event("resize"));
});
}  // namespace

void Window::SetPixelRatioCap(float cap) { CapPagePixelRatio(cap); }
#else
void Window::SetPixelRatioCap(float) {}
#endif

// A failure is only logged; the caller is not told.
void Window::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log("Cannot open " + url + ": " + SDL_GetError());
}

}  // namespace kt
