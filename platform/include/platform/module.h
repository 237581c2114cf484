#pragma once

// Game modules: shared libraries that the loader opens by file name ("Game1" is
// <moduleDir>/Game1.so) and whose root clip it shows inside itself. A module exports exactly
// two C functions, declared by LATCHWORK_MODULE: its API version, which the loader checks before
// it trusts the module, and a factory of its root clip.

#include <memory>
#include <string>

#include "platform/clip.h"
#include "platform/display.h"

namespace lw {

inline constexpr int kModuleApiVersion = 1;

class ModuleLoader : public Container {
 public:
  enum class State { Empty, Loading, Loaded };

  explicit ModuleLoader(std::string name = {});
  ~ModuleLoader() override;

  // Starts loading a module by file name. Loading completes just after the next frame tick: the library
  // is opened, its version checked, and its root clip made inside this loader (under a scope of
  // its own), where it enters its frame 1. A missing or broken file, or a wrong version, leaves
  // the loader empty and logs one line. Loading again first unloads.
  void load(std::string fileName);
  // Stops the module's sounds; cancels its timers, delays and tweens; removes every listener it
  // registered (on the stage too); destroys its display tree; and only then closes the library.
  // During a load it cancels the load. On an empty loader it does nothing.
  void unloadAndStop();

  State state() const { return state_; }
  const std::string& fileName() const { return file_; }
  // The module's root clip while loaded.
  Clip* content() const { return root_.get(); }
  ScopeId moduleScope() const { return scope_; }
  // The path that a file name resolves to.
  static std::string resolve(const std::string& fileName);

 private:
  void complete();

  State state_ = State::Empty;
  std::string file_;
  unsigned long long pendingTimer_ = 0;
  void* handle_ = nullptr;
  ScopeId scope_ = 0;
  std::shared_ptr<Clip> root_;
};

}  // namespace lw

#define LATCHWORK_MODULE_EXPORT extern "C" __attribute__((visibility("default")))

// In exactly one source file of a module: LATCHWORK_MODULE(new MyGameTimeline())
#define LATCHWORK_MODULE(make_root)                                                  \
  LATCHWORK_MODULE_EXPORT int latchwork_module_version() { return lw::kModuleApiVersion; } \
  LATCHWORK_MODULE_EXPORT lw::Clip* latchwork_module_create() { return (make_root); }
