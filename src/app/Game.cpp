#include "app/Game.h"

#include <chrono>
#include <thread>

#include "app/DrawQuality.h"
#include "app/FrameStats.h"
#include "app/RideTrace.h"
#include "app/Scenes.h"
#include "app/ScriptPlayer.h"
#include "app/UiDump.h"
#include "content/Content.h"
#include "core/DB.h"
#include "core/GameClock.h"
#include "core/ProfileLink.h"
#include "park/OnlineSession.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/net/Transport.h"
#include "platform/render/FrameSource.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/shell/Shell.h"
#include "platform/store/DataFolder.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/CpuClock.h"
#include "platform/window/FrameLoop.h"
#include "platform/window/Window.h"

namespace {
// Both the step of --fixed-frames and the pace of a run without a window.
constexpr float kFrame = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;
}  // namespace

struct Game::Impl {
  CommandLine options;
  std::unique_ptr<kt::Window> window;
  std::unique_ptr<kt::Renderer> renderer;
  std::unique_ptr<kt::UiRenderer> uiRenderer;
  std::unique_ptr<kt::AudioOutput> audio;
  kt::Shell shell;  // the shell's services for the run, handed to the profile and to every scene
  kt::Input input;  // what the frame loop fills, handed to every scene's UI
  kt::Random random;  // the run's one generator, seeded at start, handed to the profile and to every scene
  std::unique_ptr<DB> profile;  // the player's, handed to the session and to every scene; see Profile()
  std::unique_ptr<OnlineSession> online;  // with a server set; outlives the scenes
  std::unique_ptr<kt::Scene> scene;
  std::unique_ptr<ScriptPlayer> script;
  std::FILE* trace = nullptr;
  std::FILE* traceAll = nullptr;
  std::FILE* frameStats = nullptr;
  std::optional<DrawQuality> quality;
  int exitCode = 0;  // of the run, once the frames have stopped

  // The profile is read from the store when first needed, so a start that stops on a bad option leaves the
  // data folder as it was.
  DB& Profile() {
    if (!profile) profile = std::make_unique<DB>(shell.wallet, random);
    return *profile;
  }
  // False when the scene cannot start (a link of its assembly is unset, each one logged).
  bool LoadScene(const std::string& name) {
    scene.reset();  // the old scene's objects go before the new one's are made
    scene = std::make_unique<kt::Scene>(name);
    // Screens measure the window when they are made.
    scene->System<kt::UiSystem>().SetScreenSize(ScreenSize());
    scene->System<kt::UiSystem>().SetInput(input);
    if (renderer)
      scene->System<kt::FrameSource>().read = [this] { return renderer->Capture(window->width(), window->height()); };
    scene->System<kt::AudioSystem>().SetOutput(audio.get());
    scene->System<OnlineLink>().session = online.get();
    kt::HandToScene(*scene, shell);
    kt::HandToScene(*scene, random);
    kt::HandToScene(*scene, Profile());
    if (!kt::Application::BuildScene(name, *scene)) return false;
    // Created after the scene's physics, so each line follows the step it describes; its times go on from
    // the game time the scene starts at.
    if (trace || traceAll) scene->System<RideTrace>().StartsAt(GameClock::GameSeconds());
    if (trace) scene->System<RideTrace>().WriteTo(trace);
    if (traceAll) scene->System<RideTrace>().WriteAllTo(traceAll);
    return true;
  }
  glm::ivec2 ScreenSize() const {
    // Without a window the UI is laid out for a window of the asked size.
    return window ? glm::ivec2(window->width(), window->height()) : glm::ivec2(options.windowWidth, options.windowHeight);
  }
  // Writes the frame just drawn to `path`; only a window has frames to write.
  void Screenshot(const std::string& path, int w, int h) {
    if (renderer) renderer->Capture(w, h).SavePng(path);
  }
  // Writes what the frame's UI shows to `path`, or to the log for "-".
  void DumpUi(const std::string& path) {
    kt::UiSystem& ui = scene->System<kt::UiSystem>();
    ui.LayOut();  // headless, nothing laid the frame's changes out for drawing
    const std::string json = UiDumpJson(ui, window ? window->pixelRatio() : 1.0f);
    if (path == "-") {
      kt::Log(json);
      return;
    }
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f || std::fputs(json.c_str(), f) < 0 || std::fputc('\n', f) < 0) kt::Log("kickturn: cannot write the ui dump " + path);
    if (f) std::fclose(f);
  }
};

Game::Game(const CommandLine& options) : impl_(std::make_unique<Impl>()) { impl_->options = options; }

Game::~Game() {
  impl_->scene.reset();
  impl_->online.reset();
  impl_->profile.reset();
  impl_->audio.reset();
  if (impl_->trace) std::fclose(impl_->trace);
  if (impl_->traceAll) std::fclose(impl_->traceAll);
  if (impl_->frameStats) std::fclose(impl_->frameStats);
  impl_->uiRenderer.reset();
  impl_->renderer.reset();
  impl_->window.reset();
}

int Game::Run() {
  Impl& d = *impl_;
  const CommandLine& o = d.options;
  CommandLine::SetCurrent(o);
  if (!o.dataDir.empty()) kt::DataFolder::Set(o.dataDir);
  if (!kt::DataFolder::Lock()) {
    kt::Log("kickturn: the data folder " + kt::DataFolder::Path().string() +
            " is in use by another copy of the game; close that one first");
    return 1;
  }
  // The wipe of --delete-data leaves the folder empty, log included.
  if (!o.deleteData) kt::OpenLogFile(kt::DataFolder::Path() / "kickturn.log");
  d.random.Seed(o.seed.value_or(static_cast<uint64_t>(Clock::now().time_since_epoch().count())));
  if (o.clock) GameClock::StartDeviceClockAt(*o.clock);
  RegisterContent();
  RegisterScenes();
  // Without a server (none given, none stored) the game is offline and nothing of the network starts.
  if (!o.server.empty()) OnlineSession::StoreServers(o.server);
  if (const auto servers = OnlineSession::StoredServers(); !servers.empty() && !o.deleteData && o.gallery.empty())
    d.online = std::make_unique<OnlineSession>(d.Profile(), kt::net::OpenTransport(), servers, kt::DataFolder::Path());
  const std::string firstScene = o.gallery.empty() ? kMainScene : kGalleryPrefix + o.gallery;
  if (!kt::Application::HasScene(firstScene)) {
    kt::Log("kickturn: there is no gallery \"" + o.gallery + "\"");
    return 2;
  }
  if (!o.script.empty()) {
    std::string error;
    auto script = PlayScript::Load(o.script, error);
    if (!script) {
      kt::Log("kickturn: " + error);
      return 2;
    }
    d.script = std::make_unique<ScriptPlayer>(std::move(*script));
  }
  if (!o.trace.empty() && !(d.trace = std::fopen(o.trace.c_str(), "w"))) {
    kt::Log("kickturn: cannot write the ride trace " + o.trace);
    return 2;
  }
  if (!o.traceAll.empty() && !(d.traceAll = std::fopen(o.traceAll.c_str(), "w"))) {
    kt::Log("kickturn: cannot write the riders' trace " + o.traceAll);
    return 2;
  }
  if (!o.recordAudio.empty() && !(d.audio = kt::OpenWavRecorder(o.recordAudio))) {
    kt::Log("kickturn: cannot write the sound recording " + o.recordAudio);
    return 2;
  }
  if (!o.headless) {
    d.window = kt::Window::Open("Kickturn", o.windowWidth, o.windowHeight);
    if (!d.window) {
      kt::Log("Start with --headless to play without a display.");
      return 1;
    }
    d.renderer = std::make_unique<kt::Renderer>();
    d.renderer->SetShadowTaps(o.shadowTaps);
    d.quality.emplace(o.quality, o.fixedFrames, d.renderer->DeviceName());
    if (!o.frameStats.empty() && !(d.frameStats = FrameStats::Open(o.frameStats))) return 2;
    d.shell.web.opener = [](const std::string& url) { kt::Window::OpenUrl(url); };
    d.uiRenderer = std::make_unique<kt::UiRenderer>();
  } else {
    if (!o.screenshot.empty()) kt::Log("--screenshot needs a window; no picture is written with --headless");
    if (!o.frameStats.empty()) kt::Log("--frame-stats needs a window; no frame is drawn with --headless");
  }
  // The sound device after the window: without a display the game's one message is that it needs one.
  if (!d.audio) d.audio = o.headless ? kt::OpenSilentOutput() : kt::OpenSoundDevice();
  if (!d.LoadScene(firstScene)) return 1;

  kt::Input& input = d.input;
  // In the browser each frame is a callback of the page and this call does not return, with Run's stack
  // gone: the frames use only what lives on (d, o and input are the game's, last and frame the frame loop's
  // own).
  kt::RunFrameLoop([&, last = Clock::now(), frame = 0L]() mutable {
    const auto frameStart = Clock::now();
    const double threadCpuStart = kt::ThreadCpuSeconds(), processCpuStart = kt::ProcessCpuSeconds();
    input.BeginFrame();
    if (d.window) d.window->PollEvents(input);
    if (input.quitRequested()) kt::Application::Quit();
    ScriptPlayer::FrameOutputs scriptOutputs;
    // Script times, like the trace's, count from the start of the run across scene reloads.
    if (d.script) d.script->Apply(*d.scene, input, GameClock::GameSeconds(), scriptOutputs);
    kt::UiSystem& ui = d.scene->System<kt::UiSystem>();
    ui.SetScreenSize(d.ScreenSize());
    ui.ProcessInput(input);

    float dt = kFrame;
    const float sinceLast = std::chrono::duration<float>(frameStart - last).count();
    last = frameStart;
    if (!o.fixedFrames) dt = sinceLast;
    if (d.online) d.online->Poll(dt);
    d.scene->Tick(dt);
    GameClock::AdvanceGame(d.scene->time().deltaTime);
    GameClock::AdvanceDevice(d.scene->time().unscaledDeltaTime);
    const bool timeUp = o.quitAfter && GameClock::GameSeconds() + 1e-6 >= *o.quitAfter;
    const bool lastFrame = timeUp || kt::Application::quitRequested();
    if (d.window) {
      const kt::Quality preset = d.quality->Frame(sinceLast);
      d.renderer->SetQuality(preset);
      d.window->SetPixelRatioCap(kt::SettingsOf(preset).pixelRatioCap);
      const int w = d.window->width(), h = d.window->height();
      d.renderer->Draw(*d.scene, w, h);
      d.uiRenderer->Draw(*d.scene, w, h);
      if (!scriptOutputs.screenshot.empty()) d.Screenshot(scriptOutputs.screenshot, w, h);
      if (lastFrame && !o.screenshot.empty()) d.Screenshot(o.screenshot, w, h);
    }
    if (!scriptOutputs.ui.empty()) d.DumpUi(scriptOutputs.ui);
    d.scene->EndFrame();
    if (d.window && kt::ShadersFailed()) {
      kt::Log("kickturn: a shader did not build (see above); the game cannot draw and stops");
      d.exitCode = 1;
      return false;
    }
    if (d.window) {
      d.window->SwapBuffers();
      if (d.frameStats)
        FrameStats::Write(d.frameStats, ++frame, (kt::ThreadCpuSeconds() - threadCpuStart) * 1e3,
                          (kt::ProcessCpuSeconds() - processCpuStart) * 1e3, d.renderer->lastStats(),
                          d.renderer->quality());
    } else if (!o.fixedFrames) {
      std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<float>(kFrame)));
    }
    if (lastFrame) return false;
    if (const std::string next = kt::Application::TakeSceneRequest(); !next.empty() && !d.LoadScene(next)) {
      d.exitCode = 1;
      return false;
    }
    return true;
  });
  if (d.exitCode != 0) return d.exitCode;
  if (d.script && !d.script->error().empty()) {
    kt::Log("kickturn: " + d.script->error());
    return 2;
  }
  return 0;
}
