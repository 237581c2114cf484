#pragma once

// A headless harness for tests and tools: a runtime with recording backends, on the virtual
// clock, driven by pointer events at the on-screen positions of named objects.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace lw::test {

struct HarnessOptions {
  // The simulated ad service, or the one that reports no support.
  bool simulatedAds = true;
  // Where modules are loaded from; empty: the build's bin/modules.
  std::string moduleDir;
  int frameRate = 30;
  // Makes the sound backend (a real mixer, for a test that listens to its output); empty: one
  // that makes no sound. Either way every play and stop is recorded.
  std::function<std::unique_ptr<SoundBackend>()> sound;
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  // Views a runtime made and owned elsewhere (the front end's, driven through its event queue).
  explicit Harness(Runtime& external);
  ~Harness();

  Runtime& rt() { return *rt_; }
  Stage& stage() { return rt_->stage(); }

  // Adds a root object to the stage's content (the shell root, a test clip).
  DisplayObject* attach(std::shared_ptr<DisplayObject> root);

  // Finds an object by a dotted name path. The first name is searched breadth-first anywhere
  // under `from` (the stage when null); each further name breadth-first under the previous match.
  DisplayObject* find(std::string_view path, const DisplayObject* from = nullptr) const;
  // As find, but a missing object fails the calling test (throws std::runtime_error).
  DisplayObject& get(std::string_view path, const DisplayObject* from = nullptr) const;
  template <class T>
  T& as(std::string_view path, const DisplayObject* from = nullptr) const {
    auto* p = dynamic_cast<T*>(&get(path, from));
    if (!p) throw std::runtime_error("object has another type: " + std::string(path));
    return *p;
  }

  // A stage point where a press would reach the object: the centre of the part of its box that
  // is on the stage and inside its masks, moved if needed to a point whose hit target is the
  // object or something inside it. Throws if there is none.
  Point pointOn(const DisplayObject& obj) const;
  // Whether a press at the object's centre would reach it.
  bool reachable(const DisplayObject& obj) const;

  // Pointer actions. Each moves the pointer to the point first, as a finger would.
  void press(Point p);
  void release(Point p);
  void move(Point p);
  void click(Point p);
  void press(const DisplayObject& obj) { press(pointOn(obj)); }
  void click(const DisplayObject& obj) { click(pointOn(obj)); }
  void press(std::string_view path) { press(get(path)); }
  void click(std::string_view path) { click(get(path)); }
  // Press on obj, move in steps to the point, release there.
  void drag(const DisplayObject& obj, Point to, int steps = 4);
  void drag(const DisplayObject& obj, const DisplayObject& onto, int steps = 4);
  void leave() { rt_->pointerLeave(); }

  void advance(double ms) { rt_->advance(ms); }
  void frames(int n);

  // Records.
  const std::vector<SoundRecord>& sounds() const { return rt_->audio().records(); }
  // The names of the sounds played, in order, from record index `from`.
  std::vector<std::string> played(std::size_t from = 0) const;
  const std::vector<UrlOpener::Opened>& urls() const { return rt_->urls().opened(); }
  const std::vector<std::string>& adCalls() const { return rt_->ads().calls(); }
  const std::vector<std::string>& log() const { return rt_->logLines(); }
  bool logged(std::string_view fragment) const;

  // Loads a module into a loader on the stage and advances one frame so that it is shown.
  ModuleLoader& loadModule(const std::string& fileName);

  // The folder of the running program (the build's bin/), and its modules/ folder. Test modules
  // live in bin/<area>-test-modules.
  static std::string binDir();
  static std::string moduleDir() { return binDir() + "/modules"; }

 private:
  std::unique_ptr<Runtime> owned_;
  Runtime* rt_;
  std::shared_ptr<ModuleLoader> loader_;
};

}  // namespace lw::test
