#pragma once

// Handlers that call a member of a display object for as long as that object lives.

#include <memory>

#include "platform/display.h"

namespace shell {

template <class T>
lw::Handler bindHandler(T* self, void (T::*fn)(const lw::Event&)) {
  std::weak_ptr<lw::DisplayObject> weak = self->weak_from_this();
  return [weak, fn](const lw::Event& e) {
    if (auto s = weak.lock()) (static_cast<T*>(s.get())->*fn)(e);
  };
}

template <class T, class F>
auto bindWeak(T* self, F fn) {
  std::weak_ptr<lw::DisplayObject> weak = self->weak_from_this();
  return [weak, fn](auto&&... args) {
    if (auto s = weak.lock()) fn(*static_cast<T*>(s.get()), args...);
  };
}

}  // namespace shell
