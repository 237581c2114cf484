#include "platform/module.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <sys/stat.h>

// The browser build has no module files: its games are linked in.
#ifndef __EMSCRIPTEN__
#define LATCHWORK_MODULE_FILES 1
#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#endif

#include "platform/runtime.h"
#include "platform/services.h"

namespace lw {

namespace {

using VersionFn = int (*)();
using CreateFn = Clip* (*)();

std::map<std::string, LinkedModule>& linkedModules() {
  static std::map<std::string, LinkedModule> table;
  return table;
}

void closeLibrary(void* handle) {
#if LATCHWORK_MODULE_FILES
  if (handle) ::dlclose(handle);
#else
  (void)handle;
#endif
}

}  // namespace

// A library is closed only once nothing made by its code is left: no display object of its scope
// and no callback. Until then it waits, and is closed at the end of a later event.
void ModuleLoader::closeWhenUnused(Runtime& rt, void* handle, ScopeId scope, int triesLeft) {
  if (rt.liveObjects(scope) <= 0 && rt.pendingCallbacks(scope) == 0) {
    rt.forgetExpired();
    closeLibrary(handle);
    return;
  }
  if (triesLeft <= 0) {
    // Something still holds the module's objects: keep the code mapped rather than crash.
    rt.log("module code kept loaded: " + std::to_string(rt.liveObjects(scope)) +
           " of its objects are still alive");
    return;
  }
  rt.withScope(kAppScope, [&] {
    rt.setTimeout(0, [&rt, handle, scope, triesLeft] {
      closeWhenUnused(rt, handle, scope, triesLeft - 1);
    });
  });
}

namespace {

#if LATCHWORK_MODULE_FILES
// Whether every part of the file that the dynamic linker maps is in the file. A file cut short (an
// interrupted copy or download) can still carry a whole header; mapping a segment past its end
// faults on the first touch instead of failing the open, so it is refused before dlopen sees it.
bool wholeSharedObject(const std::string& path, std::uint64_t size, std::string* why) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    *why = "cannot be read";
    return false;
  }
  auto readAt = [&](std::uint64_t at, void* into, std::size_t n) {
    return at + n <= size && std::fseek(f, long(at), SEEK_SET) == 0 && std::fread(into, 1, n, f) == n;
  };
  ElfW(Ehdr) eh{};
  bool ok = readAt(0, &eh, sizeof eh) && std::memcmp(eh.e_ident, ELFMAG, SELFMAG) == 0 &&
            eh.e_phentsize == sizeof(ElfW(Phdr));
  if (!ok) *why = "is not a shared library";
  for (unsigned i = 0; ok && i < eh.e_phnum; ++i) {
    ElfW(Phdr) ph{};
    if (!readAt(eh.e_phoff + std::uint64_t(i) * sizeof ph, &ph, sizeof ph) ||
        (ph.p_type == PT_LOAD && std::uint64_t(ph.p_offset) + ph.p_filesz > size)) {
      *why = "is cut short";
      ok = false;
    }
  }
  // The section headers come last in the file: a file cut anywhere loses them.
  if (ok && std::uint64_t(eh.e_shoff) + std::uint64_t(eh.e_shnum) * eh.e_shentsize > size) {
    *why = "is cut short";
    ok = false;
  }
  std::fclose(f);
  return ok;
}
#endif

}  // namespace

ModuleLoader::ModuleLoader(std::string name) : Container(std::move(name)) {}

ModuleLoader::~ModuleLoader() {
  if (Runtime::currentOrNull()) unloadAndStop();
}

std::string ModuleLoader::resolve(const std::string& fileName) {
  return Runtime::current().moduleDir() + "/" + fileName + ".so";
}

void ModuleLoader::link(const LinkedModule& module) {
  if (!module.fileName) return;
  if (module.create)
    linkedModules()[module.fileName] = module;
  else
    linkedModules().erase(module.fileName);
}

void ModuleLoader::load(std::string fileName) {
  unloadAndStop();
  Runtime& rt = Runtime::current();
  file_ = std::move(fileName);
  state_ = State::Loading;
  // Loading completes on the next frame tick, as the file would be read in the background.
  const double toNextFrame =
      double(rt.framesTicked() + 1) * rt.frameMs() - rt.now();
  std::weak_ptr<DisplayObject> self = weak_from_this();
  rt.withScope(kAppScope, [&] {
    pendingTimer_ = rt.setTimeout(std::max(0.0, toNextFrame) + 0.001, [self] {
      if (auto me = std::static_pointer_cast<ModuleLoader>(self.lock())) me->complete();
    });
  });
}

void ModuleLoader::complete() {
  pendingTimer_ = 0;
  if (state_ != State::Loading) return;
  Runtime& rt = Runtime::current();
  state_ = State::Empty;
  // Only plain module names are accepted, so a name can never reach outside the module folder.
  for (char c : file_) {
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) {
      rt.log("module name refused: '" + file_ + "'");
      return;
    }
  }
  VersionFn version = nullptr;
  CreateFn create = nullptr;
  void* h = nullptr;
  std::string path;
  if (auto linked = linkedModules().find(file_); linked != linkedModules().end()) {
    path = file_ + " (linked in)";
    version = linked->second.version;
    create = linked->second.create;
  } else {
#if LATCHWORK_MODULE_FILES
    path = resolve(file_);
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) {
      rt.log("module not found: " + path);
      return;
    }
    if (std::string why; !wholeSharedObject(path, std::uint64_t(st.st_size), &why)) {
      rt.log("module could not be loaded: " + path + ": the file " + why);
      return;
    }
    h = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      const char* err = ::dlerror();
      rt.log("module could not be loaded: " + path + ": " + (err ? err : "unknown error"));
      return;
    }
    version = reinterpret_cast<VersionFn>(::dlsym(h, "latchwork_module_version"));
    create = reinterpret_cast<CreateFn>(::dlsym(h, "latchwork_module_create"));
#else
    rt.log("module not found: " + file_);
    return;
#endif
  }
  if (!version || !create) {
    rt.log("module has no entry points: " + path);
    closeLibrary(h);
    return;
  }
  if (int v = version(); v != kModuleApiVersion) {
    rt.log("module has version " + std::to_string(v) + ", expected " +
           std::to_string(kModuleApiVersion) + ": " + path);
    closeLibrary(h);
    return;
  }
  handle_ = h;
  scope_ = rt.newScope();
  rt.withScope(scope_, [&] {
    Clip* made = create();
    if (!made) return;
    root_ = std::shared_ptr<Clip>(made);
    state_ = State::Loaded;
    addChild(root_);
  });
  if (!root_) {
    rt.log("module made no root clip: " + path);
    rt.endScope(scope_);
    closeWhenUnused(rt, handle_, scope_, 10);
    handle_ = nullptr;
    scope_ = 0;
  }
}

void ModuleLoader::unloadAndStop() {
  Runtime& rt = Runtime::current();
  if (pendingTimer_) {
    rt.cancel(pendingTimer_);
    pendingTimer_ = 0;
  }
  if (state_ == State::Loading) {
    state_ = State::Empty;
    return;
  }
  if (state_ != State::Loaded) return;
  state_ = State::Empty;
  // In order: sounds, timers, delays, tweens and listeners of the module end; then its display
  // tree goes; then its code.
  rt.endScope(scope_);
  if (root_) {
    removeChild(root_.get());
    root_.reset();
  }
  rt.forgetExpired();
  void* h = handle_;
  handle_ = nullptr;
  const ScopeId s = scope_;
  scope_ = 0;
  closeWhenUnused(rt, h, s, 10);
}

}  // namespace lw
