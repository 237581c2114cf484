#pragma once

// The runtime: owns the stage, the virtual clock, the queue of timers, delays, frame ticks and
// tween ends, the tweens, the pointer state, and the platform services. Nothing reads the wall
// clock: advance(ms) moves virtual time and runs everything that falls due, in time order, ties
// in the order they were scheduled. A frame tick runs, in order: the playing clips advance one
// frame, the Frame listeners run, the tweens step.
//
// Scopes: every callback (listener, timer, delay, tween, deferred call) and every display object
// is tagged with the scope that was current when it was made. The runtime makes a callback's
// scope current while it runs, and a clip's scope current while its frame actions run. Ending a
// scope (unloading a module) stops its sounds and cancels all of its callbacks.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/display.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/tween.h"

namespace lw {

using TimerId = unsigned long long;

struct RuntimeOptions {
  int frameRate = 30;
  double stageWidth = 800;
  double stageHeight = 480;
  // Where ModuleLoader finds "GameN": <moduleDir>/GameN.so. Empty: "modules" beside the program.
  std::string moduleDir;
  // Null backends become the recording or silent ones.
  std::unique_ptr<SoundBackend> sound;
  std::unique_ptr<Lifecycle> lifecycle;
  std::unique_ptr<UrlOpener> urls;
  // Null: the simulated ad service (adService "simulated") or the unsupported one.
  std::unique_ptr<AdService> ads;
  bool simulatedAds = true;
  // Also write log lines to standard error.
  bool logToStderr = true;
  // Keep every log line, sound played and the like for reading back (tests and tools).
  bool keepRecords = false;
};

class Runtime {
 public:
  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime made last and not yet destroyed.
  static Runtime& current();
  static Runtime* currentOrNull();

  Stage& stage() { return *stage_; }
  std::shared_ptr<Stage> stagePtr() { return stage_; }

  // Virtual time in milliseconds since the runtime was made.
  double now() const { return double(nowUs_) / 1000.0; }
  // Runs everything due up to now + ms.
  void advance(double ms);
  // Runs everything due up to and including the next frame tick.
  void advanceFrame();
  int frameRate() const { return frameRate_; }
  double frameMs() const { return 1000.0 / frameRate_; }
  std::uint64_t framesTicked() const { return frames_; }

  // Timers. A repeating timer first fires one period from now. A delay tied to an object is
  // dropped if that object is not on display when it falls due, or is gone.
  TimerId setInterval(double ms, std::function<void()> fn);
  TimerId setTimeout(double ms, std::function<void()> fn,
                     std::shared_ptr<DisplayObject> tiedTo = nullptr);
  void cancel(TimerId id);
  bool isPending(TimerId id) const;
  // Runs fn after the current event (dispatch, timer, frame tick) has finished.
  void defer(std::function<void()> fn);

  // Tweens. A new tween of a property replaces the running tween of that property on that object.
  TweenId tween(std::shared_ptr<DisplayObject> obj, TweenSpec spec);
  TweenId tween(DisplayObject& obj, TweenSpec spec) { return tween(obj.shared_from_this(), std::move(spec)); }
  void killTweensOf(const DisplayObject* obj);
  bool isTweening(const DisplayObject* obj) const;
  bool isTweening(const DisplayObject* obj, std::string_view prop) const;

  // Pointer input at stage coordinates (the front end maps window pixels to these). A finger
  // going down is pointerMove then pointerDown.
  void pointerMove(double x, double y);
  void pointerDown(double x, double y);
  // A lifted finger (touch) also leaves whatever it was over; a mouse button stays over it.
  void pointerUp(double x, double y, bool fingerLifted = false);
  void pointerLeave();
  Point pointer() const { return pointer_; }
  bool pointerIsDown() const { return pointerDown_; }
  // The object that would take a press at this stage point, or nullptr (the stage).
  DisplayObject* hitTest(Point stagePoint) const;
  // Whether the object under the pointer, or one of its ancestors, asks for the hand cursor.
  bool handCursorWanted() const;
  // The object being dragged, if any.
  DisplayObject* dragged() const;

  // Lifecycle events, dispatched on the stage. The app starts active (in front).
  void activate();
  void deactivate();
  bool active() const { return active_; }
  // Whether the app is held behind the shell's pause overlay. The shell says so; a game reads
  // it (its music waits while the app is held). A change is dispatched as HoldChange.
  void setHeld(bool held);
  bool held() const { return held_; }

  // Scopes.
  ScopeId currentScope() const { return scope_; }
  ScopeId newScope();
  // Stops the scope's sounds, cancels its timers, delays, tweens and deferred calls, and removes
  // every listener it registered anywhere in the tree (the stage included).
  void endScope(ScopeId scope);
  // Display objects of a scope still alive.
  int liveObjects(ScopeId scope) const;
  // Pending timers, delays and tweens of a scope.
  int pendingCallbacks(ScopeId scope) const;
  // Listeners of a scope anywhere on the stage.
  int listenersOf(ScopeId scope) const;
  // Runs fn with the scope current.
  void withScope(ScopeId scope, const std::function<void()>& fn);

  Audio& audio() { return *audio_; }
  Lifecycle& lifecycle() { return *lifecycle_; }
  UrlOpener& urls() { return *urls_; }
  AdService& ads() { return *ads_; }
  const std::string& moduleDir() const { return moduleDir_; }
  void setModuleDir(std::string dir) { moduleDir_ = std::move(dir); }

  void log(std::string_view line);
  // The lines logged, when the runtime keeps records.
  const std::vector<std::string>& logLines() const { return logLines_; }

  // Set by a handler that wants the screen redrawn at once; the front end clears it.
  void requestRedraw() { redraw_ = true; }
  bool takeRedrawRequest() { bool r = redraw_; redraw_ = false; return r; }

 private:
  // Display objects count themselves in and out and start and stop their drags; the module
  // loader drops the pointer state's references to what an unload destroyed.
  friend class DisplayObject;
  friend class ModuleLoader;
  void objectCreated(ScopeId scope) { ++live_[scope]; }
  void objectDestroyed(ScopeId scope) { --live_[scope]; }
  void setDragged(DisplayObject* obj, bool lockCenter);
  void forgetExpired();

  struct Queued;
  struct Tween;
  class EventBracket;
  // Puts a queued entry (a timer, a delay, a frame tick, a tween's end) in the queue at its due
  // time and returns its id.
  std::uint64_t enqueue(std::unique_ptr<Queued> q);
  // Queues an entry that is already stored (a repeating timer's next run).
  void schedule(std::int64_t dueUs, std::uint64_t id);
  void scheduleFrameTick();
  std::int64_t frameDueUs(std::uint64_t frame) const;
  void dispatchOnStage(EventType type);
  void runDue(std::int64_t untilUs);
  void frameTick();
  void stepTweens();
  void finishTween(TweenId id);
  void runDeferred();
  void dispatchPointer(EventType type, DisplayObject* target, Point p);
  void updateHover(Point p);
  void releaseAt(double x, double y);
  void followDrag();

  int frameRate_;
  std::int64_t nowUs_ = 0;
  std::uint64_t frames_ = 0;
  std::uint64_t nextFrameIndex_ = 1;
  std::shared_ptr<Stage> stage_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Lifecycle> lifecycle_;
  std::unique_ptr<UrlOpener> urls_;
  std::unique_ptr<AdService> ads_;
  std::string moduleDir_;
  bool logToStderr_;
  bool keepRecords_;
  std::vector<std::string> logLines_;
  bool redraw_ = false;
  bool active_ = true;
  bool held_ = false;

  ScopeId scope_ = kAppScope;
  ScopeId nextScope_ = 1;
  std::map<ScopeId, int> live_;

  std::uint64_t nextId_ = 1;
  std::uint64_t seq_ = 0;
  std::map<std::uint64_t, std::unique_ptr<Queued>> queued_;
  std::multimap<std::pair<std::int64_t, std::uint64_t>, std::uint64_t> queue_;  // (due, seq) -> id
  std::map<TweenId, std::unique_ptr<Tween>> tweens_;
  std::vector<std::pair<ScopeId, std::function<void()>>> deferred_;
  int depth_ = 0;  // nesting of running events

  Point pointer_;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  std::weak_ptr<DisplayObject> pressTarget_;
  std::vector<std::weak_ptr<DisplayObject>> hoverChain_;
  std::weak_ptr<DisplayObject> drag_;
  bool dragLockCenter_ = true;
  Point dragOffset_;
};

// The current runtime, for code that has no runtime at hand (game modules).
inline Runtime& runtime() { return Runtime::current(); }

}  // namespace lw
