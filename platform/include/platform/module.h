#pragma once

// Game modules: shared libraries that the loader opens by file name ("Game1" is
// <moduleDir>/Game1.so) and whose root clip it shows inside itself. A module exports exactly
// two C functions, declared by LATCHWORK_MODULE: its API version, which the loader checks before
// it trusts the module, and a factory of its root clip.
//
// Where there is no dynamic linker (the browser build), the games are linked into the program and
// listed in a table of linked modules under the same names; the loader looks a name up there
// before it looks for a file, and treats what it finds exactly like an opened file: the version
// is checked, each load makes a fresh root clip under a scope of its own, and unloading ends that
// scope and destroys the tree. Only the code stays, as it is part of the program.

#include <memory>
#include <string>

#include "platform/clip.h"
#include "platform/display.h"

namespace lw {

inline constexpr int kModuleApiVersion = 1;

// A game linked into the program: the entry points that a module file would export.
struct LinkedModule {
  const char* fileName;  // "Game1"
  int (*version)();
  Clip* (*create)();
};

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
  // Adds a game linked into the program (replacing one of the same name), or with a null
  // factory takes it out again.
  static void link(const LinkedModule& module);

 private:
  void complete();
  static void closeWhenUnused(Runtime& rt, void* handle, ScopeId scope, int triesLeft);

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
//
// A game built to be linked into the program is compiled with LATCHWORK_LINKED_MODULE set to its
// file name (Game1); its entry points then carry that name, so that several games can stand in
// one program, and the program lists them in its table of linked modules.
#ifdef LATCHWORK_LINKED_MODULE
#define LATCHWORK_MODULE_JOIN2(a, b) a##b
#define LATCHWORK_MODULE_JOIN(a, b) LATCHWORK_MODULE_JOIN2(a, b)
#define LATCHWORK_MODULE(make_root)                                                          \
  extern "C" int LATCHWORK_MODULE_JOIN(latchwork_module_version_, LATCHWORK_LINKED_MODULE)() { \
    return lw::kModuleApiVersion;                                                            \
  }                                                                                          \
  extern "C" lw::Clip* LATCHWORK_MODULE_JOIN(latchwork_module_create_,                       \
                                             LATCHWORK_LINKED_MODULE)() {                    \
    return (make_root);                                                                      \
  }
#else
#define LATCHWORK_MODULE(make_root)                                                  \
  LATCHWORK_MODULE_EXPORT int latchwork_module_version() { return lw::kModuleApiVersion; } \
  LATCHWORK_MODULE_EXPORT lw::Clip* latchwork_module_create() { return (make_root); }
#endif
