#include "frontend/app.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "frontend/data_dirs.h"
#include "frontend/fullscreen.h"
#include "frontend/input.h"
#include "frontend/prewarm.h"
#include "frontend/renderer.h"
#include "frontend/sdl_services.h"
#include "frontend/sdl_sound.h"
#include "platform/runtime.h"

#ifndef LATCHWORK_FRAME_RATE
#define LATCHWORK_FRAME_RATE 30
#endif
#ifndef LATCHWORK_SIMULATED_ADS
#define LATCHWORK_SIMULATED_ADS 1
#endif

namespace lw::frontend {

namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 768;
// After a suspension or a stall the runtime catches up by at most this much per frame.
constexpr double kMaxStepMs = 100;

int fail(const char* what) {
  std::fprintf(stderr, "latchwork: %s: %s\n", what, SDL_GetError());
  return 1;
}

struct SdlSession {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool ttf = false;
  ~SdlSession() {
    if (ttf) TTF_Quit();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    SDL_TLSCleanup();
  }
};

class FrameLoop {
 public:
  FrameLoop(SDL_Window* window, SDL_Renderer* sdl, Runtime& rt, bool vsync, AppDriver* driver)
      : window_(window),
        sdl_(sdl),
        rt_(rt),
        vsync_(vsync),
        driver_(driver),
        renderer_(sdl, rendererOptions()) {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
      frameMs_ = 1000.0 / std::clamp(mode.refresh_rate, 30, 240);
#ifdef __EMSCRIPTEN__
    SDL_AddEventWatch(&FrameLoop::whenHidden, this);
#endif
  }
  // Runs when SDL says an output device went away.
  std::function<void()> onAudioDeviceRemoved;
  // Runs after every frame that follows the first one shown.
  std::function<void()> eachFrame;

  // A first visit of a scene draws at once from what is ready and refines as the worker
  // finishes its pictures.
  static RendererOptions rendererOptions() {
    RendererOptions o;
    o.assetDir = assetDir();
#ifdef __EMSCRIPTEN__
    o.artOnWorker = false;  // the page has no threads: art is made where it is first drawn
#else
    o.artOnWorker = true;
#endif
    o.makeWithinMs = kMakeWithinMs;
    return o;
  }
  void holdArt(bool held) { renderer_.holdArt(held); }
  // Pictures made before the renderer existed.
  void adopt(const std::vector<std::pair<std::string, SDL_Surface*>>& pictures) {
    for (const auto& [key, surface] : pictures) renderer_.adopt(key, surface);
  }

  ~FrameLoop() {
#ifdef __EMSCRIPTEN__
    SDL_DelEventWatch(&FrameLoop::whenHidden, this);
#endif
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
  }

#ifdef __EMSCRIPTEN__
  // A hidden page gets no more animation frames, so a hidden tab would be handled only once it is
  // shown again, its music playing on meanwhile. The app goes to the background at once instead,
  // from the browser's own event (handling it again from the queue changes nothing more).
  static int whenHidden(void* loop, SDL_Event* e) {
    if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_HIDDEN)
      static_cast<FrameLoop*>(loop)->handle(*e);
    return 1;
  }
#endif

  // One frame: the events, the runtime's clock, the picture and the wait for the next frame.
  // Returns false when the app is to end.
  bool step() {
    if (driver_ && !driver_->beforeFrame()) return false;
    Uint64 frameStart = now();
    budget_ = kMaxStepMs;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    if (!running_) return false;
    if (background_) {
      // Nothing is drawn and no time passes behind the player's back.
#ifndef __EMSCRIPTEN__
      if (!driver_ && SDL_WaitEventTimeout(&e, 100)) handle(e);
#endif
      clock_ = now();
      return true;
    }
    catchUp(now());
    bool presented = drawFrame();
    if (presented && first_) {
      first_ = false;
      if (options_->onFirstFrame) options_->onFirstFrame();
      if (options_->exitAfterFirstFrame) return false;
      renderer_.holdArt(false);
      (*afterFirstFrame_)();
      // Loading the cursor theme takes a while on X; it waits until the player sees the app.
      hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
      arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    } else if (!first_ && eachFrame) {
      eachFrame();
    }
    updateCursor();
#ifndef __EMSCRIPTEN__
    if (driver_ || (presented && vsync_)) return true;
    double spent = double(now() - frameStart);
    int wait = int(frameMs_ - spent);
    if (wait > 0 && SDL_WaitEventTimeout(&e, wait)) handle(e);
#else
    // The browser paces the frames itself.
    (void)frameStart;
    (void)vsync_;
#endif
    return true;
  }

  // afterFirstFrame runs once the player sees the app: work that need not delay the first frame.
  // firstPress runs once, at the player's first press or touch (a browser starts sound only
  // after one).
  void run(const AppOptions& options, const std::function<void()>& afterFirstFrame,
           std::function<void()> firstPress = {}) {
    options_ = &options;
    afterFirstFrame_ = &afterFirstFrame;
    firstPress_ = std::move(firstPress);
    clock_ = now();
#ifdef __EMSCRIPTEN__
    // The browser calls back once per animation frame; this call never returns, and everything
    // on the stack beneath it stays in place while the page lives.
    emscripten_set_main_loop_arg([](void* loop) { static_cast<FrameLoop*>(loop)->step(); }, this,
                                 0, true);
#else
    while (step()) {
    }
#endif
  }

 private:
  StageView windowView() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    Stage& s = rt_.stage();
    return StageView::fit(rt_.lifecycle().scaleMode(), s.stageWidth(), s.stageHeight(), w, h);
  }

  bool drawFrame() {
    int ow = 0, oh = 0, ww = 0, wh = 0;
    if (SDL_GetRendererOutputSize(sdl_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return false;
    SDL_GetWindowSize(window_, &ww, &wh);
    Stage& s = rt_.stage();
    double density = ww > 0 ? double(ow) / ww : 1.0;
    StageView view = StageView::fit(rt_.lifecycle().scaleMode(), s.stageWidth(), s.stageHeight(),
                                    ow, oh, density);
    bool force = exposed_ || rt_.takeRedrawRequest();
    exposed_ = false;
    if (!renderer_.draw(s, view, force)) return false;
    SDL_RenderPresent(sdl_);
    return true;
  }

  // Runs the runtime's clock up to a moment of real time, by at most what is left of this
  // frame's budget: after a suspension or a stall the missed time is dropped, not replayed.
  void catchUp(Uint64 to) {
    if (to <= clock_) return;
    double ms = std::min(double(to - clock_), budget_);
    clock_ = to;
    if (ms <= 0) return;
    budget_ -= ms;
    rt_.advance(ms);
  }

  Uint64 now() const { return driver_ ? driver_->ticks() : SDL_GetTicks64(); }

  // The moment an event happened, on the 64-bit clock (events carry the low 32 bits). A driver's
  // events happen when it says, at the frame it pushed them for.
  Uint64 whenOf(const SDL_Event& e) const {
    if (driver_) return now();
    Uint64 now = SDL_GetTicks64();
    Uint32 ago = Uint32(now) - e.common.timestamp;
    return ago <= now ? now - ago : now;
  }

  void updateCursor() {
    bool want = rt_.handCursorWanted();
    if (want == handShown_ || !hand_ || !arrow_) return;
    handShown_ = want;
    SDL_SetCursor(want ? hand_ : arrow_);
  }

  void handle(const SDL_Event& e) {
    dispatch(e);
    if (driver_) driver_->afterEvent(e);
  }

  void dispatch(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        if (!driver_ || driver_->allowQuit()) running_ = false;
        return;
      case SDL_APP_TERMINATING:
        running_ = false;
        return;
      case SDL_APP_WILLENTERBACKGROUND:
        background_ = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        background_ = false;
        exposed_ = true;
        break;
      case SDL_AUDIODEVICEREMOVED:
        if (!e.adevice.iscapture && onAudioDeviceRemoved) onAudioDeviceRemoved();
        return;
      case SDL_RENDER_TARGETS_RESET:
        renderer_.invalidate(false);
        exposed_ = true;
        return;
      case SDL_RENDER_DEVICE_RESET:
        renderer_.invalidate(true);
        exposed_ = true;
        return;
      case SDL_KEYDOWN:
        if (isFullscreenToggle(e.key)) {
          toggleFullscreen(window_);
          exposed_ = true;
          return;
        }
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
          exposed_ = true;
        break;
      default:
        break;
    }
    // Input happened at its own moment: everything due before it runs first.
    switch (e.type) {
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        catchUp(whenOf(e));
        break;
      default:
        break;
    }
    if ((e.type == SDL_FINGERDOWN || e.type == SDL_MOUSEBUTTONDOWN) && firstPress_)
      std::exchange(firstPress_, {})();
    input_.handle(e, rt_, windowView());
  }

  SDL_Window* window_;
  SDL_Renderer* sdl_;
  Runtime& rt_;
  bool vsync_;
  AppDriver* driver_;
  Renderer renderer_;
  InputMapper input_;
  SDL_Cursor* hand_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  bool handShown_ = false;
  bool running_ = true;
  bool exposed_ = true;
  bool background_ = false;
  double frameMs_ = 1000.0 / 60;
  Uint64 clock_ = 0;  // the real time, in SDL ticks, that the runtime's clock has reached
  double budget_ = kMaxStepMs;
  bool first_ = true;
  const AppOptions* options_ = nullptr;
  const std::function<void()>* afterFirstFrame_ = nullptr;
  std::function<void()> firstPress_;
};

}  // namespace

int runApp(const AppOptions& options) {
  // Data is found only beside the program: a program that cannot tell where it is would read
  // whatever lies in the current directory.
  const DataDirs& data = dataDirs();
  if (data.assets.empty()) {
    std::fprintf(stderr, "latchwork: cannot tell where the program is, so not where its data is\n");
    return 1;
  }
  lw::debugLog("latchwork: art in " + data.assets + ", games in " + data.modules +
               (data.present ? "" : " (missing)"));
  // A touch must not also arrive as a mouse click, nor a click as a touch.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Phones read the orientation hint when the window is made, so it is set before.
  SDL_SetHint(SDL_HINT_ORIENTATIONS, orientationsFor(AspectRatio::Landscape));
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The name the desktop shows for the app's sound and for its keeping the screen awake.
  SDL_SetHint(SDL_HINT_APP_NAME, "Latchwork");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return fail("cannot open a window (no display?)");
  SdlSession sdl;
  // Without a display SDL falls back to drivers that draw nowhere; a window no one can see is
  // no app, so say so instead of running blind. A driven app needs no one to see it.
  if (const char* driver = SDL_GetCurrentVideoDriver();
      !options.driver &&
      (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
    std::fprintf(stderr, "latchwork: cannot open a window: no display (video driver %s)\n",
                 driver ? driver : "none");
    return 1;
  }
  // Start-up does two things at once, since SDL takes longest over making its renderer: the
  // app's tree is built and its first pictures are rasterised on a thread (they need only the
  // window's size) while the main thread makes the renderer. Sound waits for the first frame:
  // the mixer is loaded and the audio device opened on a thread after it, and taken into use at
  // the first frame after that; sound played before then starts then. Every thread is joined on
  // every way out of here (MixerOpener and ArtPrewarm join as they go).
  MixerOpener audio;
  Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#ifdef __EMSCRIPTEN__
  // The page's canvas is drawn with WebGL; made so from the start, SDL need not hide and remake
  // it for the renderer, which the page would take for being sent to the background.
  windowFlags |= SDL_WINDOW_OPENGL;
#endif
  sdl.window = SDL_CreateWindow("Latchwork", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                kWindowWidth, kWindowHeight, windowFlags);
  if (!sdl.window) return fail("cannot open a window (no display?)");
  SDL_SetWindowMinimumSize(sdl.window, 320, 192);

  auto late = std::make_unique<LateSoundBackend>();
  LateSoundBackend* sound = late.get();
  RuntimeOptions ro;
  ro.frameRate = LATCHWORK_FRAME_RATE;
  ro.sound = std::move(late);
  ro.lifecycle = std::make_unique<SdlLifecycle>();
  if (!options.driver) ro.urls = std::make_unique<SdlUrlOpener>();
  ro.keepRecords = options.driver != nullptr;
  ro.simulatedAds = LATCHWORK_SIMULATED_ADS != 0;
  ro.moduleDir = data.modules;
  Runtime rt(std::move(ro));
  rt.stage().content().addChild(makeAppRoot());

  ArtPrewarm prewarm;
  {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetWindowSizeInPixels(sdl.window, &pw, &ph);
    SDL_GetWindowSize(sdl.window, &ww, &wh);
    Stage& s = rt.stage();
    prewarm.start(s,
                  StageView::fit(rt.lifecycle().scaleMode(), s.stageWidth(), s.stageHeight(), pw,
                                 ph, ww > 0 ? double(pw) / ww : 1.0),
                  assetDir(), FrameLoop::rendererOptions().artOnWorker);
  }
  Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
#ifndef __EMSCRIPTEN__
  // In the page the browser paces the frames (one per animation frame) whatever is asked.
  rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
#endif
  sdl.renderer = SDL_CreateRenderer(sdl.window, -1, rendererFlags);
  if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl.renderer) return fail("cannot draw in the window");
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(sdl.renderer, &info);
  sdl.ttf = TTF_Init() == 0;
  if (!sdl.ttf) lw::debugLog(std::string("text: ") + TTF_GetError());
  auto pictures = prewarm.take();

  int code = 0;
  {
    FrameLoop loop(sdl.window, sdl.renderer, rt, (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0,
                   options.driver);
    loop.adopt(pictures);
    loop.holdArt(true);
    loop.onAudioDeviceRemoved = [sound] { sound->checkDevice(); };
    if (options.driver) options.driver->started(rt, sdl.window);
#ifdef __EMSCRIPTEN__
    // The page has no threads; the device opens at the first touch, when the browser lets sound
    // start, and sound played before that is heard from then on.
    loop.run(options, [] {}, [sound] {
      sound->attach(soundBackendFrom(std::make_unique<MixerSoundBackend>()));
    });
#else
    // A driven app (tests, tools) takes the device at its first frame, so that what it plays
    // from then on is heard whatever the machine's speed.
    loop.eachFrame = [&audio, sound] {
      if (auto real = audio.take()) sound->attach(std::move(real));
    };
    loop.run(options, [&audio, sound, driven = options.driver != nullptr] {
      audio.start();
      if (driven) sound->attach(audio.take(true));
    });
#endif
    if (options.driver) options.driver->stopped();
  }
  return code;
}

}  // namespace lw::frontend
